/*
 * Keeps a value within its bounds and shows it through the anchors of the fill and handle. Pointer
 * and key input both go through SetValue, which clamps, updates the visuals and then tells the
 * listeners. Only the input paths check IsInteractable, so code can still set a disabled slider.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"

namespace velmora {

VELMORA_COMPONENT(Slider);

float Slider::Clamp(float v) const {
  // The bounds are sorted first, so minValue may be the larger one.
  v = glm::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
  return wholeNumbers ? std::round(v) : v;
}

float Slider::normalizedValue() const {
  // Equal bounds would divide by zero.
  return maxValue == minValue ? 0.0f : (value - minValue) / (maxValue - minValue);
}

void Slider::Start() { UpdateVisuals(); }

void Slider::SetValueWithoutNotify(float v) {
  value = Clamp(v);
  UpdateVisuals();
}

void Slider::SetValue(float v) {
  float before = value;
  SetValueWithoutNotify(v);
  // Compared after clamping, so a push beyond a bound already reached stays silent.
  if (value != before) onValueChanged.Invoke(value);
}

void Slider::SetRightToLeft(bool rightToLeft) {
  rightToLeft_ = rightToLeft;
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  const float n = normalizedValue();
  // Where the fill ends, as a fraction of the slider from its left edge.
  const float end = rightToLeft_ ? 1.0f - n : n;
  // At 0.3 the fill spans 0 to 0.3 left to right, or 0.7 to 1 right to left, with the handle at
  // 0.3 or 0.7.
  if (fillRect) {
    fillRect->anchorMin.x = rightToLeft_ ? end : 0.0f;
    fillRect->anchorMax.x = rightToLeft_ ? 1.0f : end;
  }
  if (handleRect) handleRect->anchorMin.x = handleRect->anchorMax.x = end;
}

bool Slider::OnMove(MoveDirection d) {
  if (!IsInteractable() || (d != MoveDirection::Left && d != MoveDirection::Right)) return false;
  float step = wholeNumbers ? 1.0f : (maxValue - minValue) * 0.1f;
  const MoveDirection raises = rightToLeft_ ? MoveDirection::Left : MoveDirection::Right;
  SetValue(value + (d == raises ? step : -step));
  // Counts as used even at a bound.
  return true;
}

void Slider::SetFromPointer(glm::vec2 canvasPoint) {
  RectTransform* r = gameObject()->GetComponent<RectTransform>();
  if (!r || !IsInteractable()) return;
  UiRect box = r->CanvasRect();
  if (box.size.x <= 0.0f) return;
  const float fromLeft = glm::clamp((canvasPoint.x - box.min.x) / box.size.x, 0.0f, 1.0f);
  // Right to left with bounds 0 and 10, a press a quarter in from the left gives 0.75, so 7.5.
  const float n = rightToLeft_ ? 1.0f - fromLeft : fromLeft;
  SetValue(minValue + n * (maxValue - minValue));
}

void Slider::OnPointerDown(const PointerEventData& e) { SetFromPointer(e.position); }
void Slider::OnDrag(const PointerEventData& e) { SetFromPointer(e.position); }

}  // namespace velmora
