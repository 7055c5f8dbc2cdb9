#pragma once
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/reflect/Record.h"
#include "engine/text/TextLayout.h"

namespace velmora {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
                        LowerCenter, LowerRight };
enum class HorizontalAlignment { Left, Center, Right };

// A label: the logical text it shows. Shaping, right-to-left order and the font of each script
// are applied when it is laid out, so the text itself always stays in reading order.
// Rich text understands <color=#rrggbb[aa]>…</color> and <b>…</b>.
class Text : public Component {
 public:
  std::string text;
  std::string font = "NotoSans-Regular";
  float fontSize = 36.0f;
  Color color = Color::white();
  TextAnchor alignment = TextAnchor::MiddleCenter;
  bool richText = true;
  bool wrap = true;
  TextDirection direction = TextDirection::Auto;
  std::string language;  // BCP 47 tag of the text's language; empty when unknown
  bool raycastTarget = false;
  VELMORA_FIELDS(Text, text, font, fontSize, color, alignment, richText, wrap, direction, language, raycastTarget)

  HorizontalAlignment horizontalAlignment() const;
  void SetHorizontalAlignment(HorizontalAlignment h);

  // The glyph quads of the label in a rect of the given size; kept until something but the
  // colour changes, so a fade does not shape the text again. Their colours are the tags'.
  const TextLayoutResult& Layout(glm::vec2 size);
  // The colour a glyph of the layout is drawn in: the label's, or its tag's faded with the label.
  Color GlyphColor(const GlyphQuad& q) const;

 private:
  TextLayoutSettings laidOut_;
  bool hasLayout_ = false;
  uint64_t fontGeneration_ = 0;
  TextLayoutResult layout_;
};

}  // namespace velmora
