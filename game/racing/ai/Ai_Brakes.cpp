/*
 * Turns what the check rays see into lengths for the action rays, then turns action ray hits,
 * brake zones and the alert flag into pedal values for the car's controller. A check ray grows
 * with speed to find things early; its action ray is cut to the braking distance, so a hit there
 * means brake now. Trigger callbacks set the zone state that Update reads.
 */
#include "game/racing/ai/Ai_Brakes.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/cars/physics/CarController.h"
#include "game/racing/ai/CarSensor.h"
#include "game/racing/template/BrakeZone.h"
#include "game/world/markers/Obstacles.h"

namespace velmora {

VELMORA_COMPONENT(Ai_Brakes);

namespace {
constexpr float kOnHold = 0.2f, kRelease = 0.67f, kZoneRelease = 0.1f;

float Square(float x) { return x * x; }
}  // namespace

void Ai_Brakes::BrakeStep(float& throttle, float& brake, float factor) {
  // With the default factor of 45 one step goes straight to throttle 0 and brake 1; a factor of
  // 0.35 would give 0.65 and 0.35 from full throttle.
  throttle = throttle > 0 ? std::max(throttle - factor, 0.0f) : 0.0f;
  brake = brake < 1 ? std::min(brake + factor, 1.0f) : 1.0f;
}

void Ai_Brakes::Start() { carController = gameObject()->GetComponent<CarController>(); }

void Ai_Brakes::Update() {
  if (!carController) return;
  Sensors();
  Handler();
}

// A measurement is taken every second frame a pair sees a marked object. What a pair measured
// holds until it sees something else or nothing: scenery dropped in the frames between, or by
// the pairs read after it, would let a car on a hold of an even number of frames never brake
// for a wall. The car ahead is kept only while some ray still sees something: one that drove
// off would otherwise go on setting the pace.
void Ai_Brakes::Sensors() {
  Speed = carController->Speed;
  const float v = static_cast<float>(Speed);
  const float k = Square(v / 10);
  // The references let the loop write to the component's own fields. Row order is also the index
  // into sceneryAhead_, which has five entries, so a new row needs a larger array.
  struct Pair {
    Ref<CarSensor>& check;
    Ref<CarSensor>& action;
    float base, divisor;
    float& stored;
    bool& latch;
  } pairs[] = {
      {BrakeSensor_Check_Midde, BrakeSensor_Midde, Sensors_Main_OffsetDistance, Sensors_Main_DistanceMultiplier,
       Sensors_Main_BrakeDistance, Sensors_Main_Checked},
      {BrakeSensor_Check_Right_I, BrakeSensor_Right_I, Sensors_I_OffsetDistance, Sensors_I_DistanceMultiplier,
       Sensors_Right_I_BrakeDistance, Sensors_I_RightChecked},
      {BrakeSensor_Check_Right_II, BrakeSensor_Right_II, Sensors_II_OffsetDistance, Sensors_II_DistanceMultiplier,
       Sensors_Right_II_BrakeDistance, Sensors_II_RightChecked},
      {BrakeSensor_Check_Left_I, BrakeSensor_Left_I, Sensors_I_OffsetDistance, Sensors_I_DistanceMultiplier,
       Sensors_Left_I_BrakeDistance, Sensors_I_LeftChecked},
      {BrakeSensor_Check_Left_II, BrakeSensor_Left_II, Sensors_II_OffsetDistance, Sensors_II_DistanceMultiplier,
       Sensors_Left_II_BrakeDistance, Sensors_II_LeftChecked},
  };
  bool seesAnything = false;
  int i = 0;
  for (Pair& p : pairs) {
    bool& scenery = sceneryAhead_[i++];
    CarSensor::Size(p.check, p.base + k / p.divisor);
    if (!CarSensor::Hit(p.check)) {
      CarSensor::Size(p.action, 0);
      p.latch = scenery = false;
      continue;
    }
    seesAnything = true;
    const CarSensor* check = p.check.get();
    const Obstacles* marker = check->SeenMarker();
    if (!marker) scenery = false;
    if (!marker || p.latch) {
      p.latch = false;
      continue;
    }
    scenery = marker->is_static;
    if (marker->is_static) {
      // At 100 km/h the ray is 50 long, at 50 km/h only 12.5.
      CarSensor::Size(p.action, v * v / 200);
    } else if (marker->is_vehicle) {
      if (GameObject* seen = check->Object.get()) otherCarController = seen->GetComponentInParent<CarController>();
      const float other = otherCarController ? static_cast<float>(otherCarController->Speed) : 0.0f;
      // Only the speed difference counts: 120 behind 80 adds 1600 / 200 = 8 to the base. With no
      // controller found ahead, the object counts as standing.
      p.stored = p.base + Square(v - other) / 200;
      CarSensor::Size(p.action, p.stored + SafeDistance);
    }
    p.latch = true;
  }
  if (!seesAnything) otherCarController = nullptr;
  is_BrakeToStatic = std::any_of(std::begin(sceneryAhead_), std::end(sceneryAhead_), [](bool b) { return b; });
}

void Ai_Brakes::Deactivate_Brake(float seconds) {
  // Each braking frame raises the counter, so full throttle returns only if the car stayed free of
  // braking for the whole delay.
  Invoke(seconds, [this, generation = brakeGeneration_] {
    if (generation != brakeGeneration_ || !carController) return;
    carController->SetAiPedals(1, 0);
  });
}

void Ai_Brakes::Handler() {
  const Ref<CarSensor>* actions[] = {&BrakeSensor_Midde, &BrakeSensor_Right_I, &BrakeSensor_Right_II,
                                     &BrakeSensor_Left_I, &BrakeSensor_Left_II};
  const bool hit = std::any_of(std::begin(actions), std::end(actions), [](const Ref<CarSensor>* s) { return CarSensor::Hit(*s); });
  is_Brake = is_BrakeZoneActive || is_BrakeAlert || hit;
  // Ending the hold here lets the next braking frame act at once.
  if (!is_Brake) OnHold = false;
  if (is_Brake) ++brakeGeneration_;
  CarController* hub = carController.get();
  if (is_Brake && !OnHold) {
    float throttle = hub->_ThrottleAxis, brake = hub->_BrakeAxis;
    // Behind a car doing 80, with the default offset of 5, this car brakes above 85 and otherwise
    // gets full throttle. The zone and scenery steps must follow, so that they can override that
    // throttle.
    if (const CarController* other = otherCarController.get()) {
      if (static_cast<float>(Speed) > static_cast<float>(other->Speed) + otherSpeedOffset) {
        BrakeStep(throttle, brake, BrakeReduceFactor);
      } else {
        throttle = 1;
        brake = 0;
      }
    }
    if (is_BrakeZoneActive) BrakeStep(throttle, brake, BrakeReduceFactor);
    if (is_BrakeToStatic) BrakeStep(throttle, brake, BrakeReduceFactor);
    hub->SetAiPedals(throttle, brake);
    BrakeAxis = brake;
    OnHold = true;
    Invoke(kOnHold, [this] { OnHold = false; });
  } else if (!is_Brake && !OnHold) {
    Deactivate_Brake(kRelease);
  }
  // Runs after the pedals are set, so a newly active zone brakes from the next frame. With a
  // minSpeed of 60 and the default offset the car slows to 65, then is released after 0.1 s unless
  // something else keeps it braking.
  if (!is_BrakeZone) return;
  if (static_cast<float>(Speed) > minSpeed + BrakeZoneSpeedOffset) {
    is_BrakeZoneActive = true;
  } else {
    Deactivate_Brake(kZoneRelease);
    is_BrakeZoneActive = false;
  }
}

void Ai_Brakes::InZone(Collider* other) {
  const BrakeZone* zone = other ? other->gameObject()->GetComponent<BrakeZone>() : nullptr;
  if (!zone) return;
  is_BrakeZone = true;
  minSpeed = zone->MinSpeed;
}

void Ai_Brakes::OnTriggerEnter(Collider* other) { InZone(other); }
void Ai_Brakes::OnTriggerStay(Collider* other) { InZone(other); }

// Where two zones overlap, leaving one clears both flags, and the other's stay call sets
// is_BrakeZone again with its own speed.
void Ai_Brakes::OnTriggerExit(Collider* other) {
  if (!other || !other->gameObject()->GetComponent<BrakeZone>()) return;
  is_BrakeZone = false;
  is_BrakeZoneActive = false;
}

}  // namespace velmora
