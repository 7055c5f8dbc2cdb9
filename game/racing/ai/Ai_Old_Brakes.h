#pragma once
#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/reflect/Record.h"

namespace velmora {

class CarController;
class CarSensor;
class Collider;

// The earliest braking, every frame: check rays size their action rays by what they see, and
// while an action ray hits (or the car is over a brake zone's speed) the throttle eases off and
// the brake comes on in small steps every quarter second; free, the throttle ramps back up.
class Ai_Old_Brakes : public Component {
 public:
  Ref<CarController> carController;
  int Speed = 0;
  Ref<CarSensor> AutoDriveSensor_Check_Midde, AutoDriveSensor_Check_Right_I, AutoDriveSensor_Check_Left_I,
      AutoDriveSensor_Check_Right_II, AutoDriveSensor_Check_Left_II;
  Ref<CarSensor> AutoDriveSensor_Midde, AutoDriveSensor_Right_I, AutoDriveSensor_Left_I, AutoDriveSensor_Right_II,
      AutoDriveSensor_Left_II;
  float Sensors_Main_Distance = 0, Sensors_I_Distance = 0, Sensors_II_Distance = 0;
  float Sensors_Main_DistanceFactor = 10, Sensors_I_DistanceFactor = 10, Sensors_II_DistanceFactor = 10;
  float Sensors_Main_DistanceMultiplier = 1, Sensors_I_DistanceMultiplier = 1, Sensors_II_DistanceMultiplier = 1;
  bool is_Brake = false, OnHold = false, is_BrakeZone = false, is_BrakeZoneActive = false;
  float minSpeed = 0;
  VELMORA_FIELDS(Ai_Old_Brakes, Speed, AutoDriveSensor_Check_Midde, AutoDriveSensor_Check_Right_I,
                 AutoDriveSensor_Check_Left_I, AutoDriveSensor_Check_Right_II, AutoDriveSensor_Check_Left_II,
                 AutoDriveSensor_Midde, AutoDriveSensor_Right_I, AutoDriveSensor_Left_I, AutoDriveSensor_Right_II,
                 AutoDriveSensor_Left_II, Sensors_Main_Distance, Sensors_I_Distance, Sensors_II_Distance,
                 Sensors_Main_DistanceFactor, Sensors_I_DistanceFactor, Sensors_II_DistanceFactor,
                 Sensors_Main_DistanceMultiplier, Sensors_I_DistanceMultiplier, Sensors_II_DistanceMultiplier,
                 is_Brake, OnHold, is_BrakeZone, is_BrakeZoneActive, minSpeed)

  void Start() override;
  void Update() override;
  void OnTriggerEnter(Collider* other) override;
  void OnTriggerExit(Collider* other) override;

 private:
  void Sensors();
  void Handler();
};

}  // namespace velmora
