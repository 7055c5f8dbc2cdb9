/*
 * Computes embedding levels for a whole paragraph with FriBidi, then turns one line at a time into
 * visual order by reversing runs. Analyse has to see the full paragraph, since levels can depend
 * on text beyond a line break; ReorderLine takes its result with a range in that same text.
 */
#include "engine/text/Bidi.h"

#include <fribidi.h>

#include <algorithm>

namespace velmora {

Bidi::Paragraph Bidi::Analyse(std::u32string_view text, TextDirection direction) {
  Paragraph p;
  const auto n = static_cast<FriBidiStrIndex>(text.size());
  p.levels.assign(text.size(), direction == TextDirection::RightToLeft ? 1 : 0);
  p.rightToLeft = direction == TextDirection::RightToLeft;
  if (n == 0) return p;
  std::vector<FriBidiChar> chars(text.begin(), text.end());
  std::vector<FriBidiCharType> types(text.size());
  std::vector<FriBidiBracketType> brackets(text.size());
  std::vector<FriBidiLevel> levels(text.size());
  fribidi_get_bidi_types(chars.data(), n, types.data());
  fribidi_get_bracket_types(chars.data(), n, types.data(), brackets.data());
  FriBidiParType base = direction == TextDirection::RightToLeft   ? FRIBIDI_PAR_RTL
                        : direction == TextDirection::LeftToRight ? FRIBIDI_PAR_LTR
                                                                  : FRIBIDI_PAR_ON;
  // On failure the levels filled in above stand: one direction for the whole text, with Auto taken
  // as left to right.
  if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), n, &base, levels.data()) == 0) return p;
  p.rightToLeft = FRIBIDI_IS_RTL(base);
  for (size_t i = 0; i < text.size(); ++i) p.levels[i] = static_cast<uint8_t>(levels[i]);
  return p;
}

std::vector<int> Bidi::ReorderLine(std::u32string_view text, const Paragraph& p, int begin, int end) {
  std::vector<int> order;
  std::vector<uint8_t> levels;
  for (int i = begin; i < end; ++i) {
    order.push_back(i);
    levels.push_back(p.levels[i]);
  }
  const uint8_t baseLevel = p.rightToLeft ? 1 : 0;
  for (int k = static_cast<int>(levels.size()) - 1; k >= 0; --k) {
    char32_t c = text[begin + k];
    if (c != U' ' && c != U'\t') break;
    levels[k] = baseLevel;
  }
  if (levels.empty()) return order;
  uint8_t highest = *std::max_element(levels.begin(), levels.end());
  // 255 marks a line with no odd level, which is already in visual order.
  uint8_t lowestOdd = 255;
  for (uint8_t l : levels)
    if (l % 2 == 1) lowestOdd = std::min(lowestOdd, l);
  if (lowestOdd == 255) return order;
  // From the highest level down to the lowest odd one, each run at or above the level is reversed.
  // Levels 0 0 1 1 2 2 give the order 0 1 2 3 5 4 at level 2, then 0 1 4 5 3 2 at level 1.
  for (int level = highest; level >= lowestOdd; --level) {
    for (size_t i = 0; i < levels.size();) {
      if (levels[i] < level) {
        ++i;
        continue;
      }
      size_t j = i;
      while (j < levels.size() && levels[j] >= level) ++j;
      std::reverse(order.begin() + i, order.begin() + j);
      // Levels move with their entries, so the next pass finds its runs in the new places.
      std::reverse(levels.begin() + i, levels.begin() + j);
      i = j;
    }
  }
  return order;
}

std::vector<int> Bidi::VisualOrder(std::u32string_view text, TextDirection direction) {
  return ReorderLine(text, Analyse(text, direction), 0, static_cast<int>(text.size()));
}

}  // namespace velmora
