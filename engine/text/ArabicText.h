#pragma once
#include <string>
#include <string_view>

namespace velmora {

// Text options of right-to-left labels: diacritics (tashkeel) kept or dropped, and Western
// digits written as Eastern Arabic digits. Joining and order are the layout's work.
class ArabicText {
 public:
  static std::string Prepare(std::string_view utf8, bool showTashkeel, bool useHinduNumbers);
};

}  // namespace velmora
