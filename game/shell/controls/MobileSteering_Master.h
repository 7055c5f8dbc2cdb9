#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Record.h"
#include "engine/ui/PointerHandler.h"

namespace velmora {

// The on-screen steering wheel, on its invisible drag handle: the finger turns the handle, the
// visible wheel follows up to about a quarter turn each way, and the wheel's angle is the
// steering value (45 degrees clockwise is full right, a quarter turn is 2). Let go, it returns
// to the centre by a quarter of the remaining angle per frame.
class MobileSteering_Master : public Component, public PointerHandler, public DragHandler {
 public:
  Ref<GameObject> SteeringObject;
  float steeringAngle = 0.0f;
  float debuggerAngle = 0.0f;
  float absDebuggerAngle = 0.0f;
  float oldDebuggerAngle = 0.0f;
  float debuggerAngleDifference = 0.0f;
  bool FreezeRotating = false;
  bool isRight = false;
  bool isLeft = false;
  glm::quat dragStartRotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::quat dragStartInverseRotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::quat currentDragAngle{1.0f, 0.0f, 0.0f, 0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  float warpCurrentDragAngle = 0.0f;
  float currentSteeringAngle = 0.0f;
  bool isDrag = false;
  bool isReset = false;
  VELMORA_FIELDS(MobileSteering_Master, SteeringObject, steeringAngle, debuggerAngle, absDebuggerAngle,
                 oldDebuggerAngle, debuggerAngleDifference, FreezeRotating, isRight, isLeft, warpCurrentDragAngle,
                 currentSteeringAngle, isDrag, isReset)

  void OnPointerDown(const PointerEventData& e) override;
  void OnPointerUp(const PointerEventData& e) override;
  void OnBeginDrag(const PointerEventData& e) override;
  void OnDrag(const PointerEventData& e) override;
  void OnEndDrag(const PointerEventData& e) override;
  void Update() override;

  // An angle in degrees brought to -180..180.
  static float Wrap(float degrees);

 private:
  // The rotation looking from the handle toward the pointer, with the world forward axis as up;
  // false when the pointer sits on the handle's centre and gives no direction.
  bool LookTowardPointer(glm::vec2 pointer, glm::quat& look) const;
  void ZeroReadOuts();
  void SetZAngles(float degrees);
};

}  // namespace velmora
