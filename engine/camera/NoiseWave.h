#pragma once
#include "engine/reflect/Record.h"

namespace velmora {

// One wave of a noise channel: how fast (per second) and how far (metres or degrees).
struct NoiseWave {
  float frequency = 1.0f;
  float amplitude = 0.0f;
  VELMORA_FIELDS(NoiseWave, frequency, amplitude)
};

}  // namespace velmora
