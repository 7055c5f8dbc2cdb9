/*
 * Turns what an AI car's rays see into steer flags in the physics step. The sizing pass runs
 * first: it refreshes Speed, stretches the check rays with it and sets action ray lengths; the
 * second pass gathers the action rays' hits for Decide. The sensors cast in their own Update, so a
 * length set here works from the next cast and the hits read here come from the last one.
 */
#include "game/racing/ai/Ai_Steering_Manager.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "game/cars/physics/CarController.h"
#include "game/racing/ai/CarSensor.h"

namespace velmora {

VELMORA_COMPONENT(Ai_Steering_Manager);

float Ai_Steering_Manager::ActionLength(float base, float ownKmh, float otherKmh) {
  const float closing = std::max(ownKmh - otherKmh, 0.0f);
  // An own speed of 100 and another of 60 close at 40, so 40 * 40 / 200 adds 8 to the base.
  return base + closing * closing / 200;
}

void Ai_Steering_Manager::Start() { _CarController = gameObject()->GetComponentInParent<CarController>(); }

void Ai_Steering_Manager::FixedUpdate() {
  if (!_CarController) return;
  Steering_Sensors_Manager();
  Steering_Manager();
}

void Ai_Steering_Manager::Steering_Sensors_Manager() {
  Speed = static_cast<float>(_CarController->Speed);
  const float k = (Speed / 10) * (Speed / 10);
  auto size = &CarSensor::Size;
  size(Sensor_Check_Middle, Sensors_Main_OffsetDistance + k / Sensors_Main_DistanceMultiplier);
  // Only the middle and _I checks latch; the side actions keep their authored length.
  CarSensor::SizeUnread(Sensor_Check_Right, Sensors_Right_OffsetDistance + k / Sensors_Right_DistanceMultiplier);
  CarSensor::SizeUnread(Sensor_Check_Left, Sensors_Left_OffsetDistance + k / Sensors_Left_DistanceMultiplier);
  struct Pair {
    const Ref<CarSensor>& check;
    const Ref<CarSensor>& action;
    float base;
    bool& latch;
    float& stored;
  };
  const Pair pairs[] = {
      {Sensor_Check_Middle, Sensor_Action_Middle, Sensors_Main_OffsetDistance, Sensors_Main_Checked,
       Sensors_Main_SteerDistance},
      {Sensor_Check_Right_I, Sensor_Action_Right_I, Sensors_Right_OffsetDistance, Sensors_I_RightChecked,
       Sensors_Right_I_SteerDistance},
      {Sensor_Check_Left_I, Sensor_Action_Left_I, Sensors_Left_OffsetDistance, Sensors_I_LeftChecked,
       Sensors_Left_I_SteerDistance},
  };
  for (const Pair& p : pairs) {
    const CarSensor* check = p.check.get();
    CarController* other = check ? check->SeenCar() : nullptr;
    if (!other) {
      // Length 0 stops the action ray's cast, and the cleared latch lets the next car seen be
      // measured afresh.
      size(p.action, 0);
      p.latch = false;
      continue;
    }
    // The length is fixed at the first sight of a car and stands, whatever the speeds do, until
    // the check ray sees no car.
    if (p.latch) continue;
    otherCarController = other;
    p.stored = ActionLength(p.base, Speed, static_cast<float>(other->Speed));
    size(p.action, p.stored);
    p.latch = true;
  }
}

void Ai_Steering_Manager::Steering_Manager() {
  auto hits = [](const Ref<CarSensor>& s) {
    const CarSensor* sensor = s.get();
    return sensor && sensor->IsCollided;
  };
  // The sensor keeps its last normal after its ray comes clear, so Decide uses this value only
  // together with the middle hit.
  const CarSensor* middle = Sensor_Action_Middle.get();
  Decide({hits(Sensor_Action_Middle), hits(Sensor_Action_Right), hits(Sensor_Action_Right_I),
          hits(Sensor_Action_Left), hits(Sensor_Action_Left_I), middle ? middle->hit.normal.x : 0.0f});
}

void Ai_Steering_Manager::Decide(const Hits& h) {
  auto swerve = [this](bool right) {
    SteerToRight = right;
    SteerToLeft = !right;
    isSteering = true;
  };
  // Right hits are tested before left ones and the middle comes last, so hits on both sides swerve
  // left.
  if (h.right || h.rightI) swerve(false);
  else if (h.left || h.leftI) swerve(true);
  else if (h.middle && h.middleNormalX != 0) swerve(h.middleNormalX > 0);
  if (!h.middle && !h.right && !h.left) SteerToRight = SteerToLeft = isSteering = false;
}

}  // namespace velmora
