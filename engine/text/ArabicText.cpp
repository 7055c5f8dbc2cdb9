/*
 * Rewrites a label's characters ahead of layout, leaving its rich-text tags as they are.
 */
#include "engine/text/ArabicText.h"

#include "engine/text/RichText.h"

namespace velmora {

std::string ArabicText::Prepare(std::string_view utf8, bool showTashkeel, bool useHinduNumbers) {
  return RichText::MapOutsideTags(utf8, [&](char32_t c) -> char32_t {
    if (!showTashkeel && c >= 0x064B && c <= 0x0652) return 0;
    // The digit's value is the offset: '7' becomes U+0667.
    if (useHinduNumbers && c >= U'0' && c <= U'9') return 0x0660 + (c - U'0');
    return c;
  });
}

}  // namespace velmora
