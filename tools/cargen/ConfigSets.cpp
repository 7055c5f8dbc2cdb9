/*
 * Turns a stock record and a drift record into the text of two car config sets and four tyre
 * files, handed back as path and text pairs without touching the disk. Files copies the records'
 * figures into two SetValues, which MainFile and GearboxFile lay out, while RacingTyre and
 * DriftTyre supply the coefficients for TyreFile. Those three describe a file as Sections of
 * Lines, and Text alone decides how that looks on the page. Nothing is kept between calls.
 */
#include "tools/cargen/ConfigSets.h"

#include <charconv>
#include <cmath>

#include "game/cars/physics/Car.h"

namespace velmora {

namespace {

// With no precision given, to_chars picks the shortest text that reads back as the same float,
// whatever the locale: 0.35f becomes 0.35. It changes to an exponent where that is shorter, so
// 100000 becomes 1e+05 while 150000 stays as it is.
std::string N(float v) {
  char buf[32];
  auto res = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, res.ptr);
}

std::string V(float x, float y, float z) { return "(" + N(x) + ", " + N(y) + ", " + N(z) + ")"; }

// A range and setting pair that gives its base value.
std::string Fixed(float base) { return V(base, 0, 0); }

const char* kWritten = "// Written by tools/cargen: change the generator or its roster, not this file.\n";

// The value is ready-made text, which lets numbers, words such as RWD and bracketed triples share
// one type.
struct Line {
  std::string key, value, comment;
};

struct Section {
  std::string name, comment;
  std::vector<Line> lines;
};

// The header is pasted as it stands, so it must bring its own comment signs and final line break.
// Section and line comments get theirs here and must not hold a break themselves, or the rest
// would land in the file as a setting.
std::string Text(const std::string& header, const std::vector<Section>& sections) {
  std::string out = kWritten + header;
  for (const Section& s : sections) {
    out += "\n";
    if (!s.comment.empty()) out += "// " + s.comment + "\n";
    out += "[" + s.name + "]\n";
    for (const Line& l : s.lines) {
      if (!l.comment.empty()) out += "// " + l.comment + "\n";
      out += l.key + "=" + l.value + "\n";
    }
  }
  return out;
}

// The tyre coefficients in file order, under their file keys.
std::vector<std::pair<std::string, float>> TyreKeys(const Friction::FrictionData& t) {
  std::vector<std::pair<std::string, float>> out;
  // Names are matched to coefficients by position and stop following the index after a10: element
  // 11 is a111, 12 is a112, 13 is a12 and 14 is a13. There are fifteen names, so kLateralCount may
  // not exceed that or the loop below reads past the array.
  const char* lateral[] = {"a0", "a1", "a2", "a3", "a4",  "a5",   "a6",  "a7",
                           "a8", "a9", "a10", "a111", "a112", "a12", "a13"};
  for (int i = 0; i < Friction::kLateralCount; ++i) out.push_back({lateral[i], (*t.a)[static_cast<size_t>(i)]});
  for (int i = 0; i < Friction::kLongitudinalCount; ++i)
    out.push_back({"b" + std::to_string(i), (*t.b)[static_cast<size_t>(i)]});
  for (int i = 0; i < Friction::kAligningCount; ++i)
    out.push_back({"c" + std::to_string(i), (*t.c)[static_cast<size_t>(i)]});
  return out;
}

// Assigning through the pointers copies the coefficients themselves, so the tyre does not share
// the vector lateral points to. The change to b[0] has to follow the copy of the longitudinal set,
// which would otherwise overwrite it.
Friction::FrictionData Tyre(const Friction::Coefficients& lateral) {
  Friction::FrictionData t;
  *t.a = *lateral;
  *t.b = *Friction::DefaultLongitudinal();
  *t.c = *Friction::DefaultAligning();
  // A steeper fall-off past the longitudinal peak than the built-in set.
  (*t.b)[0] = 1.5f;
  return t;
}

}  // namespace

