#pragma once
#include "engine/core/DocumentContext.h"
#include "engine/reflect/Record.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace velmora {

// A value between two bounds, set by pressing or dragging across the slider or by left and right
// steps while selected. Left to right, the fill grows from the left and its right anchor follows
// the value; right to left (for right-to-left languages) it grows from the right. Either way the
// value rises towards the side the fill grows to, under the pointer and the arrow keys alike.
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
  bool rightToLeft() const { return rightToLeft_; }
  void SetRightToLeft(bool rightToLeft);

  void Start() override;
  bool OnMove(MoveDirection d) override;
  void OnPointerDown(const PointerEventData& e) override;
  void OnDrag(const PointerEventData& e) override;

 private:
  float Clamp(float v) const;
  void UpdateVisuals();
  void SetFromPointer(glm::vec2 canvasPoint);
  bool rightToLeft_ = false;
};

}  // namespace velmora
