#include "game/racing/ai/Ai_New_Brakes.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/spline/Spline.h"
#include "engine/spline/SplineController.h"
#include "game/cars/physics/CarController.h"
#include "game/cars/profiles/Car_Profile.h"
#include "game/cars/profiles/NewStockPerformanceData.h"
#include "game/racing/ai/Ai_AutoDrive_I.h"
#include "game/racing/ai/Ai_Profile.h"
#include "game/racing/ai/CarSensor.h"
#include "game/racing/flow/RacingSetupManager.h"
#include "game/racing/template/BrakeZone.h"
#include "game/racing/template/BrakeZonesManager.h"
#include "game/shell/saves/SharedDatabaseProfiles_Master.h"

namespace velmora {

VELMORA_COMPONENT(Ai_New_Brakes);

namespace {
constexpr float kClosingKmh = 25;   // the sensor law measures a car ahead closing faster than this
constexpr float kStepKmh = 10;      // below it the sensor law only lifts the throttle
constexpr float kFloorKmh = 25;     // the corner law never asks for less
constexpr float kMinWeight = 1350, kMaxWeight = 3250;
// A corner counts as passed once the controller runs this far beyond it, past its own lead.
constexpr float kPassedMargin = 10;
// A slide takes the throttle away from this angle on, all of it this much further (degrees).
constexpr float kSlideFrom = 4, kSlideSpan = 6;

float Clamp01(float x) { return std::isfinite(x) ? std::clamp(x, 0.0f, 1.0f) : 0.0f; }
float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
}  // namespace

Ai_New_Brakes::Setting Ai_New_Brakes::SettingFor(float carLevel, float weightShare) {
  const float t = Clamp01((carLevel - 100) / 900);
  const float w = Clamp01(weightShare);
  return {Lerp(1.2f, 0.5f, Clamp01(std::pow(0.5f * t + 0.5f * w, 1.5f))), Lerp(75, 475, Clamp01(std::pow(t, 1.25f)))};
}

float Ai_New_Brakes::GripSpeed(float radius, float grip) {
  if (!(radius > 0) || !(grip > 0)) return 0;
  return 3.6f * std::sqrt(grip * radius);
}

// The linear rise from the corner speed to the top speed over the ideal distance, held to what
// the car can still brake away on the way to the corner: the rise alone asks a fast car for more
// deceleration than it has.
float Ai_New_Brakes::DesiredSpeed(float corner, float top, float distance, float idealDistance, float deceleration) {
  top = std::max(top, corner);
  const float share = idealDistance > 0 ? Clamp01(distance / idealDistance) : 1.0f;
  float desired = std::clamp(corner + (top - corner) * share, corner, top);
  if (deceleration > 0) {
    const float c = corner / 3.6f;
    desired = std::min(desired, std::max(corner, 3.6f * std::sqrt(c * c + 2 * deceleration * std::max(distance, 0.0f))));
  }
  return desired;
}

float Ai_New_Brakes::CornerBrake(const Corner& c, float v, float desired, float aggression, float previous, float dt,
                                 float* raw, float* smooth) {
  const float s = std::max(desired, kFloorKmh);
  const float diff = std::max(v - s, 0.0f);
  auto release = [&] { return Lerp(previous, 0, dt * 6); };
  // A tight corner brakes by how far the car is over the corner's speed, from where it must start
  // braking (at a standstill there is nothing to brake).
  if (c.tight) {
    if (!(v > c.minSpeed)) return 0;
    return diff > 0 ? Clamp01(aggression * (v - c.minSpeed) / v) : release();
  }
  if (!(diff > 0)) return release();
  const float h = c.sharpness;
  const float b = std::pow(Clamp01(diff / s), 1.2f);
  const float b2 = Clamp01(b * Lerp(1, 1.4f, std::pow(std::max(h, 0.0f), 1.2f)));
  const float r = std::min(Lerp(1, 1.25f, std::pow(std::max(h, 0.0f), 1.5f)) * Lerp(0.1f, aggression, b2),
                           Lerp(1, 0.65f, (h - 0.7f) / 9.3f));
  const float k = 4 + 4 * b2;
  if (raw) *raw = r;
  if (smooth) *smooth = k;
  return Lerp(previous, r, dt * k);
}

float Ai_New_Brakes::CatchUpBrake(float v, float corner, float distance, float fullDeceleration) {
  if (!(v > corner) || !(fullDeceleration > 0)) return 0;
  const float a = v / 3.6f, c = corner / 3.6f;
  return Clamp01((a * a - c * c) / (2 * std::max(distance, 1.0f)) / fullDeceleration);
}

float Ai_New_Brakes::GripLeftBrake(float turning, float grip, float fullDeceleration) {
  if (!(fullDeceleration > 0)) return 1;
  return Clamp01(std::sqrt(std::max(grip * grip - turning * turning, 0.0f)) / fullDeceleration);
}

float Ai_New_Brakes::DistanceToBend(float distance, float radius, bool tight) {
  return tight && radius > 0 ? std::max(distance - kRunInRadii * radius, 0.0f) : distance;
}

float Ai_New_Brakes::SlideThrottle(float slipDegrees) {
  if (!std::isfinite(slipDegrees)) return 1;
  return Clamp01(1 - (std::fabs(slipDegrees) - kSlideFrom) / kSlideSpan);
}

float Ai_New_Brakes::CornerThrottle(const Corner& c, float v, float desired, float brake) {
  return c.tight && v > std::max(desired, kFloorKmh) ? 0.0f : Clamp01(1 - brake);
}

void Ai_New_Brakes::Start() {
  BrakeReduceFactor = 0.35f;
  _CarController = gameObject()->GetComponentInParent<CarController>();
  Brake_BrakeZone_Setup();
}

void Ai_New_Brakes::Brake_BrakeZone_Setup() {
  const auto* profile = gameObject()->GetComponentInParent<Car_Profile>();
  const auto* stock = gameObject()->GetComponentInParent<NewStockPerformanceData>();
  if (profile) maxSpeed = profile->CarTopSpeed;
  float lo = kMinWeight, hi = kMaxWeight;
  if (const auto* tables = SharedDatabaseProfiles_Master::instance_SDPM.get(); tables && tables->MaxWeight > tables->MinWeight) {
    lo = static_cast<float>(tables->MinWeight);
    hi = static_cast<float>(tables->MaxWeight);
  }
  const float weight = stock ? stock->stockPerformanceProfile.Weight : lo;
  const Setting s = SettingFor(profile ? profile->CarLevel : 0, (weight - lo) / (hi - lo));
  brakeAggression = s.aggression;
  idealBrakingDistance = s.idealDistance;
  Invoke(0.35f, [this] {
    RacingSetupManager* race = RacingSetupManager::instance.get();
    if (!race) return;
    BrakeZonesManagers = race->BrakeZonesManager;
    BrakeZone_Manager_Active = true;
  });
}

void Ai_New_Brakes::FixedUpdate() {
  if (!_CarController) return;
  Brake_Sensors_Manager();
  Brake_Handler();
  Brake_BrakeZone_Manager();
}

// Above a crawl a sliding car gets only the throttle its slide leaves, whichever law asked.
void Ai_New_Brakes::ApplyCarInput(float throttleValue, float brakeValue) {
  if (_CarController->Speed > kStepKmh)
    throttleValue = std::min(throttleValue, SlideThrottle(glm::degrees(_CarController->SlipAngle())));
  _CarController->SetAiPedals(throttleValue, brakeValue);
}

bool Ai_New_Brakes::IsTraffic() const {
  const auto* root = gameObject()->GetComponentInParent<Ai_Profile>();
  return root && root->isTraffic;
}

bool Ai_New_Brakes::TrafficAtTopSpeed() const {
  const auto* root = gameObject()->GetComponentInParent<Ai_Profile>();
  return root && root->isTopSpeed;
}

void Ai_New_Brakes::Brake_Sensors_Manager() {
  Speed = static_cast<float>(_CarController->Speed);
  Brake = _CarController->_BrakeAxis;
  const float k = (Speed / 10) * (Speed / 10);
  auto size = &CarSensor::Size;
  size(BrakeSensor_Check_Midde, Sensors_Main_OffsetDistance + k / Sensors_Main_DistanceMultiplier);
  // The law reads only the middle pair.
  auto unread = &CarSensor::SizeUnread;
  unread(BrakeSensor_Check_Right_I, Sensors_I_OffsetDistance + k / Sensors_I_DistanceMultiplier);
  unread(BrakeSensor_Check_Left_I, Sensors_I_OffsetDistance + k / Sensors_I_DistanceMultiplier);
  unread(BrakeSensor_Check_Right_II, Sensors_II_OffsetDistance + k / Sensors_II_DistanceMultiplier);
  unread(BrakeSensor_Check_Left_II, Sensors_II_OffsetDistance + k / Sensors_II_DistanceMultiplier);
  const CarSensor* check = BrakeSensor_Check_Midde.get();
  CarController* ahead = check ? check->SeenCar() : nullptr;
  if (!ahead) {
    size(BrakeSensor_Midde, 0);
    Sensors_Main_Checked = false;
    return;
  }
  if (Sensors_Main_Checked) return;
  vehicleSpeed = static_cast<float>(ahead->Speed);
  speedDifference = Speed - vehicleSpeed;
  if (speedDifference > kClosingKmh) {
    Sensors_Main_BrakeDistance = speedDifference * speedDifference / 200 + Sensors_Main_OffsetDistance;
    size(BrakeSensor_Midde, Sensors_Main_BrakeDistance);
    Sensors_Main_Checked = true;
  }
}

// The law keeps its own throttle and brake, so that the corner law's harder brake of one step
// does not stand as this law's in the next.
void Ai_New_Brakes::Brake_Handler() {
  CarController* hub = _CarController.get();
  const CarSensor* action = BrakeSensor_Midde.get();
  if (action && action->IsCollided) {
    is_Brake = true;
    if (!OnHold) {
      if (sensorThrottle_ > 0) sensorThrottle_ = 0;
      if (hub->Speed > kStepKmh) sensorBrake_ = sensorBrake_ < 1 ? sensorBrake_ + BrakeReduceFactor : 0;
      OnHold = true;
      Invoke(0.65f, [this] { OnHold = false; });
    }
    ApplyCarInput(sensorThrottle_, sensorBrake_);
    return;
  }
  is_Brake = false;
  OnHold = false;
  if (IsTraffic() && TrafficAtTopSpeed()) {
    sensorThrottle_ = hub->_ThrottleAxis;
    sensorBrake_ = hub->_BrakeAxis;
    return;
  }
  sensorThrottle_ = 1;
  sensorBrake_ = 0;
  ApplyCarInput(1, 0);
}

// What moves the car's driver along its race line; null without a driver or line.
const SplineController* Ai_New_Brakes::LineController() const {
  const auto* driver = gameObject()->GetComponent<Ai_AutoDrive_I>();
  return driver ? driver->splineController.get() : nullptr;
}

bool Ai_New_Brakes::LineIsClosed() const {
  const SplineController* controller = LineController();
  const Spline* line = controller ? controller->spline.get() : nullptr;
  return line && line->isClosed();
}

GameObject* Ai_New_Brakes::BrakeZoneCorner(GameObject* trigger) const {
  if (!trigger || !trigger->GetComponent<BrakeZone>()) return nullptr;
  Transform* parent = trigger->transform()->parent();
  return parent ? parent->gameObject() : nullptr;
}

// The corners of a circuit come round again each lap.
void Ai_New_Brakes::PassCorner() {
  if (currentWaypoint >= 0 && currentWaypoint < static_cast<int>(BrakeZonesManagers.size()))
    passed_ = BrakeZonesManagers[static_cast<size_t>(currentWaypoint)];
  ++currentWaypoint;
  const int n = static_cast<int>(BrakeZonesManagers.size());
  if (n > 0 && currentWaypoint >= n && LineIsClosed()) currentWaypoint = 0;
}

// A corner whose brake zone the car went round is behind it all the same: without this the car
// would go on aiming at it and never brake for the corners after it.
void Ai_New_Brakes::SkipCornersBehind() {
  const auto* driver = gameObject()->GetComponent<Ai_AutoDrive_I>();
  const SplineController* controller = driver ? driver->splineController.get() : nullptr;
  const Spline* line = controller ? controller->spline.get() : nullptr;
  if (!line) return;
  const int n = static_cast<int>(BrakeZonesManagers.size());
  const float length = line->length();
  for (int tries = 0; tries < n && currentWaypoint >= 0 && currentWaypoint < n; ++tries) {
    const BrakeZonesManager* corner = BrakeZonesManagers[static_cast<size_t>(currentWaypoint)].get();
    if (!corner) return;
    float ahead = CornerAlongLine(*line, *corner) - controller->position;
    if (line->isClosed() && length > 0) ahead = std::remainder(ahead, length);
    if (ahead >= -(driver->DistanceFactor + kPassedMargin)) return;
    PassCorner();
  }
}

float Ai_New_Brakes::CornerAlongLine(const Spline& line, const BrakeZonesManager& corner) {
  CornerOnLine& c = cornerOnLine_;
  const uint32_t cornerStamp = corner.transform()->changeStamp(), lineStamp = line.transform()->changeStamp();
  if (c.corner != &corner || c.line != &line || c.cornerStamp != cornerStamp || c.lineStamp != lineStamp ||
      c.lineShape != line.shapeStamp())
    c = {&corner, &line, cornerStamp, lineStamp, line.shapeStamp(), line.NearestDistance(corner.transform()->position())};
  return c.at;
}

// A corner of known radius is taken at what the car's grip allows.
float Ai_New_Brakes::SpeedOf(const BrakeZonesManager& corner) const {
  const float grip = GripSpeed(corner.Radius, CornerGrip);
  return grip > 0 ? grip : corner.MinSpeed;
}

bool Ai_New_Brakes::BendEased(float lineCurvature, float radius) {
  return !(radius > 0) || !(lineCurvature * radius >= kEasedShare);
}

const BrakeZonesManager* Ai_New_Brakes::HeldCorner(float lineCurvature) const {
  const BrakeZonesManager* corner = passed_.get();
  if (!corner || !(corner->Radius > 0)) return nullptr;
  if (!corner->isTightCorner) return BendEased(lineCurvature, corner->Radius) ? nullptr : corner;
  const float past = glm::distance(transform()->position(), corner->transform()->position());
  return past < corner->Radius * kHeldRadii ? corner : nullptr;
}

// The race line's curvature here, from its turn over 30 m (1/m).
float Ai_New_Brakes::LineCurvature() const {
  constexpr float kSpan = 15;
  const SplineController* controller = LineController();
  const Spline* line = controller ? controller->spline.get() : nullptr;
  if (!line) return 0;
  const glm::vec3 a = line->Tangent(controller->position - kSpan), b = line->Tangent(controller->position + kSpan);
  if (!(glm::length(a) > 0) || !(glm::length(b) > 0)) return 0;
  return std::acos(std::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.0f, 1.0f)) / (2 * kSpan);
}

