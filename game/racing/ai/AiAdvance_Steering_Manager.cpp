/*
 * Turns the hits of a car's ray sensors into right, left or neither, which
 * AiAdvance_Steering_Handler reads from the same object. Update runs its steps in a fixed order,
 * and they hand data on through member fields. Speed and the direction flags are refreshed at the
 * end of a frame, so sizing, activation and the decision use the values of the frame before, while
 * the side flags are fresh. Start looks up the CarController; without one, Speed keeps its value
 * and no axis is reset.
 */
#include "game/racing/ai/AiAdvance_Steering_Manager.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "game/cars/physics/CarController.h"
#include "game/racing/ai/CarSensor.h"

namespace velmora {

VELMORA_COMPONENT(AiAdvance_Steering_Manager);

namespace {
constexpr float kRearm = 0.35f, kIdle = 0.05f;
}  // namespace

// The integer division makes the length grow in steps of 10 km/h: at 87, tenths is 8, so base 5
// and divisor 10 give 5 + 64 / 10 = 11.4, the same as at 80. The divisor must not be zero.
float AiAdvance_Steering_Manager::CheckLength(int speed, float base, float divisor) {
  const int tenths = speed / 10;
  return base + static_cast<float>(tenths * tenths) / divisor;
}

void AiAdvance_Steering_Manager::Start() { CarController = gameObject()->GetComponent<::velmora::CarController>(); }

void AiAdvance_Steering_Manager::Update() {
  SizeRays();
  SideFlags();
  Activation();
  SteerManager();
  HitFlags();
  if (const ::velmora::CarController* hub = CarController.get()) Speed = hub->Speed;
}

// Both critical checks are sized, and an obstacle seen at an angle-wide check is measured with
// that group's own divisor: each group's settings size its own rays.
void AiAdvance_Steering_Manager::SizeRays() {
  using Reach = CarSensor::Reach;
  const Reach front{Sensors_Main_Distance, Sensors_Main_DistanceFactor, Sensors_Main_DistanceMultiplier},
      angled{Sensors_Main_Angled_Distance, Sensors_Main_Angled_DistanceFactor, Sensors_Main_Angled_DistanceMultiplier},
      wide{Sensors_Main_Wide_Distance, Sensors_Main_Wide_DistanceFactor, Sensors_Main_Wide_DistanceMultiplier},
      angledWide{Sensors_Main_Angled_Wide_Distance, Sensors_Main_Angled_Wide_DistanceFactor,
                 Sensors_Main_Angled_Wide_DistanceMultiplier},
      critical{Sensors_Critical_Distance, Sensors_Critical_DistanceFactor, Sensors_Critical_DistanceMultiplier};
  // The right and left of a group share one Reach, and the straight right and left rays use the
  // middle's.
  const struct {
    const Ref<CarSensor>& check;
    const Ref<CarSensor>& main;
    const Reach& reach;
  } directions[] = {{Sensor_Check_Middle, Sensor_Main_Middle, front},
                    {Sensor_Check_Right, Sensor_Main_Right, front},
                    {Sensor_Check_Left, Sensor_Main_Left, front},
                    {Sensor_Check_Angled_Right, Sensor_Main_Angled_Right, angled},
                    {Sensor_Check_Angled_Left, Sensor_Main_Angled_Left, angled},
                    {Sensor_Check_Wide_Right, Sensor_Main_Wide_Right, wide},
                    {Sensor_Check_Wide_Left, Sensor_Main_Wide_Left, wide},
                    {Sensor_Check_Angled_Wide_Right, Sensor_Main_Angled_Wide_Right, angledWide},
                    {Sensor_Check_Angled_Wide_Left, Sensor_Main_Angled_Wide_Left, angledWide},
                    {Sensor_Check_Critical_Right, Sensor_Critical_Right, critical},
                    {Sensor_Check_Critical_Left, Sensor_Critical_Left, critical}};
  for (const auto& d : directions) {
    CarSensor::Size(d.check, CheckLength(Speed, d.reach.base, d.reach.divisor));
    CarSensor::SizeFromSight(d.check, d.main, static_cast<float>(Speed), d.reach, HalvesForUnmarked());
  }
}

void AiAdvance_Steering_Manager::SideFlags() {
  // An unmarked object raises neither flag, and a flag drops in the first frame without a marked
  // hit.
  IsSide_Right = CarSensor::HitMarked(Sensor_Check_Side_Right_I) || CarSensor::HitMarked(Sensor_Check_Side_Right_II);
  IsSide_Left = CarSensor::HitMarked(Sensor_Check_Side_Left_I) || CarSensor::HitMarked(Sensor_Check_Side_Left_II);
}

// IsMainMiddle counts by itself, so a middle hit with a normal x of 0 activates the fan though it
// names no side.
bool AiAdvance_Steering_Manager::AnyFlag() const {
  return IsMainMiddle || IsMainMiddleRight || IsMainMiddleLeft || IsMainRight || IsMainLeft || IsAngledRight ||
         IsAngledLeft || IsWideRight || IsWideLeft || IsAngledWideRight || IsAngledWideLeft || IsCriticalRight ||
         IsCriticalLeft || IsSide_Right || IsSide_Left;
}

void AiAdvance_Steering_Manager::Activation() {
  if (AnyFlag()) {
    // While flags stay up, this lock lets the car's axis be zeroed about every 0.35 s instead of
    // each frame.
    if (isSensorsActive_Indx != 0) return;
    if (::velmora::CarController* hub = CarController.get()) hub->_SteerAxis = 0;
    isSensorActive = true;
    isSensorsActive_Indx = 1;
    Invoke(kRearm, [this] { isSensorsActive_Indx = 0; });
  } else if (isSensorActive) {
    Invoke(kIdle, [this] { isSensorActive = false; });
  }
}

void AiAdvance_Steering_Manager::SteerManager() {
  const Steer steer = Decide();
  SteerToRight = steer == Steer::Right;
  SteerToLeft = steer == Steer::Left;
}

// The first matching rule wins. Each Right needs IsCriticalRight clear, and each Left needs
// IsCriticalLeft clear. A middle hit with x = -0.4 and no other flag passes the Right rules by and
// returns Left; with IsAngledWideLeft up as well, the answer is Right.
AiAdvance_Steering_Manager::Steer AiAdvance_Steering_Manager::Decide() const {
  // A zero middle normal overrules the other flags, even while the middle ray hits nothing.
  if (StraightForward) return Steer::None;
  if (IsMainMiddleRight && !IsMainMiddleLeft && !IsAngledRight && !IsCriticalRight) return Steer::Right;
  // Set when a middle-left hit gave no Right: it opens the Left rules below and shuts out the
  // wide-right one.
  bool middleLeftFailed = false;
  if (IsMainMiddleLeft) {
    if (IsAngledLeft && !IsCriticalRight) return Steer::Right;
    middleLeftFailed = true;
  }
  if (IsAngledRight && IsAngledLeft && IsWideLeft && !IsCriticalRight) return Steer::Right;
  if (IsAngledWideLeft && !IsCriticalRight) return Steer::Right;
  if (middleLeftFailed) {
    if (!IsMainMiddleRight && !IsAngledLeft && !IsCriticalLeft) return Steer::Left;
    if (IsAngledRight && !IsCriticalLeft) return Steer::Left;
    if (IsAngledRight && IsCriticalLeft) return Steer::None;
  } else if (IsAngledRight && IsAngledLeft && IsWideRight && !IsCriticalLeft) {
    return Steer::Left;
  }
  if (IsAngledWideRight && !IsCriticalLeft) return Steer::Left;
  return Steer::None;
}

// A ray's last hit stays in its record after it stops hitting: the middle normal is the last one seen.
void AiAdvance_Steering_Manager::HitFlags() {
  IsCriticalRight = CarSensor::Hit(Sensor_Critical_Right);
  IsCriticalLeft = CarSensor::Hit(Sensor_Critical_Left);
  if (const CarSensor* middle = Sensor_Main_Middle.get()) Sensor_Main_Middle_Normal = middle->hit.normal.x;
  const float x = Sensor_Main_Middle_Normal;
  // Needs no current hit: once a hit with x = 0.3 has cleared, both middle sides drop but this
  // stays false, so the other rays can still steer.
  StraightForward = x == 0;
  IsMainMiddle = CarSensor::Hit(Sensor_Main_Middle);
  IsMainMiddleRight = IsMainMiddle && x > 0;
  IsMainMiddleLeft = IsMainMiddle && x < 0;
  IsMainRight = CarSensor::Hit(Sensor_Main_Right);
  IsMainLeft = CarSensor::Hit(Sensor_Main_Left);
  IsAngledRight = CarSensor::Hit(Sensor_Main_Angled_Right);
  IsAngledLeft = CarSensor::Hit(Sensor_Main_Angled_Left);
  IsWideRight = CarSensor::Hit(Sensor_Main_Wide_Right);
  IsWideLeft = CarSensor::Hit(Sensor_Main_Wide_Left);
  IsAngledWideRight = CarSensor::Hit(Sensor_Main_Angled_Wide_Right);
  IsAngledWideLeft = CarSensor::Hit(Sensor_Main_Angled_Wide_Left);
}

}  // namespace velmora
