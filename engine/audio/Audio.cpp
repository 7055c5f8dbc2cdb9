/*
 * Drives an engine's sound from two of its hooks: the fixed step measures the velocity of sources
 * set to Fixed, and the late hook measures the rest, takes the listener's pose and mixes every
 * source. Sources and listeners are held as plain pointers, so each must be removed before it is
 * destroyed. With no device the same passes run, and Mix gets a null device.
 */
#include "engine/audio/Audio.h"

#include <AL/al.h>

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipSynth.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace velmora {

Audio::Audio() : engine_(Engine::current()) {
  if (!engine_->headless()) {
    device_ = AudioDevice::OpenDefault();
    if (!device_) Log::Info("no audio device: the game runs silent");
  }
  fixedHook_ = engine_->AddHook(Engine::Hook::FixedStep, [this] { FixedStep(); });
  lateHook_ = engine_->AddHook(Engine::Hook::Late, [this] { Late(); });
}

Audio::~Audio() {
  // The hooks capture this, so they must not outlive it.
  engine_->RemoveHook(fixedHook_);
  engine_->RemoveHook(lateHook_);
  if (device_) device_->MakeCurrent();
  for (AudioSource* s : sources_) s->ReleaseDevice();
}

Audio& Audio::Get() { return Engine::current()->GetService<Audio>(); }

Audio* Audio::Find() {
  Engine* e = Engine::current();
  return e ? e->FindService<Audio>() : nullptr;
}

void Audio::UseDevice(std::unique_ptr<AudioDevice> device) {
  // AL calls act on the current context, so the old device is made current and the sources let go
  // of it before the assignment below destroys it.
  if (device_) device_->MakeCurrent();
  for (AudioSource* s : sources_) s->ReleaseDevice();
  device_ = std::move(device);
}

int Audio::outputSampleRate() const { return device_ ? device_->frequency() : ClipSynth::kFrequency; }

void Audio::Remove(AudioSource* s) { std::erase(sources_, s); }
void Audio::Remove(AudioListener* l) { std::erase(listeners_, l); }

void Audio::FixedStep() {
  for (AudioSource* s : sources_)
    if (s->velocityUpdateMode == AudioVelocityUpdateMode::Fixed) s->MeasureVelocity(Time::fixedDeltaTime());
}

void Audio::Late() {
  glm::vec3 position(0.0f), velocity(0.0f);
  glm::quat rotation(1.0f, 0.0f, 0.0f, 0.0f);
  // The first enabled listener in order of adding wins; with none, the ears stay at the origin,
  // unrotated and at rest.
  auto ears = std::find_if(listeners_.begin(), listeners_.end(),
                           [](AudioListener* l) { return l->isActiveAndEnabled(); });
  if (ears != listeners_.end()) {
    (*ears)->MeasureVelocity(Time::deltaTime());
    position = (*ears)->transform()->position();
    rotation = (*ears)->transform()->rotation();
    velocity = (*ears)->velocity();
  }
  if (device_) {
    device_->MakeCurrent();
    // AL rejects a negative gain, hence the floor at 0.
    alListenerf(AL_GAIN, std::max(0.0f, listenerVolume));
  }
  // Copied: a source's object may go while the list is walked.
  std::vector<AudioSource*> sources = sources_;
  for (AudioSource* s : sources) {
    if (s->velocityUpdateMode != AudioVelocityUpdateMode::Fixed) s->MeasureVelocity(Time::deltaTime());
    s->Mix(device_.get(), position, rotation, velocity, Time::unscaledDeltaTime());
  }
}

}  // namespace velmora
