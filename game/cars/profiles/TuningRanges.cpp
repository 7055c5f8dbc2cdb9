/*
 * Holds the table of allowed ranges and the per-value checks behind TuningRanges::Check, which
 * visits a record's fields and picks a check by type. Plain numbers and vector parts go through
 * Clamp, which looks up the range by field name, and drive layouts go through CheckDrive; both
 * repair the value in place and log it. Gear lists go through CheckGears, the one check that can
 * refuse the whole record. The values are changed in the caller's record, so the checks have to
 * run before it is written to a car.
 */
#include "game/cars/profiles/TuningRanges.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace velmora {

namespace {

// Wide enough for any car the game could carry, narrow enough that no value breaks the simulation
// (a zero mass, radius, steering lock or grip, a travel that leaves no room for the spring).
constexpr TuningRanges::Range kRanges[] = {
    {"vector", -50, 50},
    {"CarWeight", 300, 5000},
    {"Weight", 300, 5000},
    {"HorsePower", 20, 2500},
    {"Torque", 20, 3000},
    {"RPM", 3000, 20000},
    {"PowerRPM", 1000, 20000},
    {"TorqueRPM", 1000, 20000},
    {"StallRPM", -250000, 3000},
    {"TorqueScale", 0.1f, 5},
    {"TorqueSplit", 0, 1},
    {"EngineInertia", 0, 5},
    {"CGHeight", -1, 2},
    {"CGRearWeight", 0, 1},
    {"AWDSplit", 0, 1},
    {"AWDSplitMultiplier", 0, 2},
    {"InertiaX", 10, 100000},
    {"InertiaY", 10, 100000},
    {"InertiaZ", 10, 100000},
    {"BaseInertiaX", 10, 100000},
    {"BaseInertiaY", 10, 100000},
    {"BaseInertiaZ", 10, 100000},
    {"MaxInertiaX", 10, 100000},
    {"MaxInertiaY", 10, 100000},
    {"MaxInertiaZ", 10, 100000},
    {"newInertiaX", 0, 100000},
    {"newInertiaY", 0, 100000},
    {"newInertiaZ", 0, 100000},
    {"TurboSpoolUp", 0, 10},
    {"TurboSpoolDn", 0, 10},
    {"TurboMaxBoost", 0, 5},
    {"TurboReferenceRPM", 0, 20000},
    {"FinalDriveRatio", 1, 10},
    {"ShiftUpRate", 0, 1.5f},
    {"OvalAdjustment", 0, 1.5f},
    {"ClutchInertia", 0.001f, 2},
    {"ClutchCapacity", 0, 100000},
    {"TimeTo_Clutch", 0, 2},
    {"TimeTo_DeClutch", 0, 2},
    {"fwCord", 0, 5},
    {"fwSpan", 0, 5},
    {"fwAngle", -90, 90},
    {"fwAngleOffset", -10, 10},
    {"fwDrag", -10, 10},
    {"fwLift", -10, 10},
    {"rwCord", 0, 5},
    {"rwSpan", 0, 5},
    {"rwAngle", -90, 90},
    {"rwAngleOffset", -10, 10},
    {"rwDrag", -10, 10},
    {"rwLift", -10, 10},
    {"DifferentialPower", 0, 1},
    {"DifferentialCoast", 0, 1},
    {"BackfireFactor", 0, 1},
    {"BrakeBais", 0, 1},
    {"BrakePressure", 0, 2},
    {"HandbrakePressure", 0, 2},
    {"WheelsPositionOffset", -0.5f, 0.5f},
    {"FrontWheelsMass", 1, 200},
    {"RearWheelsMass", 1, 200},
    {"FrontWheelsMassFactor", 0.1f, 5},
    {"RearWheelsMassFactor", 0.1f, 5},
    {"Ackerman", 0, 3},
    {"FrontWheelsRadius", 0.15f, 0.8f},
    {"RearWheelsRadius", 0.15f, 0.8f},
    {"FrontWheelsCambers", -15, 15},
    {"RearWheelsCambers", -15, 15},
    {"FrontWheelsToe", -10, 10},
    {"RearWheelsToe", -10, 10},
    {"FrontWheels_BumpTravel", -0.04f, 0.2f},
    {"RearWheels_BumpTravel", -0.04f, 0.2f},
    {"FrontWheels_ReboundTravel", -0.6f, -0.05f},
    {"RearWheels_ReboundTravel", -0.6f, -0.05f},
    {"FrontWheelsReboundTravel", -0.6f, -0.05f},
    {"RearWheelsReboundTravel", -0.6f, -0.05f},
    {"FrontBumpStopDamper", 0, 1000000},
    {"RearBumpStopDamper", 0, 1000000},
    {"BumpStopDamper", 0, 1000000},
    {"FrontBumpStageII", 0, 100},
    {"FrontReboundStageII", 0, 100},
    {"RearBumpStageII", 0, 100},
    {"RearReboundStageII", 0, 100},
    {"BumpStage_II", 0, 100},
    {"ReboundStage_II", 0, 100},
    {"RideFrontAntirollsK", 0, 500000},
    {"RideRearAntirollsK", 0, 500000},
    {"RideFrontAntirolls_K", 0, 500000},
    {"RideRearAntirolls_K", 0, 500000},
    {"RideFrontSprings", 5000, 500000},
    {"RideRearSprings", 5000, 500000},
    {"RideFrontDampers", 0, 100000},
    {"RideRearDampers", 0, 100000},
    {"RideFrontHeight", 0, 0.5f},
    {"RideRearHeight", 0, 0.5f},
    {"FrontDamperOscillation", 0, 5},
    {"RearDamperOscillation", 0, 5},
    {"FrontSlowBump", 0, 50000},
    {"FrontFastBump", 0, 50000},
    {"FrontSlowRebound", 0, 50000},
    {"FrontFastRebound", 0, 50000},
    {"RearSlowBump", 0, 50000},
    {"RearFastBump", 0, 50000},
    {"RearSlowRebound", 0, 50000},
    {"RearFastRebound", 0, 50000},
    {"FrontWheelsSlowRebound", 0, 50000},
    {"RearWheelsSlowRebound", 0, 50000},
    {"FrontWheelsBrakes", 0, 50000},
    {"RearWheelsBrakes", 0, 50000},
    {"FrontWheelsGrip", 0.1f, 3},
    {"RearWheelsGrip", 0.1f, 3},
    {"FrontWheelsFriction", 0, 1000},
    {"RearWheelsFriction", 0, 1000},
    {"SteerAngle", 5, 70},
    {"SteeringSpeedSensitivity", 0, 1},
    {"SteeringSensitivity", 0, 1},
    {"SteeringTime", 0.01f, 5},
    {"SteeringReleaseTime", 0.01f, 5},
    {"SteeringLockAssistant", 0, 1},
};

// Gear lists are bounded by position, not by a lookup in the table: entry 0 is reverse and the
// rest are forward. Neither range touches zero, so a clamped ratio can't be zero.
constexpr TuningRanges::Range kReverseGear{"GearRatios[0]", -8, -0.5f};
constexpr TuningRanges::Range kForwardGear{"GearRatios", 0.3f, 8};

}  // namespace

