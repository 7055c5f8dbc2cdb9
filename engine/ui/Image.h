#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/reflect/Fields.h"

namespace velmora {

// A picture on the UI: a sprite by name, tinted by a colour (r, g, b, a).
class Image : public Component {
 public:
  std::string sprite;
  std::array<float, 4> color{1.0f, 1.0f, 1.0f, 1.0f};
  bool raycastTarget = true;
  VELMORA_FIELDS(Image, sprite, color, raycastTarget)
};

}  // namespace velmora
