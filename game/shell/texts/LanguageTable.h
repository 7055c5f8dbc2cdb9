#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/Bidi.h"

namespace velmora {

// The language table's text format: rows end at every newline and every ";", row 0 is a
// header, cells are cut at "," with empty cells dropped, cell 0 is the key and cell n + 1 the
// text of language n; "+" inside a text is a line break.
class LanguageTable {
 public:
  static constexpr int kRightToLeftLanguage = 0;
  static constexpr int kEnglish = 1;

  static std::vector<std::string> CutRows(std::string_view text);
  static std::vector<std::string> CutCells(std::string_view row, char separator = ',');
  // Cuts at "+", trims each piece of white space (a row's carriage return too), joins with "\n".
  static std::string LineBreaks(std::string_view text);
  // A text with "{0}" puts a value (a count, litres) where its language wants it.
  static std::string Fill(std::string text, std::string_view value);
  // The direction of a column's language when no tag names it: right to left for the first only.
  static TextDirection UntaggedDirection(int language);
};

}  // namespace velmora
