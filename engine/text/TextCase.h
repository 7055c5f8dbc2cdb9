#pragma once
#include <string>
#include <string_view>

namespace velmora {

// Culture-independent case mapping of the Latin letters (ASCII, Latin-1 and Latin Extended-A);
// scripts without case pass through.
class TextCase {
 public:
  static std::string ToLowerInvariant(std::string_view utf8);
  static std::string ToUpperInvariant(std::string_view utf8);
};

}  // namespace velmora
