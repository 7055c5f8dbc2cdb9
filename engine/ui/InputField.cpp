/*
 * Copies the field's text and hint into its labels each frame, overwriting what was set on them
 * directly; either label may be absent.
 */
#include "engine/ui/InputField.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"

namespace velmora {

VELMORA_COMPONENT(InputField);

void InputField::LateUpdate() {
  if (Text* shown = textComponent.get()) shown->text = text;
  if (Text* hint = placeholderComponent.get()) {
    hint->text = placeholder;
    hint->color = placeholderColor;
    hint->SetEnabled(text.empty());
  }
}

}  // namespace velmora
