/*
 * Moves an AI car's throttle and brake in small steps according to ray hits and brake zones. Each
 * frame the rays are resized for the current speed, then the pedals are stepped from the values
 * the controller holds. The trigger callbacks only note the zone and its speed limit, which the
 * handler turns into a braking request. Start has to find the controller first, as Update does
 * nothing without it.
 */
#include "game/racing/ai/Ai_Old_Brakes.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/cars/physics/CarController.h"
#include "game/racing/ai/CarSensor.h"
#include "game/racing/template/BrakeZone.h"

namespace velmora {

VELMORA_COMPONENT(Ai_Old_Brakes);

namespace {
// kEase is applied once per kHold, so easing off from full throttle takes 40 steps of 0.25 s,
// about 10 s. kRamp is added on each free frame, 80 frames from 0 to 1.
constexpr float kHold = 0.25f, kEase = 0.025f, kRamp = 0.0125f;
constexpr int kBrakeFromKmh = 10;
}  // namespace

void Ai_Old_Brakes::Start() {
  carController = gameObject()->GetComponent<CarController>();
  if (CarController* hub = carController.get()) {
    hub->AiInput = true;
    hub->_ThrottleAxis = 1;
  }
}

void Ai_Old_Brakes::Update() {
  if (!carController) return;
  Sensors();
  Handler();
}

// Every check ray grows from the main group's base length; each action ray takes its own
// group's base.
void Ai_Old_Brakes::Sensors() {
  Speed = carController->Speed;
  // The rays lengthen with the square of the speed: at 50 km/h k is 25, so a divisor of 10 adds
  // 2.5 to the base length.
  const float v = static_cast<float>(Speed), k = (v / 10) * (v / 10);
  using Reach = CarSensor::Reach;
  const Reach front{Sensors_Main_Distance, Sensors_Main_DistanceFactor, Sensors_Main_DistanceMultiplier},
      one{Sensors_I_Distance, Sensors_I_DistanceFactor, Sensors_I_DistanceMultiplier},
      two{Sensors_II_Distance, Sensors_II_DistanceFactor, Sensors_II_DistanceMultiplier};
  const struct {
    const Ref<CarSensor>& check;
    const Ref<CarSensor>& action;
    const Reach& reach;
  } pairs[] = {{AutoDriveSensor_Check_Midde, AutoDriveSensor_Midde, front},
               {AutoDriveSensor_Check_Right_I, AutoDriveSensor_Right_I, one},
               {AutoDriveSensor_Check_Left_I, AutoDriveSensor_Left_I, one},
               {AutoDriveSensor_Check_Right_II, AutoDriveSensor_Right_II, two},
               {AutoDriveSensor_Check_Left_II, AutoDriveSensor_Left_II, two}};
  for (const auto& p : pairs) {
    CarSensor::Size(p.check, Sensors_Main_Distance + k / p.reach.divisor);
    CarSensor::SizeFromSight(p.check, p.action, v, p.reach, true);
  }
}

void Ai_Old_Brakes::Handler() {
  CarController* hub = carController.get();
  const bool side = CarSensor::Hit(AutoDriveSensor_Right_I) || CarSensor::Hit(AutoDriveSensor_Right_II) ||
                    CarSensor::Hit(AutoDriveSensor_Left_I) || CarSensor::Hit(AutoDriveSensor_Left_II);
  is_Brake = is_BrakeZoneActive || CarSensor::Hit(AutoDriveSensor_Midde) || side;
  if (!OnHold) {
    float throttle = hub->_ThrottleAxis, brake = hub->_BrakeAxis;
    if (is_Brake) {
      throttle = std::max(throttle - kEase, 0.0f);
      // At 10 km/h or less the brake keeps the value it had, while the throttle goes on easing
      // off.
      if (hub->Speed > kBrakeFromKmh) brake = std::min(brake + kEase, 1.0f);
      OnHold = true;
      Invoke(kHold, [this] { OnHold = false; });
    } else {
      throttle = std::min(throttle + kRamp, 1.0f);
      brake = 0;
    }
    hub->SetAiPedals(throttle, brake);
  }
  // Worked out after the pedals, so a zone's limit takes effect from the next frame; it lapses
  // once the car is down to minSpeed.
  if (is_BrakeZone) is_BrakeZoneActive = static_cast<float>(Speed) > minSpeed;
}

void Ai_Old_Brakes::OnTriggerEnter(Collider* other) {
  const BrakeZone* zone = other ? other->gameObject()->GetComponent<BrakeZone>() : nullptr;
  if (!zone) return;
  is_BrakeZone = true;
  minSpeed = zone->MinSpeed;
}

void Ai_Old_Brakes::OnTriggerExit(Collider* other) {
  if (!other || !other->gameObject()->GetComponent<BrakeZone>()) return;
  is_BrakeZone = false;
  // Handler refreshes this flag only inside a zone, so left set it would keep the car braking
  // after the exit.
  is_BrakeZoneActive = false;
}

}  // namespace velmora
