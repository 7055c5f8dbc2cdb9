#pragma once
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/reflect/Record.h"
#include "engine/ui/Text.h"

namespace velmora {

// A one-line text field: what the player typed, and the hint shown while it is empty. The
// field draws through its two labels: textComponent shows the text, placeholderComponent the
// hint in placeholderColor, only while the text is empty.
class InputField : public Component {
 public:
  std::string text;
  bool readOnly = false;
  std::string placeholder;
  Color placeholderColor{0.5f, 0.5f, 0.5f, 1.0f};
  Ref<Text> textComponent;
  Ref<Text> placeholderComponent;
  VELMORA_FIELDS(InputField, text, readOnly, placeholder, placeholderColor, textComponent, placeholderComponent)

  // After the frame's updates, so a text set in an update is drawn in the same frame.
  void LateUpdate() override;
};

}  // namespace velmora
