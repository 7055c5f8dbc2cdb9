/*
 * Opens an OpenAL device with a context, uploads clips to it as 16-bit mono buffers and mixes
 * frames on request for loopback. Both ways of opening go through CreateContext, which leaves the
 * new context current. Buffers are shared by the voices that play a clip, so the context must be
 * current when Buffer is called, and voices must give up their sources before the device is
 * destroyed.
 */
#include "engine/audio/AudioDevice.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace velmora {
namespace {

ALCdevice* Dev(void* d) { return static_cast<ALCdevice*>(d); }

}  // namespace

AudioDevice::~AudioDevice() {
  if (context_) {
    // Buffer deletion acts on the current context, so this one is made current first and the
    // earlier one put back after. If this one was already current, none is left current, because a
    // current context must not be destroyed.
    ALCcontext* previous = alcGetCurrentContext();
    MakeCurrent();
    for (auto& [id, buffer] : buffers_) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(previous == context_ ? nullptr : previous);
    alcDestroyContext(static_cast<ALCcontext*>(context_));
  }
  // The device goes last: alcCloseDevice fails while it still has a context.
  if (device_) alcCloseDevice(Dev(device_));
}

void AudioDevice::MakeCurrent() { alcMakeContextCurrent(static_cast<ALCcontext*>(context_)); }

bool AudioDevice::CreateContext(const int* attributes) {
  ALCcontext* ctx = alcCreateContext(Dev(device_), attributes);
  if (!ctx || !alcMakeContextCurrent(ctx)) {
    if (ctx) alcDestroyContext(ctx);
    return false;
  }
  // Set only on success, so after a failure the destructor has just the device to close.
  context_ = ctx;
  // Distances are attenuated by the sources themselves, with the game's roll-off curves.
  alDistanceModel(AL_NONE);
  // The rate is read back because the device may run at another one than was asked for.
  ALCint rate = 0;
  alcGetIntegerv(Dev(device_), ALC_FREQUENCY, 1, &rate);
  frequency_ = rate;
  return true;
}

std::unique_ptr<AudioDevice> AudioDevice::OpenDefault() {
  std::unique_ptr<AudioDevice> d(new AudioDevice());
  d->device_ = alcOpenDevice(nullptr);
  if (!d->device_ || !d->CreateContext(nullptr)) return nullptr;
  return d;
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback(int frequency) {
  if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) return nullptr;
  auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
  if (!open) return nullptr;
  std::unique_ptr<AudioDevice> d(new AudioDevice());
  d->device_ = open(nullptr);
  if (!d->device_) return nullptr;
  d->loopback_ = true;
  // Key and value pairs ended by 0. Stereo float is the layout Render writes, so its buffer needs
  // two floats per frame.
  const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                               ALC_FREQUENCY, frequency, 0};
  if (!d->CreateContext(attributes)) return nullptr;
  return d;
}

void AudioDevice::Render(float* stereo, int frames) {
  if (!loopback_) return;
  auto render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(Dev(device_), "alcRenderSamplesSOFT"));
  if (render) render(Dev(device_), stereo, frames);
}

unsigned AudioDevice::Buffer(const AudioClip& clip) {
  // Keyed by id rather than address, since a new clip may reuse the address of a freed one.
  auto it = buffers_.find(clip.id());
  if (it != buffers_.end()) return it->second;
  std::vector<int16_t> pcm(clip.samples().size());
  for (size_t i = 0; i < pcm.size(); ++i) {
    float s = clip.samples()[i];
    // Clamping keeps the product within 16 bits: 1.5 becomes 32767, where unclamped it would be
    // about 49150. 0.5 gives 16383.
    s = s > 1.0f ? 1.0f : (s < -1.0f ? -1.0f : s);
    pcm[i] = static_cast<int16_t>(s * 32767.0f);
  }
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  alBufferData(buffer, AL_FORMAT_MONO16, pcm.data(), static_cast<ALsizei>(pcm.size() * sizeof(int16_t)),
               clip.frequency());
  if (alGetError() != AL_NO_ERROR) Log::Warning("audio clip \"", clip.name(), "\" could not be loaded");
  // Kept even when the upload failed, so the warning is not repeated and the upload not retried.
  buffers_[clip.id()] = buffer;
  return buffer;
}

}  // namespace velmora
