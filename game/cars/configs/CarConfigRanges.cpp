/*
 * Checks numbers from car configs against a fixed table of bounds and words those bounds for log
 * lines. Allowed, AllowedRange and Describe all go through Find, which scans the rows from the top
 * and takes the first whose section and key patterns both match, so a specific row has to stand
 * above a "*" row of the same section. The table is the one piece of shared state and is not
 * changed once built.
 */
#include "game/cars/configs/CarConfigRanges.h"

#include <cctype>
#include <cmath>
#include <vector>

#include "engine/core/Log.h"

namespace velmora {
namespace {

// Section and key are patterns for Matches and point at string literals, so a row owns no text.
// Neither may be empty, since Matches reads their first and last characters.
struct Row {
  const char* section;
  const char* key;
  CarConfigRanges::Bounds bounds;
};

// A scalar row repeats its bounds in all three components, so it also serves vector keys: each
// number of GENERAL Inertia may run from 10 to 1e6.
Row S(const char* section, const char* key, float lo, float hi) { return {section, key, {glm::vec3(lo), glm::vec3(hi)}}; }
Row V(const char* section, const char* key, glm::vec3 lo, glm::vec3 hi) { return {section, key, {lo, hi}}; }

// Bounds are what a road or race car can be and what the step at 0.02 s integrates stably
// (springs and dampers against a corner's mass, inertias above zero).
const std::vector<Row>& Rows() {
  // Built on the first call and kept for the rest of the run. Order matters: gear0 stands before
  // the "*" of GEAR_RATIOS, so -3.2 passes as gear0, while as gear1 it falls to the "*" row and
  // its minimum of 0.1 refuses it.
  static const std::vector<Row> rows = {
      S("GENERAL", "Mass", 300, 20000),
      S("GENERAL", "CGHeight", -1, 2),
      S("GENERAL", "CGRearRange", 0, 1),
      S("GENERAL", "CGRightRange", 0, 1),
      S("GENERAL", "Inertia", 10, 1e6),

      S("CONTROLS", "SteeringFFBMult", -10, 10),
      S("CONTROLS", "AutoUpshiftGripThresh", 0, 1),
      S("CONTROLS", "AutoDownshiftGripThresh", 0, 1),
      S("CONTROLS", "RearBrakeRange", 0, 1),
      S("CONTROLS", "BrakePressureRange", 0, 10),
      S("CONTROLS", "HandbrakePressRange", 0, 10),

      S("ENGINE", "useSimpleEngine", 0, 1),
      S("ENGINE", "idleThrottlePos", 0, 1),
      S("ENGINE", "IdleThrottle", 0, 1),
      S("ENGINE", "stallRPM", 0, 5000),
      S("ENGINE", "startRPM", 0, 20000),
      S("ENGINE", "idleRPM", 100, 10000),
      S("ENGINE", "IdleRPMLogic", 100, 10000),
      S("ENGINE", "limitRPM", 500, 25000),
      S("ENGINE", "RevLimitRange", 500, 25000),
      S("ENGINE", "RevLimitLogic", 0, 5000),
      S("ENGINE", "maxTorque", 1, 10000),
      S("ENGINE", "torqueRPM", 100, 25000),
      S("ENGINE", "maxHP", 1, 5000),
      S("ENGINE", "powerRPM", 100, 25000),
      S("ENGINE", "inertia", 0.01f, 10),
      S("ENGINE", "EngineInertia", 0.01f, 10),
      S("ENGINE", "brakingCoef", 0, 10),
      S("ENGINE", "GeneralTorqueMult", 0, 10),
      S("ENGINE", "orientation", -1, 1),
      // Engine speed, drag (a braking torque, so not above 0) and torque of each curve point.
      V("TORQUE", "*", {0, -5000, 0}, {25000, 0, 10000}),

      S("TURBO", "SpoolUp", 0, 30),
      S("TURBO", "SpoolDn", 0, 30),
      S("TURBO", "MaxBoost", 0, 5),
      S("TURBO", "Wastegate", 0, 10),
      S("TURBO", "ReferenceRPM", 0, 25000),
      S("TURBO", "MaxRPM", 1, 500000),
      S("TURBO", "Efficiency", 0, 2),

      S("DRIVELINE", "useSimpleDriveline", 0, 1),
      S("DRIVELINE", "AutoClutchRPM", 0, 20000),
      S("DRIVELINE", "ShiftupRPM", 500, 25000),
      S("DRIVELINE", "ShiftdownRPM", 0, 25000),
      S("DRIVELINE", "ShiftTime", 0.01f, 5),
      S("DRIVELINE", "ShiftUpRate", 0.1f, 1.5f),
      S("DRIVELINE", "ShiftDownRateHighGear", 0, 1.5f),
      S("DRIVELINE", "ShiftDownRateLowGear", 0, 1.5f),
      S("DRIVELINE", "OvalAdjustmen", 0, 2),
      S("DRIVELINE", "DeclutchDelay", 0, 5),
      S("DRIVELINE", "ClutchDelay", 0, 5),
      S("DRIVELINE", "ClutchInertia", 0, 10),
      S("DRIVELINE", "ClutchTorque", 0, 100000),
      S("DRIVELINE", "DrivelineInertia", 0, 100),
      S("DRIVELINE", "RearSplitRange", 0, 1),
      S("DRIVELINE", "Pump4WDEffect", 0, 10),
      S("DRIVELINE", "Power4WDEffect", 0, 10),
      S("DRIVELINE", "Coast4WDEffect", 0, 10),
      S("DRIVELINE", "Preload4WDEffect", 0, 10),
      S("DRIVELINE", "DiffPumpTorque", 0, 100000),
      S("DRIVELINE", "DiffPumpRange", 0, 10),
      S("DRIVELINE", "DiffPowerRange", 0, 5),
      S("DRIVELINE", "DiffCoastRange", 0, 5),
      S("DRIVELINE", "DiffPreloadRange", 0, 10000),

      S("GEAR_RATIOS", "gear0", -20, -0.1f),
      S("GEAR_RATIOS", "*", 0.1f, 20),
      S("FINALDRIVE", "Ratio", 0.5f, 20),

      S("AERODYNAMICS", "AirDensity", 0, 5),
      S("AERODYNAMICS", "BodyDragBase", 0, 5),
      S("AERODYNAMICS", "Down", -50, 50),
      S("AERODYNAMICS", "FrontArea", 0, 20),
      S("*WING", "*Span", 0, 5),
      S("*WING", "*Cord", 0, 5),
      S("*WING", "*drag", -10, 10),
      S("*WING", "*lift", -10, 10),
      S("*WING", "*angle", -90, 90),
      S("*WING", "*angleOffset", -3.2f, 3.2f),
      S("*WING", "*Center", -10, 10),

      S("SUSPENSION", "*AntiSwayRange", 0, 1e6),
      S("SUSPENSION", "*ToeInRange", -10, 10),
      S("SUSPENSION", "*CamberRange", -15, 15),
      S("SUSPENSION", "*CasterRange", -20, 20),

      S("WHEELS_*", "Mass", 1, 500),
      S("WHEELS_*", "SpinInertia", 0.05f, 100),
      S("WHEELS_*", "radius", 0.1f, 2),
      S("WHEELS_*", "rollingcoeff", 0, 1),
      S("WHEELS_*", "grip", 0, 5),
      S("WHEELS_*", "SteerLockRange", 0, 80),
      S("WHEELS_*", "AckermanRange", 0, 5),
      S("WHEELS_*", "TireModel", 0, 1),

      S("SUSPENSION_*", "BumpTravel", -1, 1),
      S("SUSPENSION_*", "ReboundTravel", -1, 1),
      S("SUSPENSION_*", "BumpStopSpring", 0, 1e7),
      S("SUSPENSION_*", "FrontBumpStopDamper", 0, 1e6),
      S("SUSPENSION_*", "BumpStage2", 0, 10),
      S("SUSPENSION_*", "ReboundStage2", -10, 10),
      S("SUSPENSION_*", "DamperOscillation", 0, 1),
      S("SUSPENSION_*", "PackerRange", 0, 1),
      S("SUSPENSION_*", "SpringRange", 1000, 400000),
      S("SUSPENSION_*", "RideHeightRange", 0, 1),
      S("SUSPENSION_*", "*BumpRange", 0, 25000),
      S("SUSPENSION_*", "*ReboundRange", 0, 25000),

      S("BRAKE_*", "brakeTorque", 0, 50000),

      // Shape factors divide the formulas; the rest only scale them.
      S("PACEJKA", "a0", 0.1f, 10),
      S("PACEJKA", "b0", 0.1f, 10),
      S("PACEJKA", "c0", 0.1f, 10),
      S("PACEJKA", "*", -1e5, 1e5),
  };
  return rows;
}

bool SameText(char a, char b) {
  // The casts are needed because toupper is undefined for negative char values.
  return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b));
}

