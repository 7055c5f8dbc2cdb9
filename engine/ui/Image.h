#pragma once
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/reflect/Record.h"

namespace velmora {

// A picture on the UI: a sprite by name (or a plain colour when none), tinted by a colour.
// Sliced keeps the sprite's border unstretched; Filled shows the fillAmount part of it.
class Image : public Component {
 public:
  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };

  std::string sprite;
  Color color = Color::white();
  bool raycastTarget = true;
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;  // horizontal: 0 left, 1 right; vertical: 0 bottom, 1 top; radial: 0 bottom, clockwise
  float fillAmount = 1.0f;
  bool fillClockwise = true;
  bool preserveAspect = false;
  bool mirrored = false;  // drawn mirrored left to right: an arrow faces the other way, a fill starts at the other end
  VELMORA_FIELDS(Image, sprite, color, raycastTarget, type, fillMethod, fillOrigin, fillAmount, fillClockwise,
                 preserveAspect, mirrored)
};

}  // namespace velmora
