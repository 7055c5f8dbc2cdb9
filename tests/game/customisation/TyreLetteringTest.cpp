#include <gtest/gtest.h>

#include <string>

#include "engine/render/GeneratedTextures.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "game/customisation/TyreBrandsCatalogue.h"
#include "game/customisation/TyreLettering.h"
#include "game/customisation/records/Tires_Database.h"
#include "support/EngineFixture.h"

using namespace velmora;

namespace {

using L = TyreLettering;

// Cells counted as the picture is seen on a fitted tyre: mirrored.
bool Ink(const L::Picture& p, int cellX, int cellY) {
  const int x = p.width - 1 - (cellX * L::kCell + L::kCell / 2), y = cellY * L::kCell + L::kCell / 2;
  return p.rgba[(static_cast<size_t>(y) * p.width + x) * 4] == L::kInk;
}

// Reads the picture back cell by cell: per repeat, the glyph each slot shows (its top row the
// one nearest the shoulder, at the picture's bottom), ' ' for a blank slot, '?' for a pattern off
// the table. Ink in the margins or a gap reads as '!'.
std::vector<std::string> Read(const L::Picture& p, size_t letters) {
  const int unit = static_cast<int>(letters) * L::kGlyphCells + L::kGap;
  std::vector<std::string> out;
  for (int start = 0; start < p.width / L::kCell; start += unit) {
    std::string text;
    for (int cell = 0; cell < unit; ++cell)
      for (int row = 0; row < L::kCellRows; ++row) {
        const bool glyphCell = cell < static_cast<int>(letters) * L::kGlyphCells && cell % L::kGlyphCells < PlateGlyphs::kColumns &&
                               row >= L::kMargin && row < L::kMargin + PlateGlyphs::kRows;
        if (!glyphCell && Ink(p, start + cell, row)) text = "!";
      }
    for (size_t slot = 0; slot < letters && text != "!"; ++slot) {
      char shown = ' ';
      bool blank = true;
      for (int c = 0; c < PlateGlyphs::kColumns; ++c)
        for (int r = 0; r < PlateGlyphs::kRows; ++r) blank = blank && !Ink(p, start + static_cast<int>(slot) * L::kGlyphCells + c, L::kMargin + r);
      if (!blank) {
        shown = '?';
        for (int g = 0; g < PlateGlyphs::Count(); ++g) {
          bool same = true;
          for (int c = 0; c < PlateGlyphs::kColumns; ++c)
            for (int r = 0; r < PlateGlyphs::kRows; ++r)
              same = same && PlateGlyphs::Lit(g, c, r) == Ink(p, start + static_cast<int>(slot) * L::kGlyphCells + c, L::kMargin + r);
          if (same) shown = PlateGlyphs::Name(g)[0];
        }
      }
      text += shown;
    }
    out.push_back(text);
  }
  return out;
}

}  // namespace

// The pixels spell the name round the sidewall, whole each time, upper-cased, with blanks for
// what the glyphs can't show, and nothing outside the letters' band (the car's tyres showing
// them the right way round is checked on the car).
TEST(TyreLettering, PixelsSpellTheNameRoundTheSidewall) {
  const struct {
    std::string name, spelled;
  } cases[] = {{"ROADLINE", "ROADLINE"}, {"Dunegrip", "DUNEGRIP"}, {"Halden 7", "HALDEN 7"}, {"Q\xc3\xa9", "Q  "}, {"", ""}};
  for (const auto& c : cases) {
    const L::Picture p = L::Draw(c.name);
    ASSERT_EQ(p.height, L::kCellRows * L::kCell) << c.name;
    ASSERT_EQ(p.rgba.size(), static_cast<size_t>(p.width) * p.height * 4) << c.name;
    const std::vector<std::string> read = Read(p, c.spelled.size());
    EXPECT_EQ(static_cast<int>(read.size()), L::Repeats(c.name)) << c.name;
    EXPECT_GE(read.size(), 1u) << c.name;
    for (const std::string& r : read) EXPECT_EQ(r, c.spelled) << c.name;
  }
}

// A name from a file can't make a picture wider than its cut.
TEST(TyreLettering, LongNamesAreCut) {
  const std::string name(500, 'W');
  EXPECT_EQ(L::Glyphs(name).size(), static_cast<size_t>(L::kMaxGlyphs));
  EXPECT_EQ(L::Draw(name).width, L::Repeats(name) * (L::kMaxGlyphs * L::kGlyphCells + L::kGap) * L::kCell);
}

namespace {
class TyreBrandMaterials : public EngineFixture {};
}  // namespace

// Each packaged brand material shows its brand's lettering, drawn from the catalogue's name,
// not a camera's target.
TEST_F(TyreBrandMaterials, EachNamesItsBrandsLettering) {
  const auto& brands = TyreBrandsCatalogue::All();
  ASSERT_EQ(brands.size(), static_cast<size_t>(Tires_Database::kBrands));
  for (int b = 0; b < Tires_Database::kBrands; ++b) {
    const auto material = Material::Load("Customizations/Tires/TireBrand-" + std::to_string(b));
    ASSERT_NE(material, nullptr) << b;
    const auto picture = material->GetTexture("_MainTex");
    ASSERT_NE(picture, nullptr) << b;
    EXPECT_EQ(picture, GeneratedTextures::Find(L::PictureName(b))) << b;
    EXPECT_EQ(picture->width(), L::Draw(brands[static_cast<size_t>(b)].BrandName).width) << b;
    EXPECT_EQ(material->color(), Color::white()) << b;
  }
}
