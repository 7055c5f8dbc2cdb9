/*
 * Turns each design into a paint material, a price and a card picture for a car. Materials and
 * Icons both ask BaseOf for the base colour, so the card shows the paint the material gets. A skin
 * is known by its place in Designs, which ties its material path, price and icon name together;
 * reordering the designs renumbers the skins. Problems is the only place that judges the values,
 * so it comes before the rest.
 */
#include "tools/cargen/SkinRange.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/reflect/Fields.h"
#include "engine/render/RoundelNumber.h"
#include "game/customisation/plates/PlateGlyphs.h"

namespace velmora {

namespace {

using Json = reflect::Json;

// Asked as "not inside" so that a NaN, which fails every comparison, counts as out of range.
bool Unit(const Color& c) {
  for (float v : {c.r, c.g, c.b})
    if (!(v >= 0.0f && v <= 1.0f)) return false;
  return true;
}

// The box runs from the low corner to the high one with y growing upwards: the wheels start at
// 0.16, the roof ends at 0.8. The radius is written only when there is one.
Json Part(const char* shape, float x0, float y0, float x1, float y1, const Color& c, float radius = 0.0f) {
  Json p{{"shape", shape},
         {"box", Json::array({reflect::ShortestDouble(x0), reflect::ShortestDouble(y0), reflect::ShortestDouble(x1),
                              reflect::ShortestDouble(y1)})},
         {"color", reflect::ToJson(c)}};
  if (radius > 0.0f) p["radius"] = reflect::ShortestDouble(radius);
  return p;
}

// The card picture: the car from the side in its base colour, the pattern laid over it.
Json Picture(const SkinDesign& d, const Color& base) {
  // The order of the parts is the order of painting: body and roof, then the pattern, then the
  // tyres, which must stay on top of both.
  Json parts = Json::array();
  parts.push_back(Part("roundedRect", 0.04f, 0.3f, 0.96f, 0.62f, base, 8.0f));
  parts.push_back(Part("roundedRect", 0.28f, 0.58f, 0.72f, 0.8f, d.Kind == 2 ? d.Colour1 : base, 6.0f));
  switch (d.Kind) {
    case 1:
      parts.push_back(Part("rect", 0.04f, 0.5f, 0.96f, 0.53f, d.Colour1));
      parts.push_back(Part("rect", 0.04f, 0.55f, 0.96f, 0.58f, d.Colour1));
      break;
    case 2:
      parts.push_back(Part("rect", 0.06f, 0.5f, 0.94f, 0.6f, d.Colour1));
      break;
    case 3:
      for (int k = 0; k < 3; ++k) {
        // The bands go from right to left: x is 0.66, 0.36 and 0.06 while t is 1/3, 2/3 and 1, so
        // the leftmost band is pure Colour1.
        const float t = (static_cast<float>(k) + 1.0f) / 3.0f, x = 0.96f - 0.3f * static_cast<float>(k + 1);
        const Color c(base.r + (d.Colour1.r - base.r) * t, base.g + (d.Colour1.g - base.g) * t,
                      base.b + (d.Colour1.b - base.b) * t);
        parts.push_back(Part("rect", x, 0.32f, x + 0.3f, 0.6f, c));
      }
      break;
    case 4:
      // Squares with an even col + row are filled, 8 of the 16; the others let the base colour
      // through.
      for (int col = 0; col < 8; ++col)
        for (int row = 0; row < 2; ++row)
          if ((col + row) % 2 == 0)
            parts.push_back(Part("rect", 0.06f + 0.11f * static_cast<float>(col), 0.32f + 0.14f * static_cast<float>(row),
                                 0.17f + 0.11f * static_cast<float>(col), 0.46f + 0.14f * static_cast<float>(row), d.Colour1));
      break;
    case 5:
      parts.push_back(Part("circle", 0.12f, 0.34f, 0.3f, 0.52f, d.Colour1));
      parts.push_back(Part("circle", 0.42f, 0.4f, 0.62f, 0.6f, d.Colour2));
      parts.push_back(Part("circle", 0.68f, 0.32f, 0.86f, 0.5f, d.Colour1));
      break;
    case 6:
      // The larger disc goes first, so that a rim of Colour2 stays visible around the smaller one.
      parts.push_back(Part("circle", 0.38f, 0.3f, 0.62f, 0.62f, d.Colour2));
      parts.push_back(Part("circle", 0.41f, 0.34f, 0.59f, 0.58f, d.Colour1));
      break;
    default:
      break;
  }
  const Color tyre(0.08f, 0.08f, 0.09f);
  parts.push_back(Part("circle", 0.14f, 0.16f, 0.32f, 0.38f, tyre));
  parts.push_back(Part("circle", 0.68f, 0.16f, 0.86f, 0.38f, tyre));
  return parts;
}

// The number's digits as the paint surface reads them: each glyph's rows from the plates' table.
void WriteNumber(Json& floats, int number) {
  const std::string text = std::to_string(number);
  // The digits stand in reading order without leading zeros, each taking kRows consecutive row
  // slots: the second digit's row 0 lands in slot kRows. The count is written because a number can
  // have one digit or two.
  floats[RoundelNumber::DigitsProperty()] = static_cast<int>(text.size());
  for (size_t d = 0; d < text.size(); ++d)
    for (int row = 0; row < RoundelNumber::kRows; ++row)
      floats[RoundelNumber::RowProperty(static_cast<int>(d) * RoundelNumber::kRows + row)] = PlateGlyphs::RowBits(text[d] - '0', row);
}

}  // namespace

// Places 0 to 98 give 1 to 99 and place 99 starts again at 1; a negative place counts as 0.
int SkinRange::Number(int catalogueIndex) { return std::max(catalogueIndex, 0) % 99 + 1; }

std::vector<std::string> SkinRange::Problems() const {
  std::vector<std::string> out;
  if (Designs.size() < static_cast<size_t>(kMinSkins) || Designs.size() > static_cast<size_t>(kMaxSkins))
    out.push_back("Skins: 5 or 6 designs");
  std::set<std::string> names;
  for (const SkinDesign& d : Designs) {
    // The name is inserted and tested in one go: insert reports false when the set already holds
    // it.
    if (!names.insert(d.Name).second) out.push_back("Skins: " + d.Name + " twice");
    if (d.Kind < 1 || d.Kind > kKinds) out.push_back("Skins: " + d.Name + ": kind 1 to 6");
    if (d.Price <= 0) out.push_back("Skins: " + d.Name + ": a price above 0");
    if (!(d.Scale > 0.0f) || !(d.Split >= 0.0f && d.Split <= 1.0f)) out.push_back("Skins: " + d.Name + ": scale or split out of range");
    if (!Unit(d.Base) || !Unit(d.Colour1) || !Unit(d.Colour2)) out.push_back("Skins: " + d.Name + ": a colour out of range");
  }
  // Design prices are those of the cheapest class, so no class may go below a factor of 1.
  for (const SkinClassPrice& c : Classes)
    if (!(c.Factor >= 1.0f)) out.push_back("Skins: class " + c.Class + ": a factor of 1 or more");
  return out;
}

Color SkinRange::BaseOf(const SkinDesign& d, const CarSpec& car) const {
  return d.CarPaintBase ? Color(car.Paint.r, car.Paint.g, car.Paint.b) : d.Base;
}

std::vector<std::pair<std::string, Json>> SkinRange::Materials(const CarSpec& car, int catalogueIndex,
                                                               const std::string& carPath,
                                                               const PaintPalette& paints) const {
  std::vector<std::pair<std::string, Json>> out;
  for (size_t k = 0; k < Designs.size(); ++k) {
    const SkinDesign& d = Designs[k];
    Json doc = paints.Factory(BaseOf(d, car));
    doc["colors"]["_PatternColor1"] = reflect::ToJson(d.Colour1);
    doc["colors"]["_PatternColor2"] = reflect::ToJson(d.Colour2);
    // The first entry spells out std::pair so that the type of the whole list can be deduced from
    // it.
    for (const auto& [name, v] : {std::pair{"_PatternKind", static_cast<float>(d.Kind)}, {"_PatternScale", d.Scale},
                                  {"_PatternSplit", d.Split}, {"_BodyWidth", car.Width}, {"_BodyHeight", car.Height},
                                  {"_BodyLength", car.Length}})
      doc["floats"][name] = reflect::ShortestDouble(v);
    // The other kinds get no digit properties at all.
    if (d.Kind == kRoundel) WriteNumber(doc["floats"], Number(catalogueIndex));
    out.emplace_back(carPath + " Components/Skins/Skin " + std::to_string(k), doc);
  }
  return out;
}

std::vector<int> SkinRange::Prices(const CarSpec& car) const {
  // A class without an entry pays the plain design price; with two entries for one class the later
  // one counts.
  float factor = 1.0f;
  for (const SkinClassPrice& c : Classes)
    if (c.Class == car.Class) factor = c.Factor;
  // A price of 1250 at a factor of 1.5 is 1875, or 18.75 hundreds, which rounds to 1900.
  std::vector<int> out;
  // Round hundreds read well on a card.
  for (const SkinDesign& d : Designs) out.push_back(static_cast<int>(std::lround(d.Price * factor / 100.0f)) * 100);
  return out;
}

// The brand is part of the name, which keeps equally named models of two brands apart.
std::string SkinRange::IconName(const CarSpec& car, int skin) {
  return "Skins/" + car.Brand + "/" + car.Name + "/Skin " + std::to_string(skin);
}

Json SkinRange::Icons(const std::vector<CarSpec>& cars) const {
  Json sprites = Json::array();
  for (const CarSpec& car : cars)
    for (size_t k = 0; k < Designs.size(); ++k)
      sprites.push_back(Json{{"name", IconName(car, static_cast<int>(k))}, {"parts", Picture(Designs[k], BaseOf(Designs[k], car))}});
  return Json{{"sprites", sprites}, {"atlases", Json::array()}};
}

}  // namespace velmora
