#include "tools/cargen/CarDerivation.h"

#include <cmath>
#include <utility>

#include "engine/reflect/Fields.h"
#include "game/cars/physics/CarEngine.h"
#include "tools/cargen/ConfigSets.h"

namespace velmora {

namespace {

constexpr float kPi = 3.14159265f;

// Values rounded to a step a designer would write.
float R(float v, double step) { return static_cast<float>(std::round(v / step) * step); }

struct Shape {
  const char* style;
  float deck, cabinRear, cabinFront, roofRear, roofFront, noseDrop;
};

constexpr Shape kShapes[] = {
    {"hatch", 0.66f, -0.62f, 0.24f, -0.56f, -0.02f, 0.14f},
    {"sedan", 0.67f, -0.5f, 0.23f, -0.33f, 0.0f, 0.15f},
    {"coupe", 0.69f, -0.4f, 0.22f, -0.26f, -0.02f, 0.16f},
    {"suv", 0.64f, -0.64f, 0.27f, -0.6f, 0.06f, 0.12f},
    {"super", 0.62f, -0.32f, 0.3f, -0.2f, 0.0f, 0.2f},
};

const Shape& ShapeOf(const std::string& style) {
  for (const Shape& s : kShapes)
    if (style == s.style) return s;
  return kShapes[2];
}

}  // namespace

float CarDerivation::ClassFactor(float d, float c, float b, float a) const {
  if (spec_.Class == "D") return d;
  if (spec_.Class == "C") return c;
  if (spec_.Class == "B") return b;
  return a;
}

Drive CarDerivation::DriveLayout() const {
  if (spec_.Drive == "FWD") return Drive::FWD;
  if (spec_.Drive == "AWD") return Drive::AWD;
  return Drive::RWD;
}

float CarDerivation::PowerRPM() const { return R(spec_.RPM - 500, 50); }

float CarDerivation::TorqueRPM() const { return R(spec_.RPM * 0.55f, 50); }

float CarDerivation::FrontAxleZ() const {
  return R(spec_.Length / 2 - 0.47f * (spec_.Length - spec_.WheelBase), 0.005);
}

float CarDerivation::DragAt(float v) {
  // Body drag and the four tyres' rolling drag, both growing with the square of the speed.
  const float k = 0.5f * ConfigSets::kAirDensity * ConfigSets::kBodyDrag * ConfigSets::kFrontArea +
                  4 * ConfigSets::kRollingCoeff;
  return k * v * v;
}

float CarDerivation::DriveForceAt(float v, float overallRatio) const {
  CarEngine engine;
  engine.maxTorque = spec_.Torque;
  engine.maxHP = spec_.HorsePower;
  engine.torqueRPM = TorqueRPM();
  engine.powerRPM = PowerRPM();
  engine.limitRPM = spec_.RPM;
  engine.throttle = 1;
  const float rpm = v / spec_.RearWheelRadius * overallRatio * 30 / kPi;
  return engine.CalcTorque(rpm) * overallRatio / spec_.RearWheelRadius * kDrivelineShare;
}

float CarDerivation::TopSpeedIn(float overallRatio) const {
  float lo = 1, hi = 150;
  for (int i = 0; i < 60; ++i) {
    const float v = (lo + hi) / 2;
    (DriveForceAt(v, overallRatio) > DragAt(v) ? lo : hi) = v;
  }
  return lo;
}

float CarDerivation::TopGearRatio() const {
  // Geared for its top speed: the shortest top gear in which the car tops out near its power
  // peak, under the limiter.
  float overall = spec_.RPM * kPi / 30 * spec_.RearWheelRadius / 40;
  for (int i = 0; i < 200; ++i) {
    const float v = TopSpeedIn(overall);
    if (v / spec_.RearWheelRadius * overall * 30 / kPi <= kTopSpeedRevShare * spec_.RPM) break;
    overall *= 0.98f;
  }
  return overall;
}

float CarDerivation::TopSpeedKmh() const { return TopSpeedIn(TopGearRatio()) * 3.6f; }

float CarDerivation::DeservedTopSpeed() const {
  const StockPerformanceProfile s = Stock();
  const float rated = std::cbrt(2 * s.AWDSplit * s.HorsePower * 745 / 0.8085f) * 3.6f;
  return R(TopSpeedKmh() / rated, 0.001);
}

glm::vec3 CarDerivation::CameraOffset(bool far) const {
  return {0, R((far ? 1.67f : 1.23f) * spec_.Height, 0.05), R((far ? 1.72f : 1.21f) * spec_.Length, 0.05)};
}

glm::vec3 CarDerivation::HoodCamera() const {
  return {0, R(0.81f * spec_.Height, 0.01), R(BodyZ() + 0.07f * spec_.Length, 0.01)};
}

StockPerformanceProfile CarDerivation::Stock() const {
  const CarSpec& c = spec_;
  StockPerformanceProfile p;
  const bool suv = c.Style == "suv";
  p.CameraOffset = CameraOffset(false);
  p.isLaunchControlEnable = true;
  p.CarWeight = p.Weight = c.Mass;
  p.HorsePower = c.HorsePower;
  p.Torque = c.Torque;
  p.RPM = c.RPM;
  p.PowerRPM = PowerRPM();
  p.TorqueRPM = TorqueRPM();
  p.TorqueScale = 1;
  p.CGHeight = R(0.254f * c.Height, 0.01);
  p.Drive = p.CarDrive = DriveLayout();
  p.CGRearWeight = p.Drive == Drive::FWD ? 0.42f : p.Drive == Drive::AWD ? 0.48f : 0.52f;
  // For a two-wheel drive the rating's drivetrain efficiency; for all wheels also the rear's share.
  p.AWDSplit = p.Drive == Drive::AWD ? 0.7f : 0.85f;
  p.AWDSplitMultiplier = p.Drive == Drive::AWD ? 1.2f : 1;
  p.InertiaX = R(c.Mass / 12 * (c.Length * c.Length + c.Height * c.Height), 10);
  p.InertiaY = R(c.Mass / 12 * (c.Length * c.Length + c.Width * c.Width), 10);
  p.InertiaZ = R(c.Mass / 12 * (c.Width * c.Width + c.Height * c.Height), 10);
  // No turbo: its spool rates are those of the config sets, its boost none.
  p.TurboSpoolUp = 0.9f;
  p.TurboSpoolDn = 0.8f;
  p.TurboReferenceRPM = 3000;
  p.TCS = false;
  p.ABS = true;

  // The first gear is shorter than the top one by the spread.
  const float overallTop = TopGearRatio();
  const float spread = c.Gears <= 5 ? 4.2f : c.Gears == 6 ? 4.0f : 4.4f;
  const float topRatio = c.Gears <= 5 ? 0.85f : 0.8f;
  p.FinalDriveRatio = R(overallTop / topRatio, 0.01);
  const float top = overallTop / p.FinalDriveRatio;
  p.GearRatios.push_back(R(-top * spread * 0.95f, 0.01));
  // Steps shrink towards the top gears, as in a road car's box.
  for (int g = 1; g <= c.Gears; ++g) {
    const float x = std::pow(static_cast<float>(c.Gears - g) / static_cast<float>(c.Gears - 1), 1.4f);
    p.GearRatios.push_back(R(top * std::pow(spread, x), 0.01));
  }

  // Up just past the power peak; down where the next gear down lands under the limiter.
  p.ShiftUpRate = 0.93f;
  // The driveline's own inertia the simulation was tuned with: a heavier plate keeps the rear
  // wheels from locking under the handbrake.
  p.ClutchInertia = 0.02f;
  p.fwCenter = {0, 0.5f, R(c.Length * 0.47f, 0.05)};
  p.rwCenter = {0, R(c.Height * 0.75f, 0.05), R(-c.Length * 0.47f, 0.05)};
  // Limited-slip differentials, locking as the racing set's own do; the drift builds lock harder.
  p.DifferentialPower = ConfigSets::kRacingDiffPower;
  p.DifferentialCoast = ConfigSets::kRacingDiffCoast;
  p.BackfireFactor = ClassFactor(0.05f, 0.1f, 0.2f, 0.3f);
  p.BrakePressure = 1;
  const float frontShare = 1 - p.CGRearWeight, rearShare = p.CGRearWeight;
  p.FrontWheelsMass = R(20 * std::pow(c.WheelRadius / 0.33f, 2.0f), 0.5f);
  p.RearWheelsMass = R(20 * std::pow(c.RearWheelRadius / 0.33f, 2.0f), 0.5f);
  p.Ackerman = 1.2f;
  p.FrontWheelsRadius = c.WheelRadius;
  p.RearWheelsRadius = c.RearWheelRadius;
  p.FrontWheels_BumpTravel = p.RearWheels_BumpTravel = 0.02f;
  p.FrontWheels_ReboundTravel = p.RearWheels_ReboundTravel = suv ? -0.22f : -0.18f;
  p.RideFrontAntirollsK = R(30000 * c.Mass / 1300, 500);
  p.RideRearAntirollsK = R(20000 * c.Mass / 1300, 500);
  // Springs from a ride frequency: stiffer for the faster classes, softer for the tall cars.
  const float frequency = ClassFactor(0.92f, 0.96f, 1, 1.06f) * (suv ? 0.88f : 1);
  auto spring = [&](float share, float hz) {
    const float w = 2 * kPi * hz * frequency;
    return R(c.Mass * share / 2 * w * w, 500);
  };
  p.RideFrontSprings = spring(frontShare, 2.2f);
  p.RideRearSprings = spring(rearShare, 2.03f);
  p.RideFrontHeight = p.RideRearHeight = suv ? 0.16f : 0.12f;
  // Dampers grow with the root of spring and corner mass, from a 60 kN/m, 312 kg corner.
  auto damping = [&](float springK, float share) { return std::sqrt(springK / 60000 * c.Mass * share / 2 / 312); };
  const float df = damping(p.RideFrontSprings, frontShare), dr = damping(p.RideRearSprings, rearShare);
  p.FrontSlowBump = R(3500 * df, 50);
  p.FrontFastBump = R(2000 * df, 50);
  p.FrontSlowRebound = R(5000 * df, 50);
  p.FrontFastRebound = R(3000 * df, 50);
  p.RearSlowBump = R(3500 * dr, 50);
  p.RearFastBump = R(2000 * dr, 50);
  p.RearSlowRebound = R(5000 * dr, 50);
  p.RearFastRebound = R(3000 * dr, 50);
  // Sized for the bias every application sets, 0.275 to the rear.
  p.FrontWheelsBrakes = R(3.1f * c.Mass, 50);
  p.RearWheelsBrakes = R(2.44f * c.Mass, 50);
  p.FrontWheelsGrip = p.RearWheelsGrip = ClassFactor(0.96f, 1, 1, 1.04f);
  p.SteerAngle = suv ? 33 : c.Style == "super" ? 32 : 35;
  // The input hub's own feel: every car steers alike.
  p.SteeringSpeedSensitivity = 0.8f;
  p.SteeringSensitivity = 1;
  p.SteeringTime = 0.5f;
  p.SteeringReleaseTime = 0.25f;
  p.SteeringLockAssistant = 0.5f;
  p.SteerSpeedAssist = true;
  return p;
}

StockPerformanceProfile CarDerivation::Race() const {
  StockPerformanceProfile p = Stock();
  p.Weight = p.CarWeight = R(p.Weight * 0.96f, 5);
  p.HorsePower = R(p.HorsePower * 1.12f, 5);
  p.Torque = R(p.Torque * 1.1f, 5);
  p.FinalDriveRatio = R(p.FinalDriveRatio * 1.04f, 0.01);
  return p;
}

DriftPerformanceProfile CarDerivation::Drift() const {
  const StockPerformanceProfile s = Stock();
  DriftPerformanceProfile p;
  p.CameraOffset = s.CameraOffset;
  p.isDriftingCar = true;
  p.useDriftGearbox = true;
  // A lighter, stronger car driving its rear wheels, with a shorter final drive.
  p.Weight = p.CarWeight = R(s.Weight * 0.97f, 5);
  p.HorsePower = R(s.HorsePower * 1.06f, 5);
  p.Torque = R(s.Torque * 1.05f, 5);
  p.RPM = s.RPM;
  p.PowerRPM = s.PowerRPM;
  p.TorqueRPM = s.TorqueRPM;
  p.TorqueScale = 1;
  p.CGHeight = s.CGHeight;
  p.CGRearWeight = 0.52f;
  p.Drive = Drive::RWD;
  p.AWDSplit = 0.85f;
  p.BaseInertiaX = s.InertiaX;
  p.BaseInertiaY = s.InertiaY;
  p.BaseInertiaZ = s.InertiaZ;
  p.TCS = false;
  p.ABS = true;
  p.GearRatios = s.GearRatios;
  p.FinalDriveRatio = R(s.FinalDriveRatio * 1.05f, 0.01);
  p.fwCenter = s.fwCenter;
  p.rwCenter = s.rwCenter;
  p.DifferentialPower = 0.8f;
  p.DifferentialCoast = 0.5f;
  p.BackfireFactor = 0.4f;
  p.WheelsPositionOffset = 0.03f;
  p.FrontWheelsMass = s.FrontWheelsMass;
  p.RearWheelsMass = s.RearWheelsMass;
  p.Ackerman = 1.2f;
  p.FrontWheelsRadius = s.FrontWheelsRadius;
  p.RearWheelsRadius = s.RearWheelsRadius;
  p.FrontWheelsToe = 0.2f;
  p.FrontWheelsSlowRebound = s.FrontSlowRebound;
  p.RearWheelsSlowRebound = s.RearSlowRebound;
  p.RideFrontSprings = R(s.RideFrontSprings * 1.15f, 500);
  p.RideRearSprings = R(s.RideRearSprings * 1.15f, 500);
  p.RideFrontHeight = p.RideRearHeight = s.RideFrontHeight - 0.01f;
  p.FrontWheelsBrakes = s.FrontWheelsBrakes;
  p.RearWheelsBrakes = s.RearWheelsBrakes;
  p.FrontWheelsGrip = p.RearWheelsGrip = 1;
  p.FrontWheelsFriction = p.RearWheelsFriction = 10;
  p.SteerAngle = 50;
  p.SteeringSpeedSensitivity = s.SteeringSpeedSensitivity;
  p.SteeringSensitivity = s.SteeringSensitivity;
  p.SteeringTime = s.SteeringTime;
  p.SteeringReleaseTime = s.SteeringReleaseTime;
  p.SteeringLockAssistant = s.SteeringLockAssistant;
  p.SteerSpeedAssist = s.SteerSpeedAssist;
  return p;
}

reflect::Json CarDerivation::BodyParameters() const {
  const CarSpec& c = spec_;
  const Shape& shape = ShapeOf(c.Style);
  reflect::Json p = reflect::Json::object();
  p["wheels"] = false;
  const std::pair<const char*, float> numbers[] = {
      {"length", c.Length},
      {"width", c.Width},
      {"height", c.Height},
      {"wheelBase", c.WheelBase},
      {"track", c.Track},
      {"wheelRadius", c.WheelRadius},
      {"rearWheelRadius", c.RearWheelRadius},
      {"wheelWidth", R(0.12f * c.Width + 0.024f, 0.005)},
      {"clearance", c.Style == "suv" ? 0.22f : c.Style == "super" ? 0.12f : 0.16f},
      {"deck", shape.deck},
      {"cabinRear", shape.cabinRear},
      {"cabinFront", shape.cabinFront},
      {"roofRear", shape.roofRear},
      {"roofFront", shape.roofFront},
      {"noseDrop", shape.noseDrop},
  };
  for (const auto& [key, value] : numbers) p[key] = reflect::ShortestDouble(value);
  p["spoiler"] = c.Spoiler;
  p["paint"] = reflect::ToJson(c.Paint);
  return p;
}

}  // namespace velmora
