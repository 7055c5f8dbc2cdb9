#pragma once
#include "engine/core/DocumentContext.h"
#include "engine/reflect/Fields.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace velmora {

// A value between two bounds, set by pressing or dragging across the slider (left to right)
// or by left and right steps while selected. The fill rect's right anchor follows the value.
class Slider : public Selectable, public PointerHandler, public DragHandler {
 public:
  float minValue = 0.0f;
  float maxValue = 1.0f;
  float value = 0.0f;
  bool wholeNumbers = false;
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  UiValueEvent<float> onValueChanged;
  VELMORA_FIELDS(Slider, interactable, minValue, maxValue, value, wholeNumbers, fillRect, handleRect, onValueChanged)

  void SetValue(float v);
  // Sets the value without telling the listeners (pages loading a stored value).
  void SetValueWithoutNotify(float v);
  float normalizedValue() const;

  void Start() override;
  bool OnMove(MoveDirection d) override;
  void OnPointerDown(const PointerEventData& e) override;
  void OnDrag(const PointerEventData& e) override;

 private:
  float Clamp(float v) const;
  void UpdateVisuals();
  void SetFromPointer(glm::vec2 canvasPoint);
};

}  // namespace velmora
