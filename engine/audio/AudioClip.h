#pragma once
#include <memory>
#include <string>
#include <vector>

namespace velmora {

// Mono sound samples in -1..1 at a sample rate, shared by the sources that play them.
class AudioClip {
 public:
  AudioClip(std::string name, int frequency, std::vector<float> samples);

  const std::string& name() const { return name_; }
  int frequency() const { return frequency_; }
  int sampleCount() const { return static_cast<int>(samples_.size()); }
  float length() const { return frequency_ > 0 ? static_cast<float>(samples_.size()) / frequency_ : 0.0f; }
  const std::vector<float>& samples() const { return samples_; }
  // Unique for the run, so a device can keep its copy of the samples by it.
  long id() const { return id_; }

 private:
  std::string name_;
  int frequency_;
  std::vector<float> samples_;
  long id_;
};

}  // namespace velmora
