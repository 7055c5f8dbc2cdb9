#pragma once
#include <glm/glm.hpp>

#include <memory>
#include <vector>

#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioVoice.h"
#include "engine/core/Component.h"
#include "engine/reflect/Record.h"

namespace velmora {

enum class AudioRolloffMode { Logarithmic = 0, Linear = 1 };
// Auto measures the velocity per frame, as Dynamic does.
enum class AudioVelocityUpdateMode { Auto = 0, Fixed = 1, Dynamic = 2 };

// A sound in the world at its object's place. spatialBlend 0 is a flat sound heard the same
// everywhere; 1 is fully positioned, panned and attenuated by distance. Pitch also changes
// speed, and 0 holds the sound. Sources stop when disabled.
class AudioSource : public Component {
 public:
  std::shared_ptr<AudioClip> clip;
  bool playOnAwake = true;
  bool loop = false;
  bool mute = false;
  float volume = 1;
  float pitch = 1;
  float spatialBlend = 0;
  AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
  float minDistance = 1;
  float maxDistance = 500;
  float dopplerLevel = 1;
  AudioVelocityUpdateMode velocityUpdateMode = AudioVelocityUpdateMode::Auto;
  VELMORA_FIELDS(AudioSource, clip, playOnAwake, loop, mute, volume, pitch, spatialBlend, rolloffMode, minDistance,
                 maxDistance, dopplerLevel, velocityUpdateMode)

  // Plays clip from its start.
  void Play();
  // Stops the clip and every one-shot.
  void Stop();
  // Plays a clip once beside the source's own, at volume × volumeScale.
  void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1);
  bool isPlaying() const;
  // Seconds into the clip.
  float time() const { return voice_.time(); }
  // The velocity last measured, in world units per second.
  glm::vec3 velocity() const { return velocity_; }

  // Distance gain of the roll-off: logarithmic minDistance / distance, held from maxDistance
  // on; linear falling from 1 at minDistance to 0 at maxDistance.
  float Attenuation(float distance) const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class Audio;
  void MeasureVelocity(float dt);
  void Mix(class AudioDevice* device, const glm::vec3& listenerPosition, const glm::quat& listenerRotation,
           const glm::vec3& listenerVelocity, float dt);
  // Gain, direction and Doppler of the sound as the listener hears it.
  void Place(AudioVoice::Mix& m, const glm::vec3& listenerPosition, const glm::quat& listenerRotation,
             const glm::vec3& listenerVelocity) const;
  void ReleaseDevice();

  AudioVoice voice_;
  std::vector<AudioVoice> oneShots_;
  glm::vec3 lastPosition_{0.0f}, velocity_{0.0f};
  bool measured_ = false;
};

}  // namespace velmora