// What differs between the two sets, and the reference car whose values the records overwrite.
struct ConfigSets::SetValues {
  // Files fills the fields by position. A float added in the middle would shift the ones after it
  // into the wrong places without a compile error, so change both initialisers along with this
  // list.
  const char* folder;
  const char* name;
  const char* purpose;
  float mass, cgHeight, cgRear;
  glm::vec3 inertia;
  float limitRPM, maxTorque, torqueRPM, maxHP, powerRPM;
  std::vector<float> gears;
  float finalDrive;
  float diffPower, diffCoast, frontAntiSway, rearAntiSway, steerLock;
  float radius, frontSpring, rearSpring, rideHeight, frontBrake, rearBrake;
};

Friction::FrictionData ConfigSets::RacingTyre(bool rear) {
  return Tyre(rear ? Car::PresetRearLateral() : Friction::DefaultLateral());
}

// Starts from the racing tyre of the same axle and overwrites a few coefficients, so what is not
// set here, such as the b[0] of 1.5, follows the racing tyre.
Friction::FrictionData ConfigSets::DriftTyre(bool rear) {
  Friction::FrictionData t = RacingTyre(rear);
  std::vector<float>& a = *t.a;
  if (!rear) {
    a[2] = 1700;  // keeps most of its lateral grip for counter-steering
    return t;
  }
  // A lower, broader lateral peak so the rear slides and holds an angle.
  a[0] = 1.1f;
  a[2] = 1450;
  a[3] = 1900;
  a[6] = -0.15f;
  (*t.b)[2] = 1900;
  return t;
}

std::vector<std::pair<std::string, std::string>> ConfigSets::Files(const StockPerformanceProfile& r,
                                                                   const DriftPerformanceProfile& d) {
  // The radius is the record's rear one and the ride height its front one, since MainFile writes a
  // single figure for both axles. The differential comes from the class constants, not from the
  // record.
  const SetValues racing{"RacingConfigs",
                         "Racing set",
                         "racing",
                         r.Weight,
                         r.CGHeight,
                         r.CGRearWeight,
                         {r.InertiaX, r.InertiaY, r.InertiaZ},
                         r.RPM,
                         r.Torque,
                         r.TorqueRPM,
                         r.HorsePower,
                         r.PowerRPM,
                         r.GearRatios,
                         r.FinalDriveRatio,
                         kRacingDiffPower,
                         kRacingDiffCoast,
                         r.RideFrontAntirollsK,
                         r.RideRearAntirollsK,
                         r.SteerAngle,
                         r.RearWheelsRadius,
                         r.RideFrontSprings,
                         r.RideRearSprings,
                         r.RideFrontHeight,
                         r.FrontWheelsBrakes,
                         r.RearWheelsBrakes};
  // The anti-roll stiffnesses come from the stock record, not the drift one: the front as it is
  // and the rear half as much again, so 10000 becomes 15000. A change to the stock record
  // therefore alters this set too.
  const SetValues drifting{"DriftingConfigs",
                           "Drifting set",
                           "drifting",
                           d.Weight,
                           d.CGHeight,
                           d.CGRearWeight,
                           {d.BaseInertiaX, d.BaseInertiaY, d.BaseInertiaZ},
                           d.RPM,
                           d.Torque,
                           d.TorqueRPM,
                           d.HorsePower,
                           d.PowerRPM,
                           d.GearRatios,
                           d.FinalDriveRatio,
                           d.DifferentialPower,
                           d.DifferentialCoast,
                           r.RideFrontAntirollsK,
                           r.RideRearAntirollsK * 1.5f,
                           d.SteerAngle,
                           d.RearWheelsRadius,
                           d.RideFrontSprings,
                           d.RideRearSprings,
                           d.RideFrontHeight,
                           d.FrontWheelsBrakes,
                           d.RearWheelsBrakes};
  std::vector<std::pair<std::string, std::string>> out;
  // The name Gearbox.ini must stay in step with the gearFile entry MainFile writes, which is
  // Gearbox without the extension.
  for (const SetValues* set : {&racing, &drifting}) {
    out.push_back({std::string("CarsConfig/") + set->folder + "/Car.ini", MainFile(*set)});
    out.push_back({std::string("CarsConfig/") + set->folder + "/Gearbox.ini", GearboxFile(*set)});
  }
  out.push_back({"CarsConfig/TiresConfigs/FSRFront 2.ini",
                 TyreFile("Racing front tyre: the built-in sets with a steeper fall-off past the longitudinal peak.",
                          RacingTyre(false))});
  out.push_back({"CarsConfig/TiresConfigs/FSRRear 2.ini",
                 TyreFile("Racing rear tyre: slightly less lateral grip than the front, for a stable car.",
                          RacingTyre(true))});
  out.push_back({"CarsConfig/TiresConfigs/DriftTyreFront.ini",
                 TyreFile("Drift front tyre: keeps most of its lateral grip for counter-steering.", DriftTyre(false))});
  out.push_back({"CarsConfig/TiresConfigs/DriftTyreRear.ini",
                 TyreFile("Drift rear tyre: a lower, broader lateral peak so the rear slides and holds an angle.",
                          DriftTyre(true))});
  return out;
}

