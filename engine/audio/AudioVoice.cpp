/*
 * Runs one sound either on an OpenAL source or on a plain clock. Start only records what to play;
 * the first Update with a device creates the source through Begin, at the stored time. Each such
 * Update reads the position back, so a voice can lose its source in Release and resume later, on a
 * device or silently. Calls that touch the source need its device's context current.
 */
#include "engine/audio/AudioVoice.h"

#include <AL/al.h>

#include <cmath>
#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"

namespace velmora {

AudioVoice::AudioVoice(AudioVoice&& o) noexcept { *this = std::move(o); }

AudioVoice& AudioVoice::operator=(AudioVoice&& o) noexcept {
  if (this == &o) return *this;
  Release();
  clip_ = std::move(o.clip_);
  loop_ = o.loop_;
  volumeScale_ = o.volumeScale_;
  playing_ = o.playing_;
  time_ = o.time_;
  // The source changes owner; zeroing the old handle keeps the moved-from voice from deleting it.
  source_ = std::exchange(o.source_, 0u);
  o.playing_ = false;
  return *this;
}

AudioVoice::~AudioVoice() { Release(); }

void AudioVoice::Start(std::shared_ptr<AudioClip> clip, bool loop, float volumeScale) {
  // Dropping the old source makes the next Update begin a fresh one with the new clip and loop
  // setting.
  Release();
  if (!clip || clip->sampleCount() == 0) {
    Stop();
    return;
  }
  clip_ = std::move(clip);
  loop_ = loop;
  volumeScale_ = volumeScale;
  playing_ = true;
  time_ = 0;
}

void AudioVoice::Stop() {
  Release();
  playing_ = false;
  time_ = 0;
}

// playing_ and time_ stay as they are, which lets Begin pick the sound up again.
void AudioVoice::Release() {
  if (!source_) return;
  alSourceStop(source_);
  alDeleteSources(1, &source_);
  source_ = 0;
}

void AudioVoice::Begin(AudioDevice& device) {
  alGenSources(1, &source_);
  alSourcei(source_, AL_BUFFER, static_cast<ALint>(device.Buffer(*clip_)));
  alSourcei(source_, AL_LOOPING, loop_ ? AL_TRUE : AL_FALSE);
  // Positions come already relative to the listener.
  alSourcei(source_, AL_SOURCE_RELATIVE, AL_TRUE);
  // Set after the buffer, which the offset refers to; it takes effect when the source is played.
  alSourcef(source_, AL_SEC_OFFSET, time_);
}

void AudioVoice::Update(AudioDevice* device, const Mix& mix, float dt) {
  if (!playing_) return;
  if (!device) {
    // For a 1 s clip at 0.95 s, a dt of 0.1 at pitch 2 reaches 1.15 s: a loop wraps to 0.15, a
    // single play stops and returns to 0.
    if (mix.pitch > 0.0f) time_ += dt * mix.pitch;
    if (time_ >= clip_->length()) {
      if (loop_) time_ = std::fmod(time_, clip_->length());
      else Stop();
    }
    return;
  }
  if (!source_) Begin(*device);
  // Gain and place are set before the source is played, so its first samples are already right.
  alSourcef(source_, AL_GAIN, std::max(0.0f, mix.gain * volumeScale_));
  alSource3f(source_, AL_POSITION, mix.position.x, mix.position.y, mix.position.z);
  alSource3f(source_, AL_VELOCITY, mix.velocity.x, mix.velocity.y, mix.velocity.z);
  ALint state = 0;
  alGetSourcei(source_, AL_SOURCE_STATE, &state);
  // A pitch of zero holds the sound where it is.
  if (mix.pitch > 0.0f) {
    alSourcef(source_, AL_PITCH, mix.pitch);
    if (state == AL_INITIAL || state == AL_PAUSED) alSourcePlay(source_);
    else if (state == AL_STOPPED) {
      // The voice's own stops delete the source, so a stopped one has run out its clip. Looping
      // sources do not get here.
      Stop();
      return;
    }
  } else if (state == AL_PLAYING) {
    alSourcePause(source_);
  }
  // Keeps time() current and gives a later Begin its starting point.
  alGetSourcef(source_, AL_SEC_OFFSET, &time_);
}

}  // namespace velmora
