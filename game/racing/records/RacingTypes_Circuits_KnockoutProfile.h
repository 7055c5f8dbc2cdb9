#pragma once
#include "engine/reflect/Record.h"

namespace velmora {

// The laps of a circuit or knockout race.
struct RacingTypes_Circuits_KnockoutProfile {
  static constexpr int kMostLaps = 20;
  int TotalLaps = 0;
  VELMORA_FIELDS(RacingTypes_Circuits_KnockoutProfile, TotalLaps)
  void CheckRead(reflect::ReadContext& ctx) { reflect::Clamp(ctx, "TotalLaps", TotalLaps, 0, kMostLaps); }
};

}  // namespace velmora
