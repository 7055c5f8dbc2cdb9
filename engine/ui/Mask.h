#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/reflect/Record.h"

namespace velmora {

class GameObject;
struct UiRect;

// Clips what lies below it to its rect, for drawing and for pointer hits.
class Mask : public Component {
 public:
  bool showMaskGraphic = true;
  VELMORA_FIELDS(Mask, showMaskGraphic)

  // False when a point (canvas units) falls outside a mask above obj.
  static bool Visible(const GameObject* obj, glm::vec2 canvasPoint);
};

}  // namespace velmora
