#pragma once
#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/reflect/Record.h"

namespace velmora {

class CarController;
class CarSensor;

// An AI car's avoidance decision, in the physics step: check rays look for cars ahead; a car in
// view sizes the matching action ray by the closing speed, and an action ray that hits asks for a
// swerve away from the side it hit.
class Ai_Steering_Manager : public Component {
 public:
  Ref<CarController> _CarController;
  float Speed = 0;
  Ref<CarController> otherCarController;
  bool isSteering = false;
  bool SteerToRight = false, SteerToLeft = false;
  Ref<CarSensor> Sensor_Check_Middle, Sensor_Check_Right, Sensor_Check_Right_I, Sensor_Check_Left,
      Sensor_Check_Left_I;
  Ref<CarSensor> Sensor_Action_Middle, Sensor_Action_Right, Sensor_Action_Right_I, Sensor_Action_Left,
      Sensor_Action_Left_I;
  float Sensors_Main_OffsetDistance = 0, Sensors_Right_OffsetDistance = 0, Sensors_Left_OffsetDistance = 0;
  float Sensors_Main_DistanceMultiplier = 1, Sensors_Right_DistanceMultiplier = 1, Sensors_Left_DistanceMultiplier = 1;
  float Sensors_Main_SteerDistance = 0, Sensors_Right_I_SteerDistance = 0, Sensors_Left_I_SteerDistance = 0;
  bool Sensors_Main_Checked = false, Sensors_I_RightChecked = false, Sensors_I_LeftChecked = false;
  VELMORA_FIELDS(Ai_Steering_Manager, Speed, isSteering, SteerToRight, SteerToLeft, Sensor_Check_Middle,
                 Sensor_Check_Right, Sensor_Check_Right_I, Sensor_Check_Left, Sensor_Check_Left_I,
                 Sensor_Action_Middle, Sensor_Action_Right, Sensor_Action_Right_I, Sensor_Action_Left,
                 Sensor_Action_Left_I, Sensors_Main_OffsetDistance, Sensors_Right_OffsetDistance,
                 Sensors_Left_OffsetDistance, Sensors_Main_DistanceMultiplier, Sensors_Right_DistanceMultiplier,
                 Sensors_Left_DistanceMultiplier, Sensors_Main_SteerDistance, Sensors_Right_I_SteerDistance,
                 Sensors_Left_I_SteerDistance, Sensors_Main_Checked, Sensors_I_RightChecked, Sensors_I_LeftChecked)

  void Start() override;
  void FixedUpdate() override;

  // What the action rays' hits ask for: which rays hit and the world x of the middle hit's normal.
  struct Hits {
    bool middle, right, rightI, left, leftI;
    float middleNormalX;
  };
  void Decide(const Hits& h);
  // The action ray's length for a car in view: the base and a braking-distance term of the speed
  // at which the car closes on it (a car pulling away adds nothing).
  static float ActionLength(float base, float ownKmh, float otherKmh);

 private:
  void Steering_Sensors_Manager();
  void Steering_Manager();
};

}  // namespace velmora
