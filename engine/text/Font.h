#pragma once
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/text/FontAtlas.h"

struct FT_FaceRec_;
struct hb_font_t;

namespace velmora {

// One font file at one pixel size: FreeType rasterises its glyphs into the font's atlas and
// HarfBuzz shapes with it.
class Font {
 public:
  struct Glyph {
    FontAtlas::Slot slot;
    int left = 0, top = 0;  // bitmap offset from the pen position, y up
    bool empty = true;
  };

  // Null when the file cannot be opened as a font.
  static std::unique_ptr<Font> Open(const std::string& file, int pixelSize);
  ~Font();

  const std::string& file() const { return file_; }
  int pixelSize() const { return pixelSize_; }
  float ascender() const { return ascender_; }
  float descender() const { return descender_; }  // negative, below the baseline
  float lineHeight() const { return lineHeight_; }
  bool HasChar(char32_t c) const;
  const Glyph& GetGlyph(unsigned glyphIndex);
  hb_font_t* shaper() const { return hb_; }
  const FontAtlas& atlas() const { return atlas_; }

 private:
  Font() = default;
  std::string file_;
  int pixelSize_ = 0;
  float ascender_ = 0, descender_ = 0, lineHeight_ = 0;
  FT_FaceRec_* face_ = nullptr;
  hb_font_t* hb_ = nullptr;
  FontAtlas atlas_;
  std::unordered_map<unsigned, Glyph> glyphs_;
};

}  // namespace velmora
