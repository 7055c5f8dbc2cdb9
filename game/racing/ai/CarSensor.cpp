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
  Object = nullptr;
  IsCollided = false;
  if (!(SensorDistance > 0)) return;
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

void CarSensor::Size(const Ref<CarSensor>& sensor, float length) {
  if (CarSensor* s = sensor.get()) s->SensorDistance = length;
}

}  // namespace velmora
