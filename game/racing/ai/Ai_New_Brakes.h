#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/reflect/Record.h"
#include "game/cars/mechanics/Car_AiBrakeReports.h"

namespace velmora {

class BrakeZonesManager;
class CarController;
class CarSensor;
class Spline;
class SplineController;
class Transform;

// An AI car's throttle and brake, in the physics step: the sensor law brakes for a slower car
// straight ahead, the corner law slows the car for the next corner of the race. The car takes the
// harder of the two, so a car braking for a corner still brakes for a car ahead of it.
class Ai_New_Brakes : public Component, public Car_AiBrakeReports {
 public:
  Ref<CarController> _CarController;
  float Speed = 0;
  float Brake = 0;
  float vehicleSpeed = 0;
  float speedDifference = 0;
  float BrakeReduceFactor = 0.35f;
  bool is_Brake = false;
  bool OnHold = false;
  Ref<CarSensor> BrakeSensor_Check_Midde, BrakeSensor_Check_Right_I, BrakeSensor_Check_Left_I,
      BrakeSensor_Check_Right_II, BrakeSensor_Check_Left_II;
  Ref<CarSensor> BrakeSensor_Midde, BrakeSensor_Right_I, BrakeSensor_Left_I, BrakeSensor_Right_II,
      BrakeSensor_Left_II;
  float Sensors_Main_OffsetDistance = 0, Sensors_I_OffsetDistance = 0, Sensors_II_OffsetDistance = 0;
  float Sensors_Main_DistanceMultiplier = 1, Sensors_I_DistanceMultiplier = 1, Sensors_II_DistanceMultiplier = 1;
  float Sensors_Main_BrakeDistance = 0;
  bool Sensors_Main_Checked = false;
  bool is_BrakeAlert = false, is_CornerBrakeAlert = false, is_BrakeCurve = false;
  std::vector<Ref<::velmora::BrakeZonesManager>> BrakeZonesManagers;
  int currentWaypoint = 0;
  float maxSpeed = 0;
  float brakeAggression = 0.8f;
  float idealBrakingDistance = 50;
  float cornerSpeed = 80;
  bool BrakeZone_Manager_Active = false;
  Ref<GameObject> target;  // the next corner object
  float distanceToCorner = 0, currentSpeed = 0, desiredSpeed = 0, speedDiff = 0, smoothSpeed = 0, rawBrake = 0,
        targetBrake = 0, throttle = 0;
  float previousBrake = 0;
  bool isTightCorner = false;
  // Lateral acceleration the car takes through a corner of known radius (m/s²) and the
  // deceleration it brakes with (m/s²): they set how fast it takes a corner and how late it may
  // still brake for it.
  float CornerGrip = 5.0f;
  float BrakingDeceleration = 3.0f;
  // What the tyres hold in all, turning and braking together, and what a full brake takes off
  // (m/s²): a car behind its braking curve brakes harder, never harder than its turning leaves.
  float TyreGrip = 8.0f;
  float FullBrakeDeceleration = 9.0f;
  VELMORA_FIELDS(Ai_New_Brakes, Speed, Brake, vehicleSpeed, speedDifference, BrakeReduceFactor, is_Brake, OnHold,
                 BrakeSensor_Check_Midde, BrakeSensor_Check_Right_I, BrakeSensor_Check_Left_I,
                 BrakeSensor_Check_Right_II, BrakeSensor_Check_Left_II, BrakeSensor_Midde, BrakeSensor_Right_I,
                 BrakeSensor_Left_I, BrakeSensor_Right_II, BrakeSensor_Left_II, Sensors_Main_OffsetDistance,
                 Sensors_I_OffsetDistance, Sensors_II_OffsetDistance, Sensors_Main_DistanceMultiplier,
                 Sensors_I_DistanceMultiplier, Sensors_II_DistanceMultiplier, Sensors_Main_BrakeDistance,
                 Sensors_Main_Checked, is_BrakeAlert, is_CornerBrakeAlert, is_BrakeCurve, currentWaypoint, maxSpeed,
                 brakeAggression, idealBrakingDistance, cornerSpeed, BrakeZone_Manager_Active, distanceToCorner,
                 currentSpeed, desiredSpeed, speedDiff, smoothSpeed, rawBrake, targetBrake, throttle, previousBrake,
                 isTightCorner, CornerGrip, BrakingDeceleration, TyreGrip, FullBrakeDeceleration)

