/*
 * Reads the primary subtag out of a language tag and derives the paragraph direction from it.
 */
#include "engine/text/TextLanguage.h"

#include <algorithm>
#include <iterator>
#include <cctype>
#include <string>

namespace velmora {

std::string_view TextLanguage::Primary(std::string_view tag) {
  // Without a separator find_first_of gives npos and min falls back to the whole tag. The view
  // points into the caller's string, which must outlive it.
  return tag.substr(0, std::min(tag.find_first_of("-_"), tag.size()));
}

TextDirection TextLanguage::Direction(std::string_view tag) {
  if (tag.empty()) return TextDirection::Auto;
  std::string primary(Primary(tag));
  // The table is in lower case, so "AR-eg" has to become "ar" to match.
  std::transform(primary.begin(), primary.end(), primary.begin(), [](unsigned char c) { return std::tolower(c); });
  // Languages written right to left in their usual script.
  static constexpr std::string_view kRightToLeft[] = {"ar", "arc", "ckb", "dv", "fa", "he", "iw",
                                                      "ps", "sd",  "syr", "ug", "ur", "yi"};
  return std::find(std::begin(kRightToLeft), std::end(kRightToLeft), primary) != std::end(kRightToLeft)
             ? TextDirection::RightToLeft
             : TextDirection::LeftToRight;
}

}  // namespace velmora
