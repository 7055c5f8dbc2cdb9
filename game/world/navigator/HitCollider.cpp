/*
 * Turns presses into a world point, a picked object and a press count by casting a ray from the
 * camera on the same object. Other code reads the count and point together; the waypoint code acts
 * at two presses and sets the count back to 0 itself.
 */
#include "game/world/navigator/HitCollider.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "game/world/navigator/PrimaryPointer.h"

namespace velmora {

VELMORA_COMPONENT(HitCollider);

void HitCollider::Update() {
  // A second press 0.3 seconds after the first makes the count 2; after 0.4 seconds the count
  // drops to 0 here and the press starts again at 1.
  if (ClicksCount > 0 && Time::time() - lastPressTime_ > kDoubleTapWindow) ClicksCount = 0;
  if (auto at = PrimaryPointer::PressedThisFrame(); at && !PrimaryPointer::OverUi(*at)) Press(*at);
}

void HitCollider::Press(glm::vec2 screen) {
  Camera* camera = gameObject()->GetComponent<Camera>();
  if (!camera) return;
  const glm::vec3 from = transform()->position();
  const glm::vec3 dir = camera->ScreenPointToDirection(screen, Screen::width(), Screen::height());
  RaycastHit hit;
  // Zone volumes take no taps. A press on the sky ends a double tap, so the next one cannot reuse an old point.
  if (!Physics::Raycast(from, dir, hit, camera->farClipPlane, Physics::DefaultRaycastLayers(),
                       QueryTriggerInteraction::Ignore) ||
      !hit.collider) {
    ClicksCount = 0;
    return;
  }
  if (Time::time() - lastPressTime_ > kDoubleTapWindow) ClicksCount = 0;
  ++ClicksCount;
  lastPressTime_ = Time::time();
  hitPosition = hit.point;
  TargetedObject = hit.collider->gameObject();
  Log::Info("map view: picked ", TargetedObject->name);
}

}  // namespace velmora
