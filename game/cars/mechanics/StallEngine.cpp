/*
 * Five seconds after waking, this starts polling the map player's car each frame, and does nothing
 * until both its Car and its CarController are found.
 */
#include "game/cars/mechanics/StallEngine.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "game/cars/physics/Car.h"
#include "game/cars/physics/CarController.h"
#include "game/shell/session/MapSession.h"

namespace velmora {

VELMORA_COMPONENT(StallEngine);

namespace {
constexpr float kStallRpm = 300.0f;
constexpr float kRestartRpm = 800.0f;
}  // namespace

void StallEngine::Awake() {
  Invoke(5.0f, [this] { StallEngine_Active = true; });
}

void StallEngine::Update() {
  GameObject* player = MapSession::PlayerCar();
  if (!StallEngine_Active || !DontStallEngine || !player) return;
  if (!_Car) _Car = player->GetComponent<Car>();
  if (!_CarController) _CarController = player->GetComponent<CarController>();
  Car* car = _Car.get();
  if (!car || !_CarController) return;
  rpm = car->rpm;
  if (rpm <= kStallRpm) {
    // StartEngine sets only the crank's speed; rpm is its readout, refreshed in the physics step,
    // so it is raised here too.
    car->rpm = kRestartRpm;
    car->StartEngine();
  }
}

}  // namespace velmora
