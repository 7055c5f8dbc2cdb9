#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/reflect/GlmCodecs.h"
#include "engine/reflect/Record.h"

namespace velmora {

// An axis-aligned rectangle: min corner and size.
struct UiRect {
  glm::vec2 min{0.0f}, size{0.0f};
  glm::vec2 max() const { return min + size; }
  glm::vec2 center() const { return min + size * 0.5f; }
  bool Contains(glm::vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y; }
};

// The layout box of a UI object inside its parent's box: anchors (fractions of the parent),
// a pivot (fraction of its own box), a size added to the anchored span, and the pivot's offset
// from the anchors. Canvas space: reference units, origin bottom left, y up. A turn about the
// view axis (the z of its local rotation, anticlockwise) turns the box and its children about its pivot.
class RectTransform : public Component {
 public:
  glm::vec2 anchorMin{0.5f, 0.5f};
  glm::vec2 anchorMax{0.5f, 0.5f};
  glm::vec2 pivot{0.5f, 0.5f};
  glm::vec2 sizeDelta{100.0f, 100.0f};
  glm::vec2 anchoredPosition{0.0f, 0.0f};
  VELMORA_FIELDS(RectTransform, anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition)

  // The box relative to its own pivot, unscaled.
  UiRect rect() const;
  // The box in canvas space, with the local scales of it and its parents applied (its bounds when turned).
  UiRect CanvasRect() const;
  // Its turn on the canvas in degrees, anticlockwise: its own and its parents' added up.
  float CanvasAngle() const;
  // Its local scale times its parents'.
  glm::vec2 CanvasScale() const;
  // A point given relative to this box's pivot, in canvas space, and back.
  glm::vec2 ToCanvas(glm::vec2 local) const;
  glm::vec2 FromCanvas(glm::vec2 canvas) const;
  // This box's pivot expressed in another box's local space (relative to that one's pivot).
  glm::vec2 PositionIn(const RectTransform& space) const;

  // Puts the box on the other side of its parent's vertical middle line, the same size and
  // height: a box on the left moves to the right; doing it twice puts it back exactly.
  void MirrorHorizontally();

  // The nearest RectTransform above this one, or null at a canvas root.
  RectTransform* parentRect() const;

 private:
  UiRect ParentRectLocal() const;
  glm::vec2 PivotInParent() const;
  glm::vec2 Scale() const;
  float LocalAngle() const;
};

}  // namespace velmora
