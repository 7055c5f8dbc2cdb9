#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/reflect/Fields.h"

namespace velmora {

// A label: the logical text it shows.
class Text : public Component {
 public:
  std::string text;
  VELMORA_FIELDS(Text, text)
};

}  // namespace velmora
