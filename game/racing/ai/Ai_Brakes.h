#pragma once
#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/reflect/Record.h"

namespace velmora {

class CarController;
class CarSensor;
class Collider;

// The older driver's braking, every frame: five pairs of rays measure what lies ahead by its
// obstacle marker (a car: the gap its speed difference needs; scenery: the car's own stopping
// length), and the car brakes hard while a measured ray hits, in a brake zone above the zone's
// speed or on its driver's alert.
class Ai_Brakes : public Component {
 public:
  Ref<CarController> carController;
  int Speed = 0;
  float BrakeAxis = 0;
  Ref<CarController> otherCarController;
  float SafeDistance = 3.5f;
  float otherSpeedOffset = 5;
  float BrakeZoneSpeedOffset = 5;
  float BrakeReduceFactor = 45;
  bool is_Brake = false, is_BrakeAlert = false, OnHold = false;
  Ref<CarSensor> BrakeSensor_Check_Midde, BrakeSensor_Check_Right_I, BrakeSensor_Check_Right_II,
      BrakeSensor_Check_Left_I, BrakeSensor_Check_Left_II;
  Ref<CarSensor> BrakeSensor_Midde, BrakeSensor_Right_I, BrakeSensor_Right_II, BrakeSensor_Left_I,
      BrakeSensor_Left_II;
  float Sensors_Main_OffsetDistance = 0, Sensors_I_OffsetDistance = 0, Sensors_II_OffsetDistance = 0;
  float Sensors_Main_DistanceMultiplier = 1, Sensors_I_DistanceMultiplier = 1, Sensors_II_DistanceMultiplier = 1;
  float Sensors_Main_BrakeDistance = 0, Sensors_Right_I_BrakeDistance = 0, Sensors_Right_II_BrakeDistance = 0,
        Sensors_Left_I_BrakeDistance = 0, Sensors_Left_II_BrakeDistance = 0;
  bool Sensors_Main_Checked = false, Sensors_I_RightChecked = false, Sensors_II_RightChecked = false,
       Sensors_I_LeftChecked = false, Sensors_II_LeftChecked = false;
  bool is_BrakeToStatic = false, is_BrakeZone = false, is_BrakeZoneActive = false;
  float minSpeed = 0;
  VELMORA_FIELDS(Ai_Brakes, Speed, BrakeAxis, SafeDistance, otherSpeedOffset, BrakeZoneSpeedOffset, BrakeReduceFactor,
                 is_Brake, is_BrakeAlert, OnHold, BrakeSensor_Check_Midde, BrakeSensor_Check_Right_I,
                 BrakeSensor_Check_Right_II, BrakeSensor_Check_Left_I, BrakeSensor_Check_Left_II, BrakeSensor_Midde,
                 BrakeSensor_Right_I, BrakeSensor_Right_II, BrakeSensor_Left_I, BrakeSensor_Left_II,
                 Sensors_Main_OffsetDistance, Sensors_I_OffsetDistance, Sensors_II_OffsetDistance,
                 Sensors_Main_DistanceMultiplier, Sensors_I_DistanceMultiplier, Sensors_II_DistanceMultiplier,
                 Sensors_Main_BrakeDistance, Sensors_Right_I_BrakeDistance, Sensors_Right_II_BrakeDistance,
                 Sensors_Left_I_BrakeDistance, Sensors_Left_II_BrakeDistance, Sensors_Main_Checked,
                 Sensors_I_RightChecked, Sensors_II_RightChecked, Sensors_I_LeftChecked, Sensors_II_LeftChecked,
                 is_BrakeToStatic, is_BrakeZone, is_BrakeZoneActive, minSpeed)

  void Start() override;
  void Update() override;
  void OnTriggerEnter(Collider* other) override;
  void OnTriggerStay(Collider* other) override;
  void OnTriggerExit(Collider* other) override;

  // One brake step: the throttle down and the brake up by factor, each held to 0..1.
  static void BrakeStep(float& throttle, float& brake, float factor);

 private:
  void Sensors();
  void Handler();
  void Deactivate_Brake(float seconds);
  void InZone(Collider* other);

  // A release started while the car was free is void once it brakes again.
  int brakeGeneration_ = 0;
  bool sceneryAhead_[5] = {};
};

}  // namespace velmora
