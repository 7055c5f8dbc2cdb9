#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace velmora {

struct CharStyle {
  Color color;
  bool bold = false;
  bool tagged = false;  // the colour comes from a tag, not from the label
};

// A label's text with its tags taken out: the visible code points and the style of each.
// Tags are <color=#rrggbb[aa]> or <color=name> … </color> and <b> … </b>, nested freely;
// anything else that looks like a tag is shown as written.
struct StyledText {
  std::u32string chars;
  std::vector<CharStyle> styles;
};

class RichText {
 public:
  static StyledText Parse(std::string_view utf8, Color base, bool rich = true);
  // Applies fn to every code point outside tags, so digit mapping leaves "#ff0000" alone;
  // a result of 0 drops the code point.
  static std::string MapOutsideTags(std::string_view utf8, const std::function<char32_t(char32_t)>& fn);
};

}  // namespace velmora
