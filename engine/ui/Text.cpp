/*
 * Splits a label's anchor into its horizontal and vertical parts and keeps the last layout built.
 * Only one is kept, so asking for another size replaces what an earlier returned reference shows.
 */
#include "engine/ui/Text.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/text/FontLibrary.h"

namespace velmora {

VELMORA_COMPONENT(Text);

HorizontalAlignment Text::horizontalAlignment() const {
  // TextAnchor runs row by row, three to a row: MiddleRight is 5, so 5 % 3 = 2 is Right and 5 / 3
  // = 1 is the middle row.
  return static_cast<HorizontalAlignment>(static_cast<int>(alignment) % 3);
}

void Text::SetHorizontalAlignment(HorizontalAlignment h) {
  int row = static_cast<int>(alignment) / 3;
  alignment = static_cast<TextAnchor>(row * 3 + static_cast<int>(h));
}

const TextLayoutResult& Text::Layout(glm::vec2 size) {
  TextLayoutSettings s;
  s.text = text;
  s.font = font;
  s.fontSize = fontSize;
  s.horizontal = static_cast<int>(alignment) % 3;
  s.vertical = static_cast<int>(alignment) / 3;
  s.richText = richText;
  s.wrap = wrap;
  s.direction = direction;
  s.language = language;
  s.size = size;
  // The font generation is compared too, so a change in the font library forces a new layout even
  // when the settings match.
  const bool same = hasLayout_ && fontGeneration_ == FontLibrary::generation() && s.text == laidOut_.text && s.font == laidOut_.font &&
                    s.fontSize == laidOut_.fontSize && s.horizontal == laidOut_.horizontal &&
                    s.vertical == laidOut_.vertical && s.richText == laidOut_.richText && s.wrap == laidOut_.wrap &&
                    s.direction == laidOut_.direction && s.language == laidOut_.language && s.size == laidOut_.size;
  if (!same) {
    layout_ = TextLayout::Build(s);
    // Moved only after Build has read it.
    laidOut_ = std::move(s);
    hasLayout_ = true;
    fontGeneration_ = FontLibrary::generation();
  }
  return layout_;
}

Color Text::GlyphColor(const GlyphQuad& q) const {
  if (!q.tagged) return color;
  Color c = q.color;
  // A tag at alpha 0.5 in a label at 0.5 is drawn at 0.25.
  c.a *= color.a;
  return c;
}

}  // namespace velmora
