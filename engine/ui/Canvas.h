#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/reflect/GlmCodecs.h"
#include "engine/reflect/Record.h"

namespace velmora {

// The root of a UI tree, laid out at a reference resolution and scaled to the window: the
// scale blends the width and height ratios (geometric mean at match 0.5).
class Canvas : public Component {
 public:
  glm::vec2 referenceResolution{1920.0f, 1080.0f};
  float matchWidthOrHeight = 0.5f;
  int sortingOrder = 0;
  VELMORA_FIELDS(Canvas, referenceResolution, matchWidthOrHeight, sortingOrder)

  // Window pixels per canvas unit.
  float scaleFactor() const;
  // The canvas in its own units: the window divided by the scale.
  glm::vec2 size() const;
  // Window pixels (origin bottom left) to canvas units, and back.
  glm::vec2 ScreenToCanvas(glm::vec2 pixels) const { return pixels / scaleFactor(); }
  glm::vec2 CanvasToScreen(glm::vec2 units) const { return units * scaleFactor(); }
};

}  // namespace velmora
