/*
 * Registers the listener with Audio, which holds the volume, and derives its velocity from
 * movement between frames. Without an Audio the volume reads 1, and setting it without a current
 * engine does nothing.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/Audio.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Transform.h"

namespace velmora {

float AudioListener::volume() {
  Audio* audio = Audio::Find();
  return audio ? audio->listenerVolume : 1.0f;
}

void AudioListener::SetVolume(float v) {
  if (Engine::current()) Audio::Get().listenerVolume = v;
}

void AudioListener::Awake() { Audio::Get().Add(this); }

void AudioListener::OnDestroy() {
  if (Audio* audio = Audio::Find()) audio->Remove(this);
}

// The first call just records the position, so no jump from the origin is measured. A dt of 0
// keeps the old velocity.
void AudioListener::MeasureVelocity(float dt) {
  glm::vec3 p = transform()->position();
  if (measured_ && dt > 0.0f) velocity_ = (p - lastPosition_) / dt;
  lastPosition_ = p;
  measured_ = true;
}

VELMORA_COMPONENT(AudioListener);

}  // namespace velmora
