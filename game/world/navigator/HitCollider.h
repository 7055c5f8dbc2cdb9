#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Record.h"

namespace velmora {

// Tap picking through the map camera on its object: a press that hits the world records what
// and where, and presses in quick succession count toward a double tap. Presses on the map
// view's buttons and presses that hit nothing count for nothing.
class HitCollider : public Component {
 public:
  // Longest gap between the presses of a double tap.
  static constexpr float kDoubleTapWindow = 0.35f;

  Ref<GameObject> TargetedObject;
  glm::vec3 hitPosition{0.0f};
  int ClicksCount = 0;
  VELMORA_FIELDS(HitCollider, ClicksCount)

  void Update() override;

 private:
  void Press(glm::vec2 screen);
  float lastPressTime_ = 0.0f;
};

}  // namespace velmora
