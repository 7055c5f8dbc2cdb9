#include "game/racing/ai/AiAdvance_Steering_Manager.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "game/cars/physics/CarController.h"
#include "game/racing/ai/CarSensor.h"
#include "game/world/markers/Obstacles.h"

namespace velmora {

VELMORA_COMPONENT(AiAdvance_Steering_Manager);

namespace {
constexpr float kRearm = 0.35f, kIdle = 0.05f;

bool Hits(const Ref<CarSensor>& s) {
  const CarSensor* sensor = s.get();
  return sensor && sensor->IsCollided;
}

bool SeesMarked(const Ref<CarSensor>& s) {
  const CarSensor* sensor = s.get();
  return sensor && sensor->IsCollided && sensor->SeenMarker();
}
}  // namespace

float AiAdvance_Steering_Manager::CheckLength(int speed, float base, float divisor) {
  const int tenths = speed / 10;
  return base + static_cast<float>(tenths * tenths) / divisor;
}

void AiAdvance_Steering_Manager::Start() { CarController = gameObject()->GetComponent<::velmora::CarController>(); }

void AiAdvance_Steering_Manager::Update() {
  SizeRays();
  SideFlags();
  Activation();
  const Steer steer = Decide();
  SteerToRight = steer == Steer::Right;
  SteerToLeft = steer == Steer::Left;
  HitFlags();
  if (const ::velmora::CarController* hub = CarController.get()) Speed = hub->Speed;
}

// Both critical checks are sized, and an obstacle seen at an angle-wide check is measured with
// that group's own divisor: each group's settings size its own rays.
void AiAdvance_Steering_Manager::SizeRays() {
  struct Group {
    float base, factor, divisor;
  };
  const Group front{Sensors_Main_Distance, Sensors_Main_DistanceFactor, Sensors_Main_DistanceMultiplier},
      angled{Sensors_Main_Angled_Distance, Sensors_Main_Angled_DistanceFactor, Sensors_Main_Angled_DistanceMultiplier},
      wide{Sensors_Main_Wide_Distance, Sensors_Main_Wide_DistanceFactor, Sensors_Main_Wide_DistanceMultiplier},
      angledWide{Sensors_Main_Angled_Wide_Distance, Sensors_Main_Angled_Wide_DistanceFactor,
                 Sensors_Main_Angled_Wide_DistanceMultiplier},
      critical{Sensors_Critical_Distance, Sensors_Critical_DistanceFactor, Sensors_Critical_DistanceMultiplier};
  const struct {
    const Ref<CarSensor>& check;
    const Ref<CarSensor>& main;
    const Group& group;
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
  const float v = static_cast<float>(Speed);
  for (const auto& d : directions) {
    CarSensor::Size(d.check, CheckLength(Speed, d.group.base, d.group.divisor));
    const CarSensor* check = d.check.get();
    if (!check || !check->IsCollided) continue;
    const Obstacles* marker = check->SeenMarker();
    if (!marker) {
      CarSensor::Size(d.main, d.group.base * 0.5f);
      continue;
    }
    float f = 0;
    if (marker->is_static) f = d.group.factor;
    else if (marker->is_obstacle) f = 10;
    else if (marker->is_vehicle) f = d.group.factor;
    else continue;
    CarSensor::Size(d.main, d.group.base + (v / f) * (v / f) / d.group.divisor);
  }
}

void AiAdvance_Steering_Manager::SideFlags() {
  IsSide_Right = SeesMarked(Sensor_Check_Side_Right_I) || SeesMarked(Sensor_Check_Side_Right_II);
  IsSide_Left = SeesMarked(Sensor_Check_Side_Left_I) || SeesMarked(Sensor_Check_Side_Left_II);
}

void AiAdvance_Steering_Manager::Activation() {
  const bool any = IsMainMiddle || IsMainMiddleRight || IsMainMiddleLeft || IsMainRight || IsMainLeft ||
                   IsAngledRight || IsAngledLeft || IsWideRight || IsWideLeft || IsAngledWideRight ||
                   IsAngledWideLeft || IsCriticalRight || IsCriticalLeft || IsSide_Right || IsSide_Left;
  if (any) {
    if (isSensorsActive_Indx != 0) return;
    if (::velmora::CarController* hub = CarController.get()) hub->_SteerAxis = 0;
    isSensorActive = true;
    isSensorsActive_Indx = 1;
    Invoke(kRearm, [this] { isSensorsActive_Indx = 0; });
  } else if (isSensorActive) {
    Invoke(kIdle, [this] { isSensorActive = false; });
  }
}

AiAdvance_Steering_Manager::Steer AiAdvance_Steering_Manager::Decide() const {
  if (StraightForward) return Steer::None;
  if (IsMainMiddleRight && !IsMainMiddleLeft && !IsAngledRight && !IsCriticalRight) return Steer::Right;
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
  IsCriticalRight = Hits(Sensor_Critical_Right);
  IsCriticalLeft = Hits(Sensor_Critical_Left);
  if (const CarSensor* middle = Sensor_Main_Middle.get()) Sensor_Main_Middle_Normal = middle->hit.normal.x;
  const float x = Sensor_Main_Middle_Normal;
  StraightForward = x == 0;
  IsMainMiddle = Hits(Sensor_Main_Middle);
  IsMainMiddleRight = IsMainMiddle && x > 0;
  IsMainMiddleLeft = IsMainMiddle && x < 0;
  IsMainRight = Hits(Sensor_Main_Right);
  IsMainLeft = Hits(Sensor_Main_Left);
  IsAngledRight = Hits(Sensor_Main_Angled_Right);
  IsAngledLeft = Hits(Sensor_Main_Angled_Left);
  IsWideRight = Hits(Sensor_Main_Wide_Right);
  IsWideLeft = Hits(Sensor_Main_Wide_Left);
  IsAngledWideRight = Hits(Sensor_Main_Angled_Wide_Right);
  IsAngledWideLeft = Hits(Sensor_Main_Angled_Wide_Left);
}

}  // namespace velmora