// A pattern with "*" at one end matches the rest of the name at that end.
bool Matches(const std::string& pattern, const std::string& name) {
  // Compares n characters from two offsets without checking bounds, so the sizes have to be tested
  // before it is called.
  const auto equal = [](const std::string& a, size_t ai, const std::string& b, size_t bi, size_t n) {
    for (size_t i = 0; i < n; ++i)
      if (!SameText(a[ai + i], b[bi + i])) return false;
    return true;
  };
  if (pattern == "*") return true;
  if (pattern.front() == '*') {
    const size_t n = pattern.size() - 1;
    // "*WING" against "FRONTWING" gives n = 4 and compares from position 5. The size test comes
    // first, as a shorter name would make the unsigned subtraction wrap.
    return name.size() >= n && equal(pattern, 1, name, name.size() - n, n);
  }
  // The fixed part keeps its underscore: "SUSPENSION_*" takes SUSPENSION_REAR but not plain
  // SUSPENSION, which has rows of its own.
  if (pattern.back() == '*') {
    const size_t n = pattern.size() - 1;
    return name.size() >= n && equal(pattern, 0, name, 0, n);
  }
  return pattern.size() == name.size() && equal(pattern, 0, name, 0, name.size());
}

}  // namespace

std::optional<CarConfigRanges::Bounds> CarConfigRanges::Find(const std::string& section, const std::string& key) {
  for (const Row& r : Rows())
    if (Matches(r.section, section) && Matches(r.key, key)) return r.bounds;
  return std::nullopt;
}