std::string ConfigSets::MainFile(const SetValues& s) {
  // Upshift is a fixed 600 below the limiter; downshift is 47% of it, rounded to whole hundreds. A
  // limiter of 7000 gives 6400 and, with 32.9 rounded to 33, 3300.
  const float shiftUp = s.limitRPM - 600, shiftDown = std::round(s.limitRPM * 0.0047f) * 100;
  // Serves both axles: the rear gets a steering lock of 0 and an Ackerman base of 1 in place of
  // 1.2, and the rest is equal. Both Range keys hold a Fixed triple with a Setting of 0, so the
  // base is the figure in force.
  auto wheels = [&](bool rear) {
    return std::vector<Line>{{"Mass", "20", ""},
                             {"SpinInertia", "4", ""},
                             {"radius", N(s.radius), ""},
                             {"rollingcoeff", N(kRollingCoeff), ""},
                             {"grip", "1", ""},
                             {"SteerLockRange", Fixed(rear ? 0 : s.steerLock), ""},
                             {"SteerLockSetting", "0", ""},
                             {"AckermanRange", Fixed(rear ? 1 : 1.2f), ""},
                             {"AckermanSetting", "0", ""},
                             {"TireModel", "0", ""}};
  };
  // The axles differ in the spring alone; the ride height is the same figure for both.
  auto suspension = [&](bool rear) {
    std::vector<Line> l{{"BumpTravel", "0.02", ""},
                        {"ReboundTravel", "-0.18", ""},
                        {"BumpStopSpring", "150000", ""},
                        {"FrontBumpStopDamper", "1050", ""},
                        {"BumpStage2", "0.05", ""},
                        {"ReboundStage2", "-0.05", ""},
                        {"DamperOscillation", "0.5", ""}};
    // The names are stems: Spring with a base of 45000 is written as SpringRange=(45000, 0, 0) and
    // SpringSetting=0.
    const std::pair<const char*, float> pairs[] = {{"Packer", 0},
                                                   {"Spring", rear ? s.rearSpring : s.frontSpring},
                                                   {"RideHeight", s.rideHeight},
                                                   {"SlowBump", 3500},
                                                   {"FastBump", 2000},
                                                   {"SlowRebound", 5000},
                                                   {"FastRebound", 3000}};
    for (const auto& [key, base] : pairs) {
      l.push_back({std::string(key) + "Range", Fixed(base), ""});
      l.push_back({std::string(key) + "Setting", "0", ""});
    }
    return l;
  };
  // Whole-car pairs, built from stems in the same way. Toe, camber and caster have a base of 0, so
  // of these only the two anti-roll figures can tell the sets apart.
  std::vector<Line> suspensionPairs;
  const std::pair<const char*, float> sway[] = {{"FrontAntiSway", s.frontAntiSway}, {"RearAntiSway", s.rearAntiSway},
                                                {"FrontToeIn", 0},   {"RearToeIn", 0},
                                                {"FrontCamber", 0},  {"RearCamber", 0},
                                                {"LeftCaster", 0},   {"RightCaster", 0}};
  for (const auto& [key, base] : sway) {
    suspensionPairs.push_back({std::string(key) + "Range", Fixed(base), ""});
    suspensionPairs.push_back({std::string(key) + "Setting", "0", ""});
  }
  // Sections are written in this order. Figures from s depend on the set and its record; literals
  // and class constants are common to both sets. CGRearRange and CGRightRange take a bare number,
  // while the other Range keys take a Fixed triple.
  const std::vector<Section> sections{
      {"GENERAL",
       "",
       {{"Name", s.name, ""},
        {"Mass", N(s.mass), ""},
        {"CGHeight", N(s.cgHeight), ""},
        {"CGRearRange", N(s.cgRear), ""},
        {"CGRightRange", "0.5", ""},
        {"Inertia", V(s.inertia.x, s.inertia.y, s.inertia.z), ""}}},
      {"CONTROLS",
       "",
       {{"SteeringFFBMult", "1", ""},
        {"AutoUpshiftGripThresh", "0.2", ""},
        {"AutoDownshiftGripThresh", "0.2", ""},
        {"RearBrakeRange", Fixed(0.35f), ""},
        {"RearBrakeSetting", "0", ""},
        {"BrakePressureRange", Fixed(1), ""},
        {"BrakePressureSetting", "0", ""},
        {"HandbrakePressRange", Fixed(1), ""},
        {"HandbrakePressSetting", "0", ""}}},
      {"ENGINE",
       "",
       {{"useSimpleEngine", "1", ""},
        {"idleThrottlePos", "0.5", ""},
        {"stallRPM", "300", ""},
        {"startRPM", "2000", ""},
        {"idleRPM", "900", ""},
        {"limitRPM", N(s.limitRPM), ""},
        {"maxTorque", N(s.maxTorque), ""},
        {"torqueRPM", N(s.torqueRPM), ""},
        {"maxHP", N(s.maxHP), ""},
        {"powerRPM", N(s.powerRPM), ""},
        {"inertia", "0.2", ""},
        {"brakingCoef", "0.5", ""},
        {"GeneralTorqueMult", "1", ""},
        {"orientation", V(0, 0, 0.2f), ""}}},
      {"TURBO",
       "",
       {{"SpoolUp", "0.9", ""},
        {"SpoolDn", "0.8", ""},
        {"MaxBoost", "0", ""},
        {"Wastegate", "0", ""},
        {"ReferenceRPM", "3000", ""},
        {"MaxRPM", "22000", ""},
        {"Efficiency", "1", ""}}},
      {"DRIVELINE",
       "",
       {{"useSimpleDriveline", "0",
         "The records' shift points are shares of the limiter (ShiftUpRate, OvalAdjustmen with the rates below)."},
        {"AutoClutchRPM", "2200", ""},
        {"ShiftupRPM", N(shiftUp), ""},
        {"ShiftdownRPM", N(shiftDown), ""},
        {"ShiftTime", "0.2", ""},
        {"ShiftUpRate", "0.97", ""},
        {"ShiftDownRateHighGear", "0.9", ""},
        {"ShiftDownRateLowGear", "0.7", ""},
        {"OvalAdjustmen", "0.6", ""},
        {"DeclutchDelay", "0.1", ""},
        {"ClutchDelay", "0.1", ""},
        {"ClutchInertia", "0.02", ""},
        {"ClutchTorque", "500", ""},
        {"DrivelineInertia", "0", ""},
        {"gearFile", "Gearbox", ""},
        {"WheelDrive", "RWD", ""},
        {"DiffPowerRange", Fixed(s.diffPower), ""},
        {"DiffPowerSetting", "0", ""},
        {"DiffCoastRange", Fixed(s.diffCoast), ""},
        {"DiffCoastSetting", "0", ""},
        {"DiffPreloadRange", Fixed(50), ""},
        {"DiffPreloadSetting", "0", ""},
        {"DiffPumpTorque", "0", "The pump torque is read but drives nothing."},
        {"DiffPumpRange", Fixed(0), ""},
        {"DiffPumpSetting", "0", ""}}},
      {"AERODYNAMICS",
       "",
       {{"AirDensity", N(kAirDensity), ""},
        {"BodyDragBase", N(kBodyDrag), ""},
        {"Down", "-0.3", ""},
        {"FrontArea", N(kFrontArea), ""}}},
      {"FRONTWING",
       "Wings are inert: no lift, no drag, no angle.",
       {{"FWSpan", "1", ""},
        {"FWCord", "0.3", ""},
        {"FWdrag", "0", ""},
        {"FWlift", "0", ""},
        {"FWangle", "0", ""},
        {"FWangleOffset", "0", ""},
        {"FWCenter", V(0, 0.5f, 2), ""}}},
      {"REARWING",
       "",
       {{"RWSpan", "1.2", ""},
        {"RWCord", "0.3", ""},
        {"RWdrag", "0", ""},
        {"RWlift", "0", ""},
        {"RWangle", "0", ""},
        {"RWangleOffset", "0", ""},
        {"RWCenter", V(0, 1, -2), ""}}},
      {"SUSPENSION", "", suspensionPairs},
      {"WHEELS_FRONT", "", wheels(false)},
      {"WHEELS_REAR", "The rear wheels do not steer.", wheels(true)},
      {"SUSPENSION_FRONT", "ReboundStage2 is stored negated by the loader: -0.05 gives a rebound knee of +0.05 m/s.",
       suspension(false)},
      {"SUSPENSION_REAR", "", suspension(true)},
      {"BRAKE_FRONT", "", {{"brakeTorque", N(s.frontBrake), ""}}},
      {"BRAKE_REAR", "", {{"brakeTorque", N(s.rearBrake), ""}}},
  };
  return Text(std::string("// Main car file of the ") + s.purpose +
                  " set: every car of the set reads it, the tuning records then\n"
                  "// write their own values over the per-car fields.\n",
              sections);
}

// Writes gear0, gear1 and so on by index, so the order of the vector carries the meaning: moving
// reverse from the front would renumber the gears. The final drive has its own section, which
// keeps the ratio list free of other keys.
std::string ConfigSets::GearboxFile(const SetValues& s) {
  Section gears{"GEAR_RATIOS", "", {}};
  for (size_t i = 0; i < s.gears.size(); ++i) gears.lines.push_back({"gear" + std::to_string(i), N(s.gears[i]), ""});
  return Text("// Gear ratios: gear0 is reverse; [GEAR_RATIOS] holds nothing but the gears, in order.\n",
              {gears, {"FINALDRIVE", "", {{"Ratio", N(s.finalDrive), ""}}}});
}

// The comment becomes one line of the header and must not hold a line break. The three coefficient
// sets share one section, told apart by the a, b and c in their keys.
std::string ConfigSets::TyreFile(const char* comment, const Friction::FrictionData& tyre) {
  Section pacejka{"PACEJKA", "", {}};
  for (const auto& [key, value] : TyreKeys(tyre)) pacejka.lines.push_back({key, N(value), ""});
  return Text(std::string("// ") + comment + "\n", {pacejka});
}

}  // namespace velmora
