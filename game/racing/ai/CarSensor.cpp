/*
 * Casts a sensor's ray in Update and keeps what it met until the next one. Owners set the length
 * through the static sizers, which also switch the cast on or off, and read the result through
 * Hit, SeenCar and SeenMarker. The static helpers accept an empty Ref: a missing sensor hits
 * nothing and sizing it does nothing.
 */
#include "game/racing/ai/CarSensor.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "game/cars/markers/Car_Collider.h"
#include "game/cars/physics/CarController.h"
#include "game/world/markers/Obstacles.h"

namespace velmora {

VELMORA_COMPONENT(CarSensor);

void CarSensor::Start() {
  HiddenMarker::Start();
  own_ = gameObject()->GetComponentInParent<RigidBody>();
}

void CarSensor::Update() {
  // Cleared first, so that the early returns below leave the sensor seeing nothing; hit is not
  // cleared and keeps the last contact.
  Object = nullptr;
  IsCollided = false;
  if (!cast_ || !(SensorDistance > 0)) return;
  Transform* t = transform();
  RaycastHit h;
  if (!Physics::Raycast(t->position(), t->forward(), h, SensorDistance, Physics::DefaultRaycastLayers(),
                        QueryTriggerInteraction::Ignore, own_.get()) ||
      !h.collider)
    return;
  hit = h;
  Object = h.collider->gameObject();
  IsCollided = true;
}

CarController* CarSensor::SeenCar() const {
  GameObject* o = Object.get();
  if (!o || !o->GetComponent<Car_Collider>()) return nullptr;
  return o->GetComponentInParent<CarController>();
}

const Obstacles* CarSensor::SeenMarker() const {
  const GameObject* o = Object.get();
  return o ? o->GetComponent<Obstacles>() : nullptr;
}

// Read before the ray's next cast, an object removed since the last one is nothing seen.
bool CarSensor::Hit(const Ref<CarSensor>& sensor) {
  const CarSensor* s = sensor.get();
  return s && s->IsCollided && s->Object && !s->Object->IsDestroyPending();
}

bool CarSensor::HitMarked(const Ref<CarSensor>& sensor) { return Hit(sensor) && sensor->SeenMarker(); }

void CarSensor::Size(const Ref<CarSensor>& sensor, float length) {
  if (CarSensor* s = sensor.get()) {
    s->SensorDistance = length;
    s->cast_ = true;
  }
}

void CarSensor::SizeUnread(const Ref<CarSensor>& sensor, float length) {
  // Size switches the cast on, so it has to run before the flag is cleared.
  Size(sensor, length);
  if (CarSensor* s = sensor.get()) s->cast_ = false;
}

void CarSensor::SizeFromSight(const Ref<CarSensor>& check, const Ref<CarSensor>& ray, float speed, const Reach& reach,
                              bool halveForUnmarked) {
  if (!Hit(check)) return;
  const Obstacles* marker = check->SeenMarker();
  if (!marker) {
    if (halveForUnmarked) Size(ray, reach.base * 0.5f);
    return;
  }
  // At speed 100 with base 4, factor 5 and divisor 10, static scenery gives 4 + 20 * 20 / 10 = 44
  // and a loose obstacle 4 + 10 * 10 / 10 = 14.
  float f = 0;
  if (marker->is_static || (!marker->is_obstacle && marker->is_vehicle)) f = reach.factor;
  else if (marker->is_obstacle) f = 10;
  else return;
  Size(ray, reach.base + (speed / f) * (speed / f) / reach.divisor);
}

}  // namespace velmora
