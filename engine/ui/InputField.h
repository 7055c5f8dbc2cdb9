#pragma once
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/reflect/Fields.h"

namespace velmora {

// A one-line text field: what the player typed, and the hint shown while it is empty.
class InputField : public Component {
 public:
  std::string text;
  bool readOnly = false;
  std::string placeholder;
  Color placeholderColor{0.5f, 0.5f, 0.5f, 1.0f};
  VELMORA_FIELDS(InputField, text, readOnly, placeholder, placeholderColor)
};

}  // namespace velmora
