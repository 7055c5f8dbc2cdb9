#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

namespace velmora {

enum class TextDirection { Auto, LeftToRight, RightToLeft };

// The Unicode bidirectional algorithm over one paragraph (FriBidi resolves the levels).
class Bidi {
 public:
  struct Paragraph {
    std::vector<uint8_t> levels;  // one per code point; odd = right to left
    bool rightToLeft = false;     // the resolved base direction
  };
  static Paragraph Analyse(std::u32string_view text, TextDirection direction);
  // Visual order of the code points [begin, end) of a paragraph: entry k is the logical index
  // shown k-th from the left. Trailing blanks take the base level, as the algorithm asks.
  static std::vector<int> ReorderLine(std::u32string_view text, const Paragraph& p, int begin, int end);
  // Both steps for a one-line text.
  static std::vector<int> VisualOrder(std::u32string_view text, TextDirection direction);
};

}  // namespace velmora