float Ai_New_Brakes::LineTurning(float lineCurvature, float kmh) {
  const float v = kmh / 3.6f;
  return lineCurvature * v * v;
}

void Ai_New_Brakes::Brake_BrakeZone_Manager() {
  const int n = static_cast<int>(BrakeZonesManagers.size());
  if (!BrakeZone_Manager_Active || n == 0) return;
  SkipCornersBehind();
  if (currentWaypoint < 0 || currentWaypoint >= n) return;
  float brake = targetBrake, lift = Clamp01(1 - brake);
  if (const BrakeZonesManager* corner = BrakeZonesManagers[static_cast<size_t>(currentWaypoint)].get()) {
    target = corner->gameObject();
    distanceToCorner = glm::distance(transform()->position(), corner->transform()->position());
    cornerSpeed = SpeedOf(*corner);
    currentSpeed = static_cast<float>(_CarController->Speed);
    const float toBend = DistanceToBend(distanceToCorner, corner->Radius, corner->isTightCorner);
    desiredSpeed = DesiredSpeed(cornerSpeed, maxSpeed, toBend, idealBrakingDistance, BrakingDeceleration);
    isTightCorner = corner->isTightCorner;
    const float curvature = LineCurvature();
    // Out of a corner the car keeps to its speed until it is through the bend.
    if (const BrakeZonesManager* held = HeldCorner(curvature); held && SpeedOf(*held) < desiredSpeed) {
      cornerSpeed = desiredSpeed = SpeedOf(*held);
      if (held->isTightCorner) isTightCorner = true;
    }
    speedDiff = std::max(currentSpeed - std::max(desiredSpeed, kFloorKmh), 0.0f);
    const Corner law{cornerSpeed, corner->Sharpness, isTightCorner};
    brake = CornerBrake(law, currentSpeed, desiredSpeed, brakeAggression, previousBrake, Time::fixedDeltaTime(),
                        &rawBrake, &smoothSpeed);
    if (!isTightCorner && currentSpeed > desiredSpeed)
      brake = std::max(brake, CatchUpBrake(currentSpeed, cornerSpeed, toBend, FullBrakeDeceleration));
    // The throttle stays off as far as the brake wanted: a brake held back in a bend is no reason
    // to accelerate through it.
    lift = CornerThrottle(law, currentSpeed, desiredSpeed, brake);
    brake = std::min(brake, GripLeftBrake(LineTurning(curvature, currentSpeed), TyreGrip, FullBrakeDeceleration));
    targetBrake = brake;
  }
  previousBrake = brake;
  throttle = lift;
  ApplyCarInput(std::min(throttle, sensorThrottle_), std::max(brake, sensorBrake_));
}

}  // namespace velmora
