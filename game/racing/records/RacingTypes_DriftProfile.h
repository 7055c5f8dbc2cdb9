#pragma once
#include "engine/reflect/Record.h"

namespace velmora {

// A drift race's target: the points to collect within the time allowed.
struct RacingTypes_DriftProfile {
  int DriftPoints = 0;
  float Minutes = 0, Seconds = 0, Milliseconds = 0;
  VELMORA_FIELDS(RacingTypes_DriftProfile, DriftPoints, Minutes, Seconds, Milliseconds)
  void CheckRead(reflect::ReadContext& ctx) {
    reflect::AtLeast(ctx, "DriftPoints", DriftPoints, 0);
    reflect::Clamp(ctx, "Minutes", Minutes, 0.0f, 99.0f);
    reflect::Clamp(ctx, "Seconds", Seconds, 0.0f, 59.0f);
    reflect::Clamp(ctx, "Milliseconds", Milliseconds, 0.0f, 99.0f);
  }
};

}  // namespace velmora