bool CarConfigRanges::Allowed(const std::string& section, const std::string& key, float value, int i) {
  // Tested before the lookup, so infinity and NaN are refused for a key without a row too.
  if (!std::isfinite(value)) return false;
  const auto b = Find(section, key);
  // Both bounds are inclusive. The index picks a component of the bounds and has to be 0, 1 or 2.
  return !b || (value >= b->lo[i] && value <= b->hi[i]);
}

// The pair's values run in a straight line from base to base + step * maximum, so testing both
// ends covers every setting between them, with a negative step as well. For RearBrakeRange, 0.2,
// 0.05 and 10 give ends of 0.2 and 0.7, inside 0 to 1; a maximum of 20 gives 1.2 and is refused.
bool CarConfigRanges::AllowedRange(const std::string& section, const std::string& key, const glm::vec3& range) {
  // The maximum is tested in negated form so that NaN, which fails every comparison, is refused.
  // The base needs no test here because Allowed checks it.
  if (!std::isfinite(range.y) || !(range.z >= 0.0f && range.z <= 1000.0f)) return false;
  return Allowed(section, key, range.x) && Allowed(section, key, range.x + range.y * range.z);
}

std::string CarConfigRanges::Describe(const std::string& section, const std::string& key, int i) {
  const auto b = Find(section, key);
  return b ? Log::Join(b->lo[i], " .. ", b->hi[i]) : "a finite number";
}

}  // namespace velmora
