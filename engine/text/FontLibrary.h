#pragma once
#include <string>
#include <vector>

namespace velmora {

class Font;

// Fonts by name ("NotoSans-Regular") from the system's Noto folders, at a pixel size, with one
// fallback font per script for code points the named font lacks.
class FontLibrary {
 public:
  // Null (logged once per name) when neither the font nor the default exists.
  static Font* Get(const std::string& name, int pixelSize);
  // The font that draws c: the named one when it has the glyph, else the script's font.
  static Font* ForChar(const std::string& name, bool bold, char32_t c, int pixelSize);
  static bool Exists(const std::string& name);
  static constexpr const char* kDefault = "NotoSans-Regular";
};

}  // namespace velmora
