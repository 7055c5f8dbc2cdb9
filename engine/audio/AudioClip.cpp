/*
 * Builds clips, each with a fresh id from an atomic counter, so threads cannot draw the same one.
 */
#include "engine/audio/AudioClip.h"

#include <atomic>

namespace velmora {
namespace {
std::atomic<long> nextId{1};
}

AudioClip::AudioClip(std::string name, int frequency, std::vector<float> samples)
    : name_(std::move(name)), frequency_(frequency), samples_(std::move(samples)), id_(nextId++) {}

}  // namespace velmora
