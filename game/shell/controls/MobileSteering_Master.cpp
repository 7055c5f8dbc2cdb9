/*
 * Turns a finger drag around the handle's centre into a steering value. Pointer down stores the
 * starting pose, each drag event rotates the handle from that pose, and Update reads the resulting
 * angles, writes the steering and decides whether the visible wheel may still follow. After the
 * drag ends, isReset hands the angle over to Update, which eases it to zero and writes it to both
 * objects.
 */
#include "game/shell/controls/MobileSteering_Master.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/shell/controls/General_Controllers_Master.h"

namespace velmora {

VELMORA_COMPONENT(MobileSteering_Master);

// The remainder is first lifted to 0..360, then the upper half moves down: 270 gives -90, -200
// gives 160, and both 180 and -180 give 180.
float MobileSteering_Master::Wrap(float degrees) {
  float a = std::fmod(degrees, 360.0f);
  if (a < 0.0f) a += 360.0f;
  return a > 180.0f ? a - 360.0f : a;
}

bool MobileSteering_Master::LookTowardPointer(glm::vec2 pointer, glm::quat& look) const {
  const RectTransform* rect = gameObject()->GetComponent<RectTransform>();
  const glm::vec2 centre = rect ? rect->ToCanvas(glm::vec2(0.0f)) : glm::vec2(transform()->position());
  const glm::vec3 toward(pointer - centre, 0.0f);
  // A zero vector cannot be normalised, so no rotation is produced.
  if (glm::length(toward) <= 0.0f) return false;
  look = glm::quatLookAtLH(glm::normalize(toward), glm::vec3(0.0f, 0.0f, 1.0f));
  return true;
}

void MobileSteering_Master::OnPointerDown(const PointerEventData& e) {
  dragStartRotation = transform()->localRotation();
  glm::quat look;
  if (LookTowardPointer(e.position, look)) dragStartInverseRotation = glm::inverse(look);
  // While this is set, the arrow buttons cannot take the steering.
  if (General_Controllers_Master* c = General_Controllers_Master::instance.get()) c->SteeringDirections = true;
}

void MobileSteering_Master::OnPointerUp(const PointerEventData&) {
  if (General_Controllers_Master* c = General_Controllers_Master::instance.get()) c->SteeringDirections = false;
}

void MobileSteering_Master::OnBeginDrag(const PointerEventData&) {
  isDrag = true;
  isReset = false;
}

void MobileSteering_Master::OnDrag(const PointerEventData& e) {
  glm::quat look;
  if (!LookTowardPointer(e.position, look)) return;
  currentDragAngle = look;
  // Applies only the turn made since pointer down to the starting pose. If the finger has not
  // moved, the two look rotations cancel and the handle does not jump.
  rotation = currentDragAngle * dragStartInverseRotation * dragStartRotation;
  transform()->SetLocalRotation(rotation);
  if (!FreezeRotating && SteeringObject) SteeringObject->transform()->SetLocalRotation(rotation);
}

void MobileSteering_Master::OnEndDrag(const PointerEventData&) {
  if (currentSteeringAngle > 0.0f) isReset = true;
  isDrag = false;
}

void MobileSteering_Master::ZeroReadOuts() {
  absDebuggerAngle = 0.0f;
  oldDebuggerAngle = 0.0f;
  debuggerAngleDifference = 0.0f;
}

void MobileSteering_Master::SetZAngles(float degrees) {
  for (Transform* t : {transform(), SteeringObject ? SteeringObject->transform() : nullptr}) {
    if (!t) continue;
    glm::vec3 e = t->localEulerAngles();
    t->SetLocalEulerAngles(glm::vec3(e.x, e.y, degrees));
  }
}

void MobileSteering_Master::Update() {
  // During the return debuggerAngle is driven by the easing below, so it must not be read back
  // from the transform here.
  if (!isReset) {
    currentSteeringAngle = transform()->localEulerAngles().z;
    debuggerAngle = Wrap(currentSteeringAngle);
    isRight = steeringAngle > 0.0f;
    isLeft = steeringAngle < 0.0f;
  }

  const Transform* wheel = SteeringObject ? SteeringObject->transform() : transform();
  // Clockwise angles are negative, hence the division by -90: a wheel at -45 gives 1, and one at
  // 90 gives -2.
  const float s = 2.0f * Wrap(wheel->localEulerAngles().z) / -90.0f;
  steeringAngle = s;
  if (General_Controllers_Master* c = General_Controllers_Master::instance.get())
    c->_SteeringDirections = glm::vec2(s, 0.0f);

  const float b = std::fabs(debuggerAngle);
  // Past a quarter turn the visible wheel stops while the handle may go on: at 120 degrees the
  // difference is 30. Within the first degree past 90 the read-outs stay zero.
  if (b > 90.0f) {
    absDebuggerAngle = b;
    FreezeRotating = true;
    debuggerAngleDifference = b - 90.0f;
    if (debuggerAngleDifference <= 1.0f) ZeroReadOuts();
    else oldDebuggerAngle = std::max(oldDebuggerAngle, b);
  } else {
    FreezeRotating = false;
  }

  if (!isDrag && isReset) {
    FreezeRotating = false;
    // Each frame keeps three quarters of the angle, so 80 becomes 60, then 45. The easing alone
    // would never reach zero, so an angle of 1 degree or less is snapped to it and ends the
    // return.
    if (b > 1.0f) debuggerAngle += (0.0f - debuggerAngle) * 0.25f;
    if (std::fabs(debuggerAngle) <= 1.0f) {
      isReset = false;
      debuggerAngle = 0.0f;
      ZeroReadOuts();
    }
    SetZAngles(debuggerAngle);
  }
}

}  // namespace velmora
