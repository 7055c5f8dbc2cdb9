/*
 * Maps case one code point at a time: Map decodes the text, runs Lower or Upper over it and
 * encodes it again, so the number of code points never changes.
 */
#include "engine/text/TextCase.h"

#include "engine/text/Utf8.h"

namespace velmora {
namespace {

char32_t Lower(char32_t c) {
  if (c >= U'A' && c <= U'Z') return c + 32;
  // 0xD7 is the multiplication sign, which sits among the capitals; 0xF7, the division sign, is
  // its counterpart in Upper.
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
  if (c == 0x178) return 0xFF;
  // The excluded letters have no case partner within this block.
  if (c >= 0x100 && c <= 0x17F && c != 0x130 && c != 0x131 && c != 0x138 && c != 0x149 && c != 0x17F) {
    // Capitals are even in most of the block (0x100 to 0x101) but odd in these two stretches
    // (0x141 to 0x142).
    const bool oddPairs = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    return oddPairs ? (c % 2 == 1 ? c + 1 : c) : (c % 2 == 0 ? c + 1 : c);
  }
  return c;
}

char32_t Upper(char32_t c) {
  if (c >= U'a' && c <= U'z') return c - 32;
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
  // The partner of 0xFF lies outside Latin-1, so the offset of 32 does not apply.
  if (c == 0xFF) return 0x178;
  if (c >= 0x100 && c <= 0x17F && c != 0x130 && c != 0x131 && c != 0x138 && c != 0x149 && c != 0x17F) {
    const bool oddPairs = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    return oddPairs ? (c % 2 == 0 ? c - 1 : c) : (c % 2 == 1 ? c - 1 : c);
  }
  return c;
}

std::string Map(std::string_view s, char32_t (*fn)(char32_t)) {
  std::u32string cps = Utf8::Decode(s);
  for (char32_t& c : cps) c = fn(c);
  return Utf8::Encode(cps);
}

}  // namespace

std::string TextCase::ToLowerInvariant(std::string_view utf8) { return Map(utf8, Lower); }
std::string TextCase::ToUpperInvariant(std::string_view utf8) { return Map(utf8, Upper); }

}  // namespace velmora
