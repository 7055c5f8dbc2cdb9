#pragma once
#include "engine/reflect/Record.h"

namespace velmora {

// The time a time-attack race allows; hundredths of a second in Milliseconds.
struct RacingTypes_TimeAttackProfile {
  float Minutes = 0, Seconds = 0, Milliseconds = 0;
  VELMORA_FIELDS(RacingTypes_TimeAttackProfile, Minutes, Seconds, Milliseconds)
  void CheckRead(reflect::ReadContext& ctx) {
    reflect::Clamp(ctx, "Minutes", Minutes, 0.0f, 99.0f);
    reflect::Clamp(ctx, "Seconds", Seconds, 0.0f, 59.0f);
    reflect::Clamp(ctx, "Milliseconds", Milliseconds, 0.0f, 99.0f);
  }
};

}  // namespace velmora
