#pragma once
#include <glm/glm.hpp>

#include <memory>

namespace velmora {

class AudioClip;
class AudioDevice;

// One sound a source plays: a clip from its start, once or looping. With a device it plays
// through an OpenAL source; without one it only keeps time, so game logic that waits for a
// sound to end behaves the same when the game runs silent.
class AudioVoice {
 public:
  // Where and how loud, in the listener's OpenAL frame.
  struct Mix {
    float gain = 0;
    float pitch = 1;
    glm::vec3 position{0.0f};
    glm::vec3 velocity{0.0f};
  };

  AudioVoice() = default;
  AudioVoice(const AudioVoice&) = delete;
  AudioVoice& operator=(const AudioVoice&) = delete;
  AudioVoice(AudioVoice&& other) noexcept;
  AudioVoice& operator=(AudioVoice&& other) noexcept;
  ~AudioVoice();

  void Start(std::shared_ptr<AudioClip> clip, bool loop, float volumeScale);
  void Stop();
  // One frame of dt seconds of real time.
  void Update(AudioDevice* device, const Mix& mix, float dt);
  // Gives up the device's source, keeping the play position (the device is going away).
  void Release();

  bool playing() const { return playing_; }
  float time() const { return time_; }

 private:
  void Begin(AudioDevice& device);

  std::shared_ptr<AudioClip> clip_;
  bool loop_ = false;
  float volumeScale_ = 1;
  bool playing_ = false;
  float time_ = 0;
  unsigned source_ = 0;
};

}  // namespace velmora
