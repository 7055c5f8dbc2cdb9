#pragma once
#include <string_view>

#include "engine/text/Bidi.h"

namespace velmora {

// What a label's language (a BCP 47 tag: "ur", "ar-EG", "en") tells its layout.
class TextLanguage {
 public:
  // The paragraph direction its readers expect; Auto (the first strong letter decides) when the
  // tag is empty.
  static TextDirection Direction(std::string_view tag);
  // The primary subtag, lower case: "ar-EG" -> "ar".
  static std::string_view Primary(std::string_view tag);
};

}  // namespace velmora
