#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

class Font;
class FontAtlas;

// Fonts by name ("NotoSans-Regular") from the system's Noto folders, at a pixel size, with a
// fallback face per script (and per language where one script has several) for code points the
// named font lacks.
class FontLibrary {
 public:
  // Null (logged once per name) when neither the font nor the default exists.
  static Font* Get(const std::string& name, int pixelSize);
  // The font that draws c in a text of the given language: the named one when it has the glyph,
  // else the face of c's script in the named font's weight (bold also when the text asks for it).
  static Font* ForChar(const std::string& name, bool bold, char32_t c, int pixelSize, std::string_view language = {});
  static bool Exists(const std::string& name);
  // The folders searched, in order; setting them forgets which files were found.
  static const std::vector<std::string>& Folders();
  static void SetFolders(std::vector<std::string> folders);
  // Fonts whose glyphs no frame has drawn for a while are freed with their atlas pages (a size
  // a label no longer has, say). The renderer marks every atlas it draws from; Sweep frees the
  // fonts none was marked for since the last sweep and returns their atlases' ids. A label's
  // layout is built again once `generation` has moved on, so none keeps a freed atlas.
  static void MarkDrawn(const FontAtlas* atlas);
  static std::vector<uint64_t> Sweep();
  static uint64_t generation();
  // Empty when the default font can be opened, else what is wrong and how to mend it.
  static std::string CheckDefault();
  static constexpr const char* kDefault = "NotoSans-Regular";
};

}  // namespace velmora
