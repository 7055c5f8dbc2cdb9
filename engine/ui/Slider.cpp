#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"

namespace velmora {

VELMORA_COMPONENT(Slider);

float Slider::Clamp(float v) const {
  v = glm::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
  return wholeNumbers ? std::round(v) : v;
}

float Slider::normalizedValue() const {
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
  if (value != before) onValueChanged.Invoke(value);
}

void Slider::UpdateVisuals() {
  float n = normalizedValue();
  if (fillRect) {
    fillRect->anchorMin.x = 0.0f;
    fillRect->anchorMax.x = n;
  }
  if (handleRect) handleRect->anchorMin.x = handleRect->anchorMax.x = n;
}

bool Slider::OnMove(MoveDirection d) {
  if (!IsInteractable() || (d != MoveDirection::Left && d != MoveDirection::Right)) return false;
  float step = wholeNumbers ? 1.0f : (maxValue - minValue) * 0.1f;
  SetValue(value + (d == MoveDirection::Right ? step : -step));
  return true;
}

void Slider::SetFromPointer(glm::vec2 canvasPoint) {
  RectTransform* r = gameObject()->GetComponent<RectTransform>();
  if (!r || !IsInteractable()) return;
  UiRect box = r->CanvasRect();
  if (box.size.x <= 0.0f) return;
  float n = glm::clamp((canvasPoint.x - box.min.x) / box.size.x, 0.0f, 1.0f);
  SetValue(minValue + n * (maxValue - minValue));
}

void Slider::OnPointerDown(const PointerEventData& e) { SetFromPointer(e.position); }
void Slider::OnDrag(const PointerEventData& e) { SetFromPointer(e.position); }

}  // namespace velmora
