/*
 * Builds the plate glyphs as JSON in two forms, one object per glyph and one sprite table for all
 * of them. The glyph index ties the two together: the marker and the picture take their sprite
 * name from the same call, so they can't drift apart. The mesh is given only the index, while the
 * pictures are laid out here from the lit cells.
 */
#include "tools/custgen/PlateSet.h"

#include "engine/reflect/Fields.h"
#include "game/customisation/plates/PlateGlyphs.h"
#include "tools/custgen/ShapePart.h"

namespace velmora {

namespace {
using Json = reflect::Json;
}  // namespace

// Raised a few millimetres, a glyph's shadow would not show: it casts none.
Json PlateSet::GlyphTemplate(int glyph) {
  const Json marker{{"type", "PlateDigits_Ref"},
                    {"characterSprite", PlateGlyphs::Sprite(glyph)},
                    {"characterName", PlateGlyphs::Name(glyph)},
                    {"indx", glyph}};
  const Json mesh{{"type", "ProceduralMesh"}, {"generator", "PlateGlyph"}, {"parameters", Json{{"glyph", glyph}}}};
  return Json{{"objects", Json::array({Json{{"name", std::to_string(glyph)}, {"components", Json::array({marker, Json{{"type", "MeshRenderer"}, {"castShadows", false}}, mesh})}}})}};
}

// Cells of an eighth of the tile, the glyph centred on it.
Json PlateSet::SpritesDocument() {
  constexpr float kCell = 1.0f / 8.0f;
  // Half the spare space goes on each side: a glyph five columns wide would start at (1 - 5/8) / 2
  // = 0.1875.
  const float left = (1.0f - PlateGlyphs::kColumns * kCell) * 0.5f, top = 1.0f - (1.0f - PlateGlyphs::kRows * kCell) * 0.5f;
  Json sprites = Json::array();
  for (int g = 0; g < PlateGlyphs::Count(); ++g) {
    // The tile comes before the cells that lie on it, and a glyph with no lit cell still gets one.
    Json parts = Json::array({ShapePart::Make("rect", 0, 0, 1, 1, Color(0.93f, 0.92f, 0.86f))});
    for (int row = 0; row < PlateGlyphs::kRows; ++row)
      for (int column = 0; column < PlateGlyphs::kColumns; ++column)
        if (PlateGlyphs::Lit(g, column, row)) {
          // Rows count down from the top while y counts up, so a cell's lower edge is t - kCell.
          const float l = left + static_cast<float>(column) * kCell, t = top - static_cast<float>(row) * kCell;
          parts.push_back(ShapePart::Make("rect", l, t - kCell, l + kCell, t, Color(0.06f, 0.06f, 0.07f)));
        }
    sprites.push_back(Json{{"name", PlateGlyphs::Sprite(g)}, {"parts", parts}});
  }
  return Json{{"sprites", sprites}, {"atlases", Json::array()}};
}

}  // namespace velmora
