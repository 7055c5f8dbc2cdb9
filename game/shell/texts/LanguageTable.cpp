/*
 * Parses the language table and prepares its texts, without keeping any state. A table is cut into
 * rows, a row into cells, and a cell gets its line breaks and its value just before it is shown.
 */
#include "game/shell/texts/LanguageTable.h"

namespace velmora {
namespace {
// Returns a view into the input, so it must not outlive that text. Blank input gives an empty
// view.
std::string_view Trim(std::string_view s) {
  const char* blanks = " \t\r\n\v\f";
  size_t a = s.find_first_not_of(blanks);
  if (a == std::string_view::npos) return {};
  size_t b = s.find_last_not_of(blanks);
  return s.substr(a, b - a + 1);
}
}  // namespace

std::vector<std::string> LanguageTable::CutRows(std::string_view text) {
  // Starting with one row means empty text gives one empty row, and a final newline leaves an
  // empty last row: "a;b\n" gives "a", "b" and "".
  std::vector<std::string> rows(1);
  for (char c : text) {
    if (c == '\n' || c == ';') rows.emplace_back();
    else rows.back().push_back(c);
  }
  return rows;
}

std::vector<std::string> LanguageTable::CutCells(std::string_view row, char separator) {
  std::vector<std::string> cells;
  size_t start = 0;
  while (start <= row.size()) {
    size_t end = row.find(separator, start);
    if (end == std::string_view::npos) end = row.size();
    // Dropping empty cells moves later ones left: "k,,x" gives "k" and "x", so x becomes cell 1.
    if (end > start) cells.emplace_back(row.substr(start, end - start));
    start = end + 1;
  }
  return cells;
}

std::string LanguageTable::LineBreaks(std::string_view text) {
  std::string out;
  size_t start = 0;
  while (true) {
    size_t plus = text.find('+', start);
    std::string_view piece = text.substr(start, plus == std::string_view::npos ? std::string_view::npos : plus - start);
    // Every piece but the first gets a break in front: "a + b" becomes "a", a newline, then "b".
    if (start > 0) out.push_back('\n');
    out.append(Trim(piece));
    if (plus == std::string_view::npos) break;
    start = plus + 1;
  }
  return out;
}

std::string LanguageTable::Fill(std::string text, std::string_view value) {
  constexpr std::string_view slot = "{0}";
  // The search resumes after the inserted value, so a value that itself contains "{0}" cannot loop
  // forever.
  for (size_t at = text.find(slot); at != std::string::npos; at = text.find(slot, at + value.size()))
    text.replace(at, slot.size(), value);
  return text;
}

TextDirection LanguageTable::UntaggedDirection(int language) {
  return language == kRightToLeftLanguage ? TextDirection::RightToLeft : TextDirection::LeftToRight;
}

}  // namespace velmora