  void Start() override;
  void FixedUpdate() override;

  GameObject* BrakeZoneCorner(GameObject* trigger) const override;
  void PassCorner() override;

  // Aggression and ideal braking distance from the car's level and weight share (0..1).
  struct Setting {
    float aggression, idealDistance;
  };
  static Setting SettingFor(float carLevel, float weightShare);
  // One step of the corner law. v, corner and desired speeds in km/h.
  struct Corner {
    float minSpeed, sharpness;
    bool tight;
  };
  static float DesiredSpeed(float corner, float top, float distance, float idealDistance, float deceleration);
  static float CornerBrake(const Corner& c, float v, float desired, float aggression, float previous, float dt,
                           float* raw = nullptr, float* smooth = nullptr);
  // The speed a car takes a corner of this radius at, holding the lateral acceleration (km/h).
  static float GripSpeed(float radius, float grip);
  // The brake that takes a car over its desired speed down to the corner's speed by the corner
  // (km/h, m): the law alone brakes by the share it is over and falls further behind.
  static float CatchUpBrake(float v, float corner, float distance, float fullDeceleration);
  // The most brake the tyres leave beside a turn of this lateral acceleration (m/s²).
  static float GripLeftBrake(float turning, float grip, float fullDeceleration);
  // The throttle beside the corner law's brake: its complement, but none in a tight corner while
  // the car is over its desired speed (half throttle against the brake never slows it in time).
  static float CornerThrottle(const Corner& c, float v, float desired, float brake);
  // How far beyond its apex a tight corner holds the car at its speed, in radii: the bend runs on
  // past the apex, and full throttle there spins a powerful car.
  static constexpr float kHeldRadii = 1.2f;
  // A tight corner's bend starts about a radius before its apex, and the car is down to the
  // corner's speed there: aimed at the apex, it came into the bend far over that speed, with no
  // grip left to brake. Other corners are measured to the apex as before.
  static constexpr float kRunInRadii = 1.0f;
  static float DistanceToBend(float distance, float radius, bool tight);
  // The most throttle while the car slides at this angle from where it points to where it goes
  // (degrees): full throttle out of a slow corner stepped a powerful car's tail out.
  static float SlideThrottle(float slipDegrees);
  // A bend past a corner that is not tight has eased once the line turns less than this share of
  // the corner's curvature: until then the car keeps to the corner's speed (taking the next
  // corner's speed mid-bend put a powerful car on full throttle there, and off the road).
  static constexpr float kEasedShare = 0.5f;
  static bool BendEased(float lineCurvature, float radius);

 private:
  void Brake_BrakeZone_Setup();
  void Brake_Sensors_Manager();
  void Brake_Handler();
  void Brake_BrakeZone_Manager();
  void SkipCornersBehind();
  // The distance along the line of a corner: kept until the corner or the line moves, as the
  // search runs over the whole line.
  float CornerAlongLine(const Spline& line, const BrakeZonesManager& corner);
  bool LineIsClosed() const;
  void ApplyCarInput(float throttleValue, float brakeValue);
  bool IsTraffic() const;
  bool TrafficAtTopSpeed() const;
  float SpeedOf(const BrakeZonesManager& corner) const;
  const BrakeZonesManager* HeldCorner(float lineCurvature) const;
  const SplineController* LineController() const;
  float LineCurvature() const;
  // The lateral acceleration a line of this curvature asks of a car at this speed (m/s²).
  static float LineTurning(float lineCurvature, float kmh);

  // What the sensor law asked for this step, before the corner law.
  float sensorThrottle_ = 1, sensorBrake_ = 0;
  Ref<::velmora::BrakeZonesManager> passed_;  // the corner passed last
  struct CornerOnLine {
    const BrakeZonesManager* corner = nullptr;
    const Spline* line = nullptr;
    uint32_t cornerStamp = 0, lineStamp = 0, lineShape = 0;
    float at = 0;
  };
  CornerOnLine cornerOnLine_;
};

}  // namespace velmora
