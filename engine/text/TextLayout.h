#pragma once
#include <glm/glm.hpp>

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/text/Bidi.h"

namespace velmora {

class FontAtlas;

// What a label asks of the layout.
struct TextLayoutSettings {
  std::string text;  // logical order, UTF-8, rich-text tags allowed
  std::string font = "NotoSans-Regular";
  float fontSize = 36.0f;
  Color color = Color::white();
  int horizontal = 0;  // 0 left, 1 centre, 2 right
  int vertical = 1;    // 0 top, 1 middle, 2 bottom
  bool richText = true;
  bool wrap = true;
  TextDirection direction = TextDirection::Auto;  // Auto: the language's, else the first strong letter's
  std::string language;                           // BCP 47 tag; chooses direction, shaping and fallback faces
  glm::vec2 size{0.0f};  // the label's rect; a width of 0 never wraps
};

// One glyph to draw: a quad in the label's rect (origin at its bottom left, y up) and the
// part of an atlas page it shows (page coordinates 0..1 from the page's top left; uvMin is
// drawn at the quad's top-left corner).
struct GlyphQuad {
  const FontAtlas* atlas = nullptr;
  int page = 0;
  glm::vec2 min{0.0f}, max{0.0f};
  glm::vec2 uvMin{0.0f}, uvMax{0.0f};
  Color color;
  bool tagged = false;  // its colour comes from a rich-text tag
  int source = 0;  // index of the code point (tags taken out) the glyph belongs to
};

struct TextLayoutResult {
  std::vector<GlyphQuad> quads;
  std::vector<std::u32string> lines;  // each line's code points in visual order, left to right
  glm::vec2 extent{0.0f};             // width of the widest line, height of all lines
};

// Rich-text parsing, line breaking, bidi ordering and shaping of one label.
class TextLayout {
 public:
  static TextLayoutResult Build(const TextLayoutSettings& s);
};

}  // namespace velmora
