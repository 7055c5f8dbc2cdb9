#pragma once
#include <string>
#include <utility>
#include <vector>

#include "game/cars/physics/Friction.h"
#include "game/cars/profiles/DriftPerformanceProfile.h"
#include "game/cars/profiles/StockPerformanceProfile.h"

namespace velmora {

// The two shared config sets every car reads (the racing set for stock and race builds, the
// drifting set for drift builds) and their four tyre files. What a tuning record writes over
// comes from the reference car's records, so a car between its config and its record drives
// as that car; the rest is the set's own character.
class ConfigSets {
 public:
  // The racing set's body drag, as the cars' top speeds are estimated with it.
  static constexpr float kAirDensity = 1.225f, kBodyDrag = 0.32f, kFrontArea = 2.0f;
  static constexpr float kRollingCoeff = 0.015f;
  // The racing set's limited-slip differential: lock per N m of drive and of coast.
  static constexpr float kRacingDiffPower = 0.5f, kRacingDiffCoast = 0.3f;

  // Packaged path (under assets/, with extension) and text of every file of both sets.
  static std::vector<std::pair<std::string, std::string>> Files(const StockPerformanceProfile& racing,
                                                                const DriftPerformanceProfile& drifting);

  // The built-in coefficient sets of the racing tyres and the drift tyres derived from them.
  static Friction::FrictionData RacingTyre(bool rear);
  static Friction::FrictionData DriftTyre(bool rear);

 private:
  struct SetValues;
  static std::string MainFile(const SetValues& set);
  static std::string GearboxFile(const SetValues& set);
  static std::string TyreFile(const char* comment, const Friction::FrictionData& tyre);
};

}  // namespace velmora
