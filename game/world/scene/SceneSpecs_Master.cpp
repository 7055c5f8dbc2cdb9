/*
 * Passes a delayed request on to the rims component of the player's car. Start and
 * ReSetupSceneSpecsNow both go through an Invoke that raises SetupSceneSpecsNow, and the next
 * Update to see that flag looks up the car and sets RimsSpecsNow below it.
 */
#include "game/world/scene/SceneSpecs_Master.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "game/shell/session/NamedComponents.h"
#include "game/shell/session/OwnedCars.h"
#include "game/world/start/Gameplay_Master.h"

namespace velmora {

VELMORA_COMPONENT(SceneSpecs_Master);

void SceneSpecs_Master::Awake() {
  if (!instance) instance = this;
}

void SceneSpecs_Master::Start() { Activate_SetupSceneSpecs(4.0f); }

void SceneSpecs_Master::Update() { SceneSpecs_Master_Setup(); }

void SceneSpecs_Master::Activate_SetupSceneSpecs(float seconds) {
  Invoke(seconds, [this] { SetupSceneSpecsNow = true; });
}

void SceneSpecs_Master::SceneSpecs_Master_Setup() {
  if (ReSetupSceneSpecsNow) {
    Activate_SetupSceneSpecs(2.0f);
    ReSetupSceneSpecsNow = false;
  }
  if (SetupSceneSpecsNow) {
    Gameplay_Master* driver = Gameplay_Master::instance.get();
    OwnedCars* cars = OwnedCars::current.get();
    // The home car is used only when there is no Gameplay_Master; one without a player gives no
    // car.
    GameObject* car = driver ? driver->Player.get() : (cars ? cars->Player.get() : nullptr);
    // The rims take the value when their component handles the request.
    if (car) NamedComponents::SetFlag(NamedComponents::FindBelow(car, "CarRimsData", true), "RimsSpecsNow", true);
  }
  // Cleared even when no car was found, so such a request is dropped and not retried.
  SetupSceneSpecsNow = false;
}

}  // namespace velmora
