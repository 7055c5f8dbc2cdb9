#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/reflect/Record.h"

namespace velmora {

// The map's music: a playlist played in turn from 4 s after the first visit, kept across scene
// loads. Coming back to the map finds the radio already playing, so the scene's own copy goes.
class Radio : public Component {
 public:
  static inline Ref<Radio> instance;

  Ref<velmora::AudioSource> AudioSource;
  std::vector<std::shared_ptr<AudioClip>> audioClips;
  float clipLength = 0.0f, clipCurrentLength = 0.0f;
  int clipIndx = 0;
  bool SetupRadio = false, RadioActive = false, NextTrack = false, PreviousTrack = false;
  VELMORA_FIELDS(Radio, audioClips, clipIndx, SetupRadio, RadioActive, NextTrack, PreviousTrack)

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void RadioManager();
  void Play();
  void Step(int by);
  bool warnedEmpty_ = false;
};

}  // namespace velmora
