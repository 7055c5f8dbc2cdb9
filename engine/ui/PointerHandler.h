#pragma once
#include <glm/glm.hpp>

namespace velmora {

// What the event system tells a component about the pointer (mouse or one finger).
// Positions are canvas units.
struct PointerEventData {
  glm::vec2 position{0.0f};
  glm::vec2 delta{0.0f};
  glm::vec2 pressPosition{0.0f};
};

// Mixed into a component that wants pointer events on its object or below it.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual void OnPointerDown(const PointerEventData&) {}
  virtual void OnPointerUp(const PointerEventData&) {}
  virtual void OnPointerEnter(const PointerEventData&) {}
  virtual void OnPointerExit(const PointerEventData&) {}
};

// Mixed into a component that follows a drag that started on it or below it.
class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void OnBeginDrag(const PointerEventData&) {}
  virtual void OnDrag(const PointerEventData&) {}
  virtual void OnEndDrag(const PointerEventData&) {}
  virtual void OnScroll(glm::vec2 delta) {}
};

}  // namespace velmora
