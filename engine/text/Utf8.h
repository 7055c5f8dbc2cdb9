#pragma once
#include <string>
#include <string_view>

namespace velmora {

// UTF-8 <-> code points; a malformed byte reads as U+FFFD.
class Utf8 {
 public:
  static std::u32string Decode(std::string_view s);
  static std::string Encode(std::u32string_view s);
  // Well-formed UTF-8 only: no stray or overlong bytes, no surrogates, nothing past U+10FFFF.
  static bool IsValid(std::string_view s);
};

}  // namespace velmora