// The match is exact, and the returned pointer stays good for the whole run because the table is
// constant. Null means the field has no range, and Clamp then only replaces values that are not
// finite.
const TuningRanges::Range* TuningRanges::Find(std::string_view field) {
  for (const Range& r : kRanges)
    if (r.field == field) return &r;
  return nullptr;
}

void TuningRanges::Clamp(float& v, float initial, std::string_view field, const std::string& who) {
  const Range* r = Find(field);
  float checked = std::isfinite(v) ? v : initial;
  // Clamping comes after the fallback because an initial value can itself be out of range: a NaN
  // CarWeight first becomes 0, then 300.
  if (r) checked = std::clamp(checked, r->min, r->max);
  // NaN never equals itself, so a NaN input always gets past this return and is replaced.
  if (checked == v) return;
  // The log comes before the assignment so that it shows the rejected value beside the one used.
  if (r) Log::Warning(who, " ", v, " is outside ", r->min, " to ", r->max, ": ", checked, " is used");
  else Log::Warning(who, " ", v, " is not a number: ", checked, " is used");
  v = checked;
}

void TuningRanges::CheckDrive(Drive& d, const std::string& who) {
  // Compared as a number because the stored value may match no enumerator. The test relies on FWD
  // being the lowest and AWD the highest: 3 or -1 becomes RWD, and the record stays usable.
  const int v = static_cast<int>(d);
  if (v >= static_cast<int>(Drive::FWD) && v <= static_cast<int>(Drive::AWD)) return;
  Log::Warning(who, " ", v, " is no drive layout (0 front, 1 rear, 2 all wheels): rear-wheel drive is used");
  d = Drive::RWD;
}

// False tells the caller not to apply the record. Ratios ahead of the failing one may already have
// been clamped by then.
bool TuningRanges::CheckGears(std::vector<float>& ratios, const std::string& who) {
  if (ratios.size() < 2) {
    Log::Error(who, " holds ", ratios.size(), " ratios, no reverse and forward gear: the record is not applied");
    return false;
  }
  for (size_t i = 0; i < ratios.size(); ++i) {
    const Range& r = i == 0 ? kReverseGear : kForwardGear;
    // r.max is negative only for reverse, so this compares the sign found with the sign needed. A
    // first ratio of 3.2 is refused, as is a later one of -1. Zero counts as not negative, so it
    // passes as a forward gear and is raised to 0.3 below. A ratio that is not finite is refused,
    // as there is no initial value to fall back on.
    if (!std::isfinite(ratios[i]) || (ratios[i] < 0) != (r.max < 0)) {
      Log::Error(who, "[", i, "] ", ratios[i], " is not a ", i == 0 ? "reverse" : "forward",
                 " ratio: the record is not applied");
      return false;
    }
    // With the right sign, only the size is corrected: {-0.2, 12, 1} becomes {-0.5, 8, 1}.
    const float clamped = std::clamp(ratios[i], r.min, r.max);
    if (clamped != ratios[i]) {
      Log::Warning(who, "[", i, "] ", ratios[i], " is outside ", r.min, " to ", r.max, ": ", clamped, " is used");
      ratios[i] = clamped;
    }
  }
  return true;
}

}  // namespace velmora
