/*
 * Opens a font face, reads its metrics and hands out rasterised glyphs, each drawn once into the
 * atlas and kept by glyph index.
 */
#include "engine/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>
#include <hb.h>

#include "engine/core/Log.h"

namespace velmora {
namespace {
// Started once on first use and shared by all fonts; null if FreeType failed, and Open then
// returns null.
FT_Library Library() {
  static FT_Library lib = [] {
    FT_Library l = nullptr;
    if (FT_Init_FreeType(&l) != 0) Log::Error("FreeType could not start");
    return l;
  }();
  return lib;
}
}  // namespace

std::unique_ptr<Font> Font::Open(const std::string& file, int pixelSize) {
  FT_Library lib = Library();
  FT_Face face = nullptr;
  if (!lib || FT_New_Face(lib, file.c_str(), 0, &face) != 0) return nullptr;
  if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) != 0) {
    FT_Done_Face(face);
    return nullptr;
  }
  std::unique_ptr<Font> f(new Font());
  f->file_ = file;
  f->pixelSize_ = pixelSize;
  f->face_ = face;
  // FreeType gives these metrics in 1/64 pixel: 1216 means 19 pixels.
  f->ascender_ = face->size->metrics.ascender / 64.0f;
  f->descender_ = face->size->metrics.descender / 64.0f;
  f->lineHeight_ = face->size->metrics.height / 64.0f;
  // Takes its own reference to the face, so the destructor releases both.
  f->hb_ = hb_ft_font_create_referenced(face);
  return f;
}

Font::~Font() {
  if (hb_) hb_font_destroy(hb_);
  if (face_) FT_Done_Face(face_);
}

// Index 0 is the missing glyph.
bool Font::HasChar(char32_t c) const { return FT_Get_Char_Index(face_, c) != 0; }

const Font::Glyph& Font::GetGlyph(unsigned glyphIndex) {
  auto it = glyphs_.find(glyphIndex);
  if (it != glyphs_.end()) return it->second;
  Glyph g;
  if (FT_Load_Glyph(face_, glyphIndex, FT_LOAD_DEFAULT) == 0 &&
      FT_Render_Glyph(face_->glyph, FT_RENDER_MODE_NORMAL) == 0) {
    const FT_Bitmap& bm = face_->glyph->bitmap;
    if (bm.width > 0 && bm.rows > 0) {
      g.slot = atlas_.Add(bm.buffer, static_cast<int>(bm.width), static_cast<int>(bm.rows), bm.pitch);
      g.left = face_->glyph->bitmap_left;
      g.top = face_->glyph->bitmap_top;
      g.empty = false;
    }
  }
  // Failed and blank glyphs are stored as empty too, so they are not tried again. The map keeps
  // its elements in place as it grows, so returned references stay valid.
  return glyphs_.emplace(glyphIndex, g).first->second;
}

}  // namespace velmora
