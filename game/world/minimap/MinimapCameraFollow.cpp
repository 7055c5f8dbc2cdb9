#include "game/world/minimap/MinimapCameraFollow.h"

#include "engine/camera/OrbitalFollow.h"
#include "engine/core/ComponentRegistry.h"
#include "game/cars/physics/Car.h"
#include "game/world/hud/Gameplay_HUD_Master.h"

namespace velmora {

VELMORA_COMPONENT(MinimapCameraFollow);

void MinimapCameraFollow::Start() {
  Invoke(0.25f, [this] { Setup = true; });
}

// The marker follows the car rather than riding under it, so a car swap that destroys the old
// car leaves the marker in place for the new one.
void MinimapCameraFollow::LateUpdate() {
  Gameplay_HUD_Master* hud = Gameplay_HUD_Master::instance.get();
  GameObject* car = hud && hud->car ? hud->car->gameObject() : nullptr;
  if (Setup && car) {
    Player = car;
    SetMinimapCameraActive = true;
    Setup = false;
  }
  if (SetMinimapCameraActive && car && car != Player.get()) Player = car;
  if (!SetMinimapCameraActive || !Player || !PlayerSprite) return;
  Transform* t = PlayerSprite->transform();
  Transform* c = Player->transform();
  t->SetPosition(c->position() + glm::vec3(0.0f, kMarkerHeight, 0.0f));
  t->SetRotation(Transform::Euler(glm::vec3(0.0f, OrbitalFollow::YawOf(*Player), 0.0f)));
}

}  // namespace velmora
