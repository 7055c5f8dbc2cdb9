#pragma once
#include <memory>

#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Record.h"

namespace velmora {

// One recorded sample of an engine or whine set, at full level between minRpm and maxRpm.
struct SampleMix {
  std::shared_ptr<AudioClip> sample;
  float volume = 1.0f;
  float minRpm = 0.0f, maxRpm = 0.0f;
  float naturalRpm = 4000.0f;
  bool useLocalAttackDecay = false;
  float attack = 500.0f, decay = 500.0f;
  bool oneShot = false;
  VELMORA_FIELDS(SampleMix, sample, volume, minRpm, maxRpm, naturalRpm, useLocalAttackDecay, attack, decay, oneShot)

  Ref<AudioSource> source;
  float curVol = 0.0f;
};

}  // namespace velmora
