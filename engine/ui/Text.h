#pragma once
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/reflect/Fields.h"

namespace velmora {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
                        LowerCenter, LowerRight };
enum class HorizontalAlignment { Left, Center, Right };

// A label: the logical text it shows, laid out (shaped, ordered, wrapped) when drawn.
// Rich text understands <color=#rrggbb[aa]>…</color> and <b>…</b>.
class Text : public Component {
 public:
  std::string text;
  std::string font = "NotoSans-Regular";
  float fontSize = 36.0f;
  std::array<float, 4> color{1.0f, 1.0f, 1.0f, 1.0f};
  TextAnchor alignment = TextAnchor::MiddleCenter;
  bool richText = true;
  bool wrap = true;
  bool raycastTarget = false;
  VELMORA_FIELDS(Text, text, font, fontSize, color, alignment, richText, wrap, raycastTarget)

  HorizontalAlignment horizontalAlignment() const;
  void SetHorizontalAlignment(HorizontalAlignment h);
};

}  // namespace velmora
