/*
 * Plays one main voice and a list of overlapping one-shots, and works out how the listener hears
 * them. Mix fills one set of gain, pitch, direction and velocity through Place and hands it to all
 * the voices, so they differ only in their own volume scale. Place uses the velocity
 * MeasureVelocity last stored, so measuring belongs before mixing.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Transform.h"

namespace velmora {
namespace {

// The game's z points forward, OpenAL's toward the listener's back.
glm::vec3 ToAl(const glm::vec3& v) { return glm::vec3(v.x, v.y, -v.z); }

}  // namespace

void AudioSource::Play() { voice_.Start(clip, loop, 1.0f); }

void AudioSource::Stop() {
  voice_.Stop();
  oneShots_.clear();
}

// Each call adds a voice and leaves those already sounding alone. Mix removes it once it has
// ended.
void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
  if (!oneShot) return;
  oneShots_.emplace_back().Start(std::move(oneShot), false, volumeScale);
}

bool AudioSource::isPlaying() const {
  return voice_.playing() ||
         std::any_of(oneShots_.begin(), oneShots_.end(), [](const AudioVoice& v) { return v.playing(); });
}

float AudioSource::Attenuation(float distance) const {
  if (distance <= minDistance) return 1.0f;
  if (rolloffMode == AudioRolloffMode::Linear) {
    // An empty range would divide by zero, so the sound cuts off at minDistance.
    if (maxDistance <= minDistance) return 0.0f;
    return std::clamp(1.0f - (distance - minDistance) / (maxDistance - minDistance), 0.0f, 1.0f);
  }
  return minDistance / std::min(distance, std::max(maxDistance, minDistance));
}

void AudioSource::Awake() { Audio::Get().Add(this); }

// Runs at each enabling, so a source that was disabled starts its clip again from the beginning.
void AudioSource::OnEnable() {
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() {
  Stop();
  if (Audio* audio = Audio::Find()) audio->Remove(this);
}

void AudioSource::MeasureVelocity(float dt) {
  glm::vec3 p = transform()->position();
  if (measured_ && dt > 0.0f) velocity_ = (p - lastPosition_) / dt;
  lastPosition_ = p;
  measured_ = true;
}

void AudioSource::Mix(AudioDevice* device, const glm::vec3& listenerPosition, const glm::quat& listenerRotation,
                      const glm::vec3& listenerVelocity, float dt) {
  AudioVoice::Mix m;
  m.pitch = pitch;
  // Without a device nothing is heard: the voices only keep their clocks, for their ends.
  if (device) Place(m, listenerPosition, listenerRotation, listenerVelocity);
  voice_.Update(device, m, dt);
  for (auto& v : oneShots_) v.Update(device, m, dt);
  // Erased after the updates, since an update is where a voice finds that it has ended.
  std::erase_if(oneShots_, [](const AudioVoice& v) { return !v.playing(); });
}

void AudioSource::Place(AudioVoice::Mix& m, const glm::vec3& listenerPosition, const glm::quat& listenerRotation,
                        const glm::vec3& listenerVelocity) const {
  // Undoing the listener's rotation puts the offset in its own axes, with z ahead. The length, and
  // so the distance, is unchanged.
  glm::quat toListener = glm::inverse(listenerRotation);
  glm::vec3 rel = toListener * (transform()->position() - listenerPosition);
  float distance = glm::length(rel);
  float blend = std::clamp(spatialBlend, 0.0f, 1.0f);

  // The blend fades between no attenuation and full: volume 0.8, attenuation 0.5 and blend 0.5
  // give 0.8 × 0.75 = 0.6.
  m.gain = mute ? 0.0f : volume * glm::mix(1.0f, Attenuation(distance), blend);
  // A partly flat sound is panned part of the way from straight ahead to its direction.
  glm::vec3 ahead(0.0f, 0.0f, 1.0f);
  // At the listener's own position there is no direction to divide out, so the sound comes from
  // ahead.
  glm::vec3 dir = distance > 1e-4f ? rel / distance : ahead;
  glm::vec3 panned = glm::mix(ahead, dir, blend);
  // A sound straight behind at blend 0.5 averages to a zero vector, which cannot be normalised,
  // hence the fallback. Distance is already in the gain, so a unit direction is enough.
  m.position = ToAl(glm::length(panned) > 1e-4f ? glm::normalize(panned) : ahead);
  // Scaling by blend leaves a flat sound without Doppler shift.
  m.velocity = ToAl(toListener * (velocity_ - listenerVelocity)) * dopplerLevel * blend;
}

void AudioSource::ReleaseDevice() {
  voice_.Release();
  for (auto& v : oneShots_) v.Release();
}

VELMORA_COMPONENT(AudioSource);

}  // namespace velmora
