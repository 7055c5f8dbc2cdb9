#pragma once
#include <memory>
#include <string>

#include "engine/audio/AudioClipRecipe.h"

namespace velmora {

class AudioClip;

// Makes clips from recipes, since the game ships no recordings. Loops hold whole periods of
// their tones so they repeat without a click; noise comes from a generator seeded by the
// clip's name, so a clip sounds the same every run.
class ClipSynth {
 public:
  static constexpr int kFrequency = 44100;

  // None for a recipe with a problem.
  static std::shared_ptr<AudioClip> Make(const AudioClipRecipe& recipe);
  // What makes a recipe unusable (an unknown kind, a value out of its range), or nothing.
  static std::string Problem(const AudioClipRecipe& recipe);

  // Firing frequency of an engine: rpm / 60 turns per second, cylinders / 2 pulses per turn.
  static float FiringFrequency(float rpm, int cylinders) { return rpm / 60.0f * cylinders * 0.5f; }
};

}  // namespace velmora
