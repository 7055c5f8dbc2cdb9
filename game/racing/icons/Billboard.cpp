/*
 * Turns an icon according to its enabled modes on every frame and switches a linked object by
 * distance. Update first lets Billboard_Setup fetch the player once there is one, then
 * Billboard_Manager applies the modes in a fixed order, each acting on the rotation the one before
 * it left.
 */
#include "game/racing/icons/Billboard.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/cars/camera/Camera_Master.h"
#include "game/shell/settings/Settings_Master.h"
#include "game/world/start/Gameplay_Master.h"

namespace velmora {

VELMORA_COMPONENT(Billboard);

namespace {

GameObject* MapPlayer() { return Gameplay_Master::instance ? Gameplay_Master::instance->Player.get() : nullptr; }

}  // namespace

void Billboard::Start() {
  SetupBillboard_Pin = true;
  RotationSpeed = 50000;
}

void Billboard::Update() {
  Billboard_Setup();
  Billboard_Manager();
}

void Billboard::Billboard_Setup() {
  if (!SetupBillboard_Pin) return;
  if (GameObject* p = MapPlayer()) {
    Player = p;
    SetupBillboard_Pin = false;
  }
}

// The turn is scaled by the frame time over the smoothed frame rate: whole within a frame.
void Billboard::TurnTowards(const glm::vec3& look) {
  if (glm::length(look) < 1e-6f) return;
  const float fps = Settings_Master::instance ? std::max(Settings_Master::instance->fps, 1.0f) : 60.0f;
  // At 60 fps this is 0.0167 * 50000 / 60, about 13.9, clamped to 1, so the turn completes at
  // once; at 250 fps it covers 0.8 of the way.
  const float f = std::clamp(Time::deltaTime() * RotationSpeed / fps, 0.0f, 1.0f);
  const glm::quat target = glm::quatLookAtLH(glm::normalize(look), glm::vec3(0, 1, 0));
  transform()->SetRotation(glm::slerp(transform()->rotation(), target, f));
}

void Billboard::Billboard_Manager() {
  if (!Player) {
    Player = MapPlayer();
    return;
  }
  glm::vec3 v = Player->transform()->position() - transform()->position();
  v = glm::length(v) > 1e-5f ? glm::normalize(v) : glm::vec3(0.0f);
  if (Billboard_Pin_Active) TurnTowards({v.x, 0.0f, v.z});
  // The other two parts come from a unit vector, so the 90 in z outweighs them and the target
  // stays within one degree of the world's z axis.
  if (Billboard_Minimap_Indicator_Icon_Active) TurnTowards({v.y, v.x, 90.0f});
  if (Billboard_Minimap_Physical_Icon_Active) {
    Camera_Master* cameras = Camera_Master::instance.get();
    const float yaw = cameras && cameras->MinimapCamera ? cameras->MinimapCamera->transform()->localEulerAngles().y : 0.0f;
    // This is assigned outright and replaces any turn made above; a camera yaw of 40 gives 170.
    transform()->SetLocalEulerAngles({-60.0f, yaw + 130.0f, 0.0f});
  }
  if (ObjectToHide && MapPlayer()) {
    const float d = glm::distance(ObjectToHide->transform()->position(), MapPlayer()->transform()->position());
    const bool shown = d < kHideDistance;
    if (ObjectToHide->activeSelf() != shown) ObjectToHide->SetActive(shown);
  }
}

}  // namespace velmora
