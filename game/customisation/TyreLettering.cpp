/*
 * Draws brand names as sidewall pictures and registers a generator for each brand index. When a
 * generator runs, it takes the name from the catalogue, turns it into glyph numbers and colours a
 * grid of cells pixel by pixel. The repeat count and the drawing must work out the same unit,
 * glyph cells plus gap, or the picture would end partway through a name.
 */
#include "game/customisation/TyreLettering.h"

#include <algorithm>
#include <cmath>

#include "engine/render/GeneratedTextures.h"
#include "engine/render/Texture.h"
#include "game/customisation/TyreBrandsCatalogue.h"
#include "game/customisation/records/Tires_Database.h"

namespace velmora {

std::vector<int> TyreLettering::Glyphs(const std::string& name) {
  std::vector<int> out;
  for (size_t i = 0; i < name.size() && i < static_cast<size_t>(kMaxGlyphs); ++i) out.push_back(PlateGlyphs::Of(name[i]));
  return out;
}

int TyreLettering::Repeats(const std::string& name) {
  const int unit = static_cast<int>(Glyphs(name).size()) * kGlyphCells + kGap;
  // Whole repeats let the picture's two ends meet between names. An empty name is just the gap of
  // 6 cells, so 200 / 6 gives 33; a unit above 400 cells would round to 0 without the floor of 1.
  return std::max(1, static_cast<int>(std::lround(static_cast<double>(kCellsAround) / unit)));
}

TyreLettering::Picture TyreLettering::Draw(const std::string& name) {
  const std::vector<int> glyphs = Glyphs(name);
  const int unit = static_cast<int>(glyphs.size()) * kGlyphCells + kGap;
  Picture p;
  p.width = Repeats(name) * unit * kCell;
  p.height = kCellRows * kCell;
  // The loop writes only the three colour bytes, so this fill is what makes alpha opaque.
  p.rgba.assign(static_cast<size_t>(p.width) * p.height * 4, 255);
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) {
      // Counting cells from the right edge mirrors the name. With a margin of 2, y 0 to 7 gives
      // rows -2 and -1, and row 0 starts at y 8.
      const int row = y / kCell - kMargin, cell = (p.width - 1 - x) / kCell % unit;
      const size_t g = static_cast<size_t>(cell / kGlyphCells);
      const bool ink = g < glyphs.size() && PlateGlyphs::Lit(glyphs[g], cell % kGlyphCells, row);
      uint8_t* px = &p.rgba[(static_cast<size_t>(y) * p.width + x) * 4];
      px[0] = px[1] = px[2] = ink ? kInk : kRubber;
    }
  return p;
}

std::shared_ptr<Texture> TyreLettering::Make(const std::string& name) {
  Picture p = Draw(name);
  auto texture = std::make_shared<Texture>("Tyre lettering " + name, p.width, p.height, std::move(p.rgba));
  texture->followsMipmapLimit = true;
  return texture;
}

namespace {

// Registered before any material can name them; the brand's name is read when first drawn.
[[maybe_unused]] const bool registered = [] {
  for (int b = 0; b < Tires_Database::kBrands; ++b)
    GeneratedTextures::Register(TyreLettering::PictureName(b), [b] {
      const auto& brands = TyreBrandsCatalogue::All();
      return TyreLettering::Make(b < static_cast<int>(brands.size()) ? brands[static_cast<size_t>(b)].BrandName : "");
    });
  return true;
}();

}  // namespace

}  // namespace velmora
