/*
 * Works out a car's top speed, acceleration time and level from its performance record, and writes
 * the level to a score file on request. Awake gathers the air figures and asks for a computation
 * by raising a flag. Update then copies the record, derives the figures, computes the level and
 * last handles the save. The static functions take their inputs as arguments, so figures can also
 * be computed for values that are not on this car. Stat ranges come from the shared database when
 * it exists, otherwise from the constants here.
 */
#include "game/cars/profiles/Car_Profile.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Assets.h"
#include "engine/io/Files.h"
#include "engine/io/SaveFile.h"
#include "game/cars/physics/CarAeroDynamics.h"
#include "game/cars/profiles/Approximately.h"
#include "game/cars/profiles/DriftingCar_PerformanceData.h"
#include "game/cars/profiles/NewStockPerformanceData.h"
#include "game/cars/session/CarBuildsShop.h"
#include "game/shell/saves/Paths_Master.h"
#include "game/shell/saves/SharedDatabaseProfiles_Master.h"

namespace velmora {

VELMORA_COMPONENT(Car_Profile);

namespace {

// The stat ranges before the shared database has set its own.
constexpr int kMinHP = 50, kMaxHP = 1000, kMinTorque = 75, kMaxTorque = 1250;
// These are times, so the best is the smaller number and serves as the lower bound of the clamp.
constexpr float kBestAcceleration = 1.75f, kWorstAcceleration = 25.0f;

}  // namespace

void Car_Profile::Awake() {
  accelerationSpeed_Factor_Kmh = 100;
  // Without this component the three air figures keep the values they already had.
  if (const auto* aero = gameObject()->GetComponent<CarAeroDynamics>()) {
    rhoAir = aero->airDensity;
    Cd = aero->drag;
    frontalArea = aero->area;
  }
  Crr = 0.012f;
  // 100 km/h in metres per second: 100 / 3.6 = 27.78.
  KM_SpeedFactor = 27.78f;
  AiCars_ScoreFilesPath = ScoreFilesFolder(CarBrand, CarName);
  // Without the builds screen (on the map) the figures are computed at once too: a top speed left
  // at 0 would count every moment on the ground as a top-speed feat.
  if (isPlayer) {
    const CarBuildsShop* builds = CarBuildsShop::current.get();
    if (!builds || !builds->CarBuildsStage) Compute_MechanicalData_Now = true;
    else Invoke(3.0f, [this] { Compute_MechanicalData_Now = true; });
  }
  if (isAi) Compute_MechanicalData_Now = true;
}

// Figures come first, so a save asked for in the same frame as a computation writes the new level.
void Car_Profile::Update() {
  FiguresStep();
  ScoreFileStep();
}

std::string Car_Profile::ScoreFilesFolder(const std::string& brand, const std::string& name) {
  return Assets::Root() + "/Cars/OtherCars/Original-Ai/" + brand + "/" + name + "/";
}

std::string Car_Profile::LabelOf(const GameObject* car) {
  const Car_Profile* p = car ? car->GetComponent<Car_Profile>() : nullptr;
  if (p && !p->CarName.empty()) return p->CarBrand + "/" + p->CarName;
  return car ? car->name : std::string("a car");
}

// Works for any record type with these field names, which lets the stock and drift records share
// it.
template <class Record>
void Car_Profile::CopyRecord(const Record& r) {
  HP2Watts = r.HorsePower * 745;
  // AWDSplit acts as the share of power that reaches the wheels: 400 hp is 298000 W, and a split
  // of 0.9 leaves 268200 W.
  WheelsPower = r.AWDSplit * HP2Watts;
  massKg = r.CarWeight;
  massKg_HP = r.CarWeight > 0 ? r.HorsePower / r.CarWeight : 0;
  wheelRadius = r.RearWheelsRadius;
  GearRatios = r.GearRatios;
  GearsCount = static_cast<int>(GearRatios.size());
  // First gear is entry 1, as in the gearbox, where entry 0 is reverse. GearsCount counts that
  // entry as well.
  firstGearRatio = GearRatios.size() > 1 ? GearRatios[1] : 0;
  lastGearRatio = GearRatios.empty() ? 0 : GearRatios.back();
  finalGearRatio = r.FinalDriveRatio;
  drivetrainEfficiency = r.AWDSplit;
  drivetrainEfficiencyMultiplier = r.AWDSplitMultiplier;
  engineRpm = r.PowerRPM;
  redlineRpm = r.RPM;
  engineTorqueNm = r.Torque;
  enginePowerHp = r.HorsePower;
}

void Car_Profile::FiguresStep() {
  if (Compute_MechanicalData_Now) ComputeFigures();
  if (Compute_Score_Now) {
    // The score runs from 0 to 100, so the level is a whole number from 0 to 1000.
    CarLevel = std::trunc(10 * Get_Engine_Score(enginePowerHp, engineTorqueNm, massKg, 100));
    Compute_Score_Now = false;
  }
}

// The drift record is copied after the stock one and wins when both are enabled. With neither
// enabled, the figures come from the values already held. Raising Compute_Score_Now lets
// FiguresStep compute the level right after this returns.
void Car_Profile::ComputeFigures() {
  auto* stock = gameObject()->GetComponent<NewStockPerformanceData>();
  if (stock && stock->enabled()) CopyRecord(stock->stockPerformanceProfile);
  auto* drift = gameObject()->GetComponent<DriftingCar_PerformanceData>();
  if (drift && drift->enabled()) CopyRecord(drift->driftPerformanceProfile);
  ComputeTopSpeed();
  ComputeAcceleration();
  Compute_MechanicalData_Now = false;
  Compute_Score_Now = true;
}

void Car_Profile::ComputeTopSpeed() {
  Power_Value = 2 * WheelsPower / 0.8085f;
  CubeOfRoot_Value = std::cbrt(std::max(Power_Value, 0.0f));
  // TopSpeed reads only power and split, so torque and weight are passed as 0.
  CarTopSpeed = TopSpeed({enginePowerHp, 0, 0, drivetrainEfficiency}, DeservedTopSpeed);
}

void Car_Profile::ComputeAcceleration() {
  const Drivetrain d{enginePowerHp,  engineTorqueNm, massKg,         drivetrainEfficiency, drivetrainEfficiencyMultiplier,
                     firstGearRatio, finalGearRatio, wheelRadius};
  acceleration = AccelerationAt100(d, {rhoAir, Cd, frontalArea, Crr});
  CarAcceleration_meter = acceleration;
  CarAcceleration = AccelerationTime(acceleration, massKg_HP, KM_SpeedFactor);
}

// The speed grows with the cube root of wheel power, so eight times the power only doubles it. 400
// hp with a split and factor of 1 gives 596000 / 0.8085, about 737168, whose cube root is about
// 90.3 m/s, or 325 km/h. The divisor is fixed, so the car's own air figures do not change the
// result.
float Car_Profile::TopSpeed(const Drivetrain& d, float deservedTopSpeed) {
  const float wheels = d.awdSplit * (d.horsePower * 745);
  const float power = 2 * wheels / 0.8085f;
  return std::trunc(deservedTopSpeed * std::cbrt(std::max(power, 0.0f)) * 3.6f);
}

// Takes the smaller of what first gear and the engine's power can deliver at 100 km/h, less air
// and rolling resistance, divided by weight. The result is negative when resistance wins;
// AccelerationTime handles that.
float Car_Profile::AccelerationAt100(const Drivetrain& d, const Resistance& air) {
  const float v = 100 / 3.6f;
  // A record without a wheel radius pulls with no gear force rather than an infinite one.
  const float gearForce =
      d.wheelRadius > 0 ? d.awdSplitMultiplier * d.awdSplit * d.torque * d.firstGear * d.finalDrive / d.wheelRadius : 0;
  const float powerForce = d.horsePower * 745.7f * d.awdSplit / std::max(v, 0.5f);
  const float resistance = 0.5f * air.rhoAir * air.Cd * air.frontalArea * v * v + air.Crr * d.weight * 9.81f;
  return d.weight > 0 ? (std::min(gearForce, powerForce) - resistance) / d.weight : 0;
}

float Car_Profile::AccelerationTime(float a, float hpPerKg, float speedFactor) {
  const SharedDatabaseProfiles_Master* ranges = SharedDatabaseProfiles_Master::instance_SDPM.get();
  const float best = ranges ? ranges->BestAcceleration : kBestAcceleration;
  const float worst = ranges ? ranges->WorstAcceleration : kWorstAcceleration;
  // Scaling by ten before rounding keeps one decimal: acceleration 5 and 0.2 hp per kg give 55.56
  // * 0.75 = 41.67, rounded to 42, so 4.2 seconds.
  const float t = std::nearbyint(10 * speedFactor / a * (1 - 1.25f * hpPerKg)) / 10;
  // Catches zero, negative and NaN acceleration, which would otherwise give an infinite or
  // meaningless time.
  if (!(a > 0) || !std::isfinite(t)) return worst;
  return std::clamp(t, best, worst);
}

// Brings power, torque and both per-tonne ratios to 0..1, raises each to its own power, adds them
// by weight and scales the sum. scaleOut must not be negative, as it is the clamp's upper bound.
float Car_Profile::Get_Engine_Score(float hp, float torqueNm, float weightKg, float scaleOut) {
  const SharedDatabaseProfiles_Master* ranges = SharedDatabaseProfiles_Master::instance_SDPM.get();
  const float h = LogNorm(hp, static_cast<float>(ranges ? ranges->MinHP : kMinHP),
                          static_cast<float>(ranges ? ranges->MaxHP : kMaxHP), OFFSET);
  const float t = LogNorm(torqueNm, static_cast<float>(ranges ? ranges->MinTorque : kMinTorque),
                          static_cast<float>(ranges ? ranges->MaxTorque : kMaxTorque), OFFSET);
  const float w = weightKg / 1000;
  // A car without a weight scores on power and torque alone.
  const float p = w > 0 ? LogNorm(hp / w, P2W_MIN, P2W_MAX, OFFSET) : 0;
  const float q = w > 0 ? LogNorm(torqueNm / w, T2W_MIN, T2W_MAX, OFFSET) : 0;
  const float score = (std::pow(h, HP_POWER) * HP_WEIGHT + std::pow(t, TQ_POWER) * TQ_WEIGHT +
                       std::pow(p, P2W_POWER) * P2W_WEIGHT + std::pow(q, T2W_POWER) * T2W_WEIGHT) *
                      scaleOut;
  return std::clamp(score, 0.0f, scaleOut);
}

// Places a value between the bounds by ratio rather than by difference: with bounds 50 and 1000
// and no offset, 224 lands at about 0.5. Values below the minimum give 0, those above the maximum
// 1.
float Car_Profile::LogNorm(float value, float minv, float maxv, float offset) {
  const float v = std::max(value, minv);
  const float l = std::log(maxv + offset) - std::log(minv + offset);
  // Equal bounds leave no range to divide by, so the value either reaches the maximum or scores
  // nothing.
  if (ApproximatelyZero(l)) return v >= maxv ? 1.0f : 0.0f;
  return std::clamp((std::log(v + offset) - std::log(minv + offset)) / l, 0.0f, 1.0f);
}

void Car_Profile::ScoreFileStep() {
  if (!Save_Score_Now) return;
  // Lowered before anything can fail, so a failed save logs once instead of every frame.
  Save_Score_Now = false;
  AiCarName = gameObject()->name;
  // Checked before any folder is created, because these names become parts of the file's path.
  if (!SafePath::IsSafeName(CarBrand) || !SafePath::IsSafeName(CarName) || !SafePath::IsSafeName(AiCarName)) {
    Log::Error("Car_Profile: no score file for \"", CarBrand, "/", CarName, "/", AiCarName,
               "\": a name is empty or holds a path");
    return;
  }
  Files::CreateDirectories(AiCars_ScoreFilesPath);
  if (!SaveFile::Write(Paths_Master::FileIn(AiCars_ScoreFilesPath, AiCarName), AiCarsScorProfile_Database{CarLevel}))
    Log::Error("Car_Profile: cannot write the score file of ", LabelOf(gameObject()));
}

// The base path must end in a slash, as the fallback does, because the brand is appended directly.
std::string Car_Profile::ComponentsPath() const {
  const Paths_Master* paths = Paths_Master::instance.get();
  const std::string cars = paths && !paths->inGame_Cars_Database_Path.empty() ? paths->inGame_Cars_Database_Path
                                                                               : std::string("Cars/PlayerCars/");
  return cars + CarBrand + "/" + CarName + " Components/";
}

}  // namespace velmora
