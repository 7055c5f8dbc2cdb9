/*
 * Builds the front and rear number plates of a car as JSON objects. Characters derives glyph
 * numbers from the brand and the roster index, and Plates hangs them on a row of slots that both
 * plates carry alike.
 */
#include "tools/cargen/PlateMounts.h"

#include <algorithm>
#include <string>

#include "engine/reflect/Fields.h"
#include "game/customisation/plates/PlateGlyphs.h"
#include "game/customisation/plates/PlateMeshGenerator.h"

namespace velmora {

namespace {

using Json = reflect::Json;

Json Num(float v) { return reflect::ShortestDouble(v); }

// A character off the glyph table is a 0.
int GlyphOf(char c) { return std::max(PlateGlyphs::Of(c), 0); }

}  // namespace

// Gives seven glyphs: three from the brand, padded with X if it is shorter, then four digits.
// Index 7 gives 8 * 1373 = 10984, of which 984 remains and is written 0984.
std::vector<int> PlateMounts::Characters(const CarSpec& spec, int catalogueIndex) {
  std::string text = spec.Brand.substr(0, 3);
  text.resize(3, 'X');
  const int number = (catalogueIndex + 1) * 1373 % 10000;
  // Adding 10000 and dropping the leading 1 keeps the zeros in front.
  const std::string digits = std::to_string(10000 + number).substr(1);
  text += digits;
  std::vector<int> out;
  for (char c : text) out.push_back(GlyphOf(c));
  return out;
}

Json PlateMounts::Plates(const CarSpec& spec, int catalogueIndex, float bodyZ, float height) {
  const std::vector<int> glyphs = Characters(spec, catalogueIndex);
  Json slots = Json::array();
  // kSlots must not exceed the seven glyphs Characters returns.
  for (int i = 0; i < PlateGlyphs::kSlots; ++i)
    slots.push_back(Json{{"name", "Slot" + std::to_string(i)},
                         {"position", Json::array({Num(PlateMeshGenerator::SlotX(i)), 0, 0.001})},
                         {"components", Json::array({Json{{"type", "Plate_Position_Ref"}}})},
                         {"children", Json::array({Json{{"template", PlateGlyphs::kFolder + std::to_string(glyphs[static_cast<size_t>(i)])}}})}});
  auto plate = [&](const char* name, float z, float turn) {
    return Json{{"name", name},
                {"position", Json::array({0, Num(height), Num(z)})},
                {"rotation", Json::array({0, Num(turn), 0})},
                {"components", Json::array({Json{{"type", "Plate"}, {"PlateSkinIndx", 0}},
                                            Json{{"type", "MeshRenderer"}, {"castShadows", false}},
                                            Json{{"type", "ProceduralMesh"}, {"generator", "PlateBacking"}}})},
                {"children", slots}};
  };
  // With a length of 4.4 each plate stands 2.21 from bodyZ, 0.01 beyond half the length.
  const float half = spec.Length * 0.5f + 0.01f;
  return Json::array({plate("FrontPlate", bodyZ + half, 0.0f), plate("RearPlate", bodyZ - half, 180.0f)});
}

}  // namespace velmora
