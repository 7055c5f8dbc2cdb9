#pragma once
#include "engine/reflect/Record.h"

namespace velmora {

// Fixed fade widths shared by the samples of a set; off, each sample cross-fades with its neighbours.
struct SampleAttackDecay {
  bool useAttackAndDecay = false;
  float attack = 600.0f;
  float decay = 600.0f;
  VELMORA_FIELDS(SampleAttackDecay, useAttackAndDecay, attack, decay)
};

}  // namespace velmora
