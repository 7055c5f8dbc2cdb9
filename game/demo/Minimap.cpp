/*
 * Keeps a marker above each car found at set-up and a camera above the driven one. Update takes
 * the driven car from the CarController instance, sets up markers when there are none yet or the
 * followed car is gone, then moves everything. The cars and marker lists run in parallel, so an
 * index means the same car in both.
 */
#include "game/demo/Minimap.h"

#include <algorithm>
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "game/cars/physics/CarController.h"

namespace velmora {

VELMORA_COMPONENT(Minimap);

namespace {

// In metres above the car, well under the camera's default rest height of 200.
constexpr float kMarkerHeight = 50.0f;

Car* HubCar() {
  CarController* hub = CarController::instance.get();
  return hub ? hub->car.get() : nullptr;
}

}  // namespace

void Minimap::Update() {
  Car* car = HubCar();
  if (!car) return;
  // A respawned car leaves the markers of the old one behind: set up again for the new one.
  if (isInitialized && !target) {
    for (const Ref<GameObject>& marker : minimapOpponentTransform)
      if (GameObject* m = marker.get()) Destroy(m);
    minimapOpponentTransform.clear();
    isInitialized = false;
  }
  if (!isInitialized) InitializeMinimap();
  if (target) UpdateMinimap();
}

void Minimap::InitializeMinimap() {
  Car* driven = HubCar();
  target = driven ? Ref<GameObject>(driven->gameObject()) : Ref<GameObject>();
  // The cars are collected once per set-up, so one that joins later has no marker until the next.
  cars.clear();
  minimapOpponentTransform.clear();
  for (Car* c : Engine::current()->FindAll<Car>()) cars.emplace_back(c);
  for (size_t i = 0; i < cars.size(); ++i) {
    bool player = cars[i].get() == driven;
    GameObject* marker = Instantiate((player ? minimapTarget : minimapOpponent).get());
    if (marker) marker->name = "Minimap_Target_" + std::to_string(i) + (player ? "_Player" : "");
    // A null marker is stored too, otherwise later indices would no longer match cars.
    minimapOpponentTransform.emplace_back(marker);
  }
  isInitialized = true;
}

void Minimap::UpdateMinimap() {
  for (size_t i = 0; i < cars.size() && i < minimapOpponentTransform.size(); ++i) {
    Car* c = cars[i].get();
    GameObject* marker = minimapOpponentTransform[i].get();
    if (c && marker) marker->transform()->SetPosition(c->transform()->position() + glm::vec3(0, kMarkerHeight, 0));
  }
  Camera* cam = minimapCamera.get();
  GameObject* followed = target.get();
  // The markers have already moved by now, so they work without a camera.
  if (!cam || !followed) return;
  Transform* t = cam->transform();
  if (miniMap.followRotation) {
    glm::vec3 e = t->eulerAngles();
    // Only the heading follows the car; the camera keeps its own pitch and roll.
    t->SetEulerAngles({e.x, followed->transform()->eulerAngles().y, e.z});
  }
  if (miniMap.followPosition) {
    float h = miniMap.height.x;
    if (miniMap.zoom) {
      Car* car = followed->GetComponent<Car>();
      float speed = car ? car->Speed : 0.0f;
      // With heights 200 and 300, a Speed of 50 gives 250, and 100 or more gives 300. The clamp
      // keeps a negative Speed at 200.
      h = miniMap.height.x + (miniMap.height.y - miniMap.height.x) * std::clamp(speed / 100.0f, 0.0f, 1.0f);
    }
    t->SetPosition(followed->transform()->position() + glm::vec3(0, h, 0));
  }
}

}  // namespace velmora
