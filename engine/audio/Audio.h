#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Engine.h"

namespace velmora {

class AudioListener;
class AudioSource;

// The sound of one engine, made on first use. Windowed it opens the default output device;
// headless, or with no device, it opens none and the game runs silent, its sources keeping
// time all the same. Sources are mixed after the late updates, as their objects stand then.
class Audio : public EngineService {
 public:
  Audio();
  ~Audio() override;

  // The running engine's audio.
  static Audio& Get();
  // The running engine's audio if it has one.
  static Audio* Find();

  AudioDevice* device() const { return device_.get(); }
  // Plays through another device from the next frame on (none: silent).
  void UseDevice(std::unique_ptr<AudioDevice> device);

  // Samples per second of the output; the clips' own rate when silent.
  int outputSampleRate() const;

  float listenerVolume = 1;

 private:
  friend class AudioSource;
  friend class AudioListener;
  void Add(AudioSource* s) { sources_.push_back(s); }
  void Remove(AudioSource* s);
  void Add(AudioListener* l) { listeners_.push_back(l); }
  void Remove(AudioListener* l);
  void FixedStep();
  void Late();

  Engine* engine_;
  int fixedHook_ = 0, lateHook_ = 0;
  std::unique_ptr<AudioDevice> device_;
  std::vector<AudioSource*> sources_;
  std::vector<AudioListener*> listeners_;
};

}  // namespace velmora
