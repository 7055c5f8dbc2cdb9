/*
 * Expands a small brand table into the rim range and turns each rim into a template object and a
 * card picture. All works out the mesh parameters once; Template hands them to the mesh generator
 * and Icon draws from the same set, so the card follows the rim's spokes, lip, cap and colours.
 * Style, dish and metallic don't reach the picture, which shows straight bars for every style.
 * Rims come back brand by brand in table order, steps 1 to 4 within each.
 */
#include "tools/custgen/RimRange.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

#include "engine/reflect/Fields.h"
#include "engine/render/MeshGenerators.h"
#include "game/cars/wheels/WheelPartsGenerator.h"
#include "tools/custgen/ShapePart.h"

namespace velmora {

namespace {

using Json = reflect::Json;

// One row makes four rims. The spoke counts are listed per step, while dish and price are those of
// step 1 and rise from there. The spoke width is the one at five spokes.
struct Brand {
  const char* name;
  const char* style;
  int spokes[4];
  float spokeWidth, dish, lip, cap, metallic;
  Color face, lip_colour;
  int price;
};

// Fictional brands; each range of four steps its spokes and dish.
const Brand kBrands[] = {
    {"Dunestar", "straight", {5, 6, 7, 10}, 0.07f, 0.0f, 0.08f, 0.17f, 0.9f, Color(0.8f, 0.81f, 0.83f), Color(0.25f, 0.26f, 0.28f), 180},
    {"Halvik", "split", {5, 6, 7, 8}, 0.08f, 0.01f, 0.1f, 0.15f, 0.85f, Color(0.3f, 0.32f, 0.35f), Color(0.85f, 0.86f, 0.88f), 260},
    {"Miraj", "turbine", {8, 9, 10, 12}, 0.05f, 0.005f, 0.06f, 0.2f, 0.95f, Color(0.78f, 0.62f, 0.3f), Color(0.08f, 0.08f, 0.09f), 340},
    {"Corvane", "mesh", {6, 8, 10, 12}, 0.05f, 0.0f, 0.07f, 0.12f, 0.6f, Color(0.93f, 0.93f, 0.92f), Color(0.7f, 0.71f, 0.73f), 300},
    {"Tessar", "straight", {3, 4, 5, 6}, 0.11f, 0.02f, 0.12f, 0.2f, 0.4f, Color(0.09f, 0.09f, 0.1f), Color(0.75f, 0.12f, 0.1f), 220},
};

// Widening 0.07f straight to a double would put 0.07000000029802322 in the document.
Json Num(float v) { return reflect::ShortestDouble(v); }

}  // namespace

std::vector<RimRange::Rim> RimRange::All() {
  std::vector<Rim> out;
  for (const Brand& b : kBrands)
    for (int n = 1; n <= 4; ++n) {
      Rim r;
      r.brand = b.name;
      r.number = n;
      // Dunestar's four steps cost 180, 215, 250 and 285.
      r.price = b.price + 35 * (n - 1);
      // Spokes narrow with the square root of their count: Dunestar's 0.07 holds at five and
      // becomes 0.07 * sqrt(5/10) = 0.0495 at ten, while Tessar's 0.11 widens to 0.142 at three.
      // Dish gains 0.01 a step up to a cap of 0.06, which the present rows stay under; Tessar ends
      // at 0.05.
      r.parameters = Json{{"spokes", b.spokes[n - 1]},
                          {"style", b.style},
                          {"spokeWidth", Num(b.spokeWidth * std::sqrt(5.0f / static_cast<float>(b.spokes[n - 1])))},
                          {"dish", Num(std::min(b.dish + 0.01f * static_cast<float>(n - 1), 0.06f))},
                          {"lip", Num(b.lip)},
                          {"cap", Num(b.cap)},
                          {"metallic", Num(b.metallic)},
                          {"face", reflect::ToJson(b.face)},
                          {"lipColor", reflect::ToJson(b.lip_colour)}};
      out.push_back(r);
    }
  return out;
}

Json RimRange::Template(const Rim& rim) {
  // RimName is the brand alone, and RimIndx is the step within the brand, not the rim's place in
  // the catalogue.
  const Json marker{{"type", "RimComponent"}, {"RimIcon", rim.Icon()}, {"RimName", rim.brand}, {"RimPrice", rim.price},
                    {"RimIndx", rim.number}};
  const Json mesh{{"type", "ProceduralMesh"}, {"generator", "Rim"}, {"parameters", rim.parameters}};
  // Derived from the parameters the mesh gets, so changing them moves the brake without a second
  // number to keep in step.
  const Json brake = Json::array({Num(WheelPartsGenerator::BrakeOffset(rim.parameters)), 0, 0});
  return Json{{"objects", Json::array({Json{
                              {"name", rim.Name()},
                              {"components", Json::array({marker})},
                              {"children", Json::array({Json{{"name", "Rim"}, {"components", Json::array({mesh, Json{{"type", "Car_Rim"}}})}},
                                                        Json{{"name", "BrakeHUBPosition"}, {"position", brake},
                                                             {"components", Json::array({Json{{"type", "Car_BrakeHUBPosition"}}})}}})}}})}};
}

// The icon is the rim seen face on, in a unit box: the spokes run from the cap to the lip.
Json RimRange::Icon(const std::string& name, const Json& p) {
  using G = MeshGenerators;
  // Every read has a default because the stock rim passes an empty object: it gets five spokes and
  // a lip in the face colour.
  const Color face = G::Colour(p, "face", Color(0.78f, 0.79f, 0.8f));
  const Color lip = G::Colour(p, "lipColor", face);
  const int spokes = std::clamp(static_cast<int>(G::Float(p, "spokes", 5)), 3, 12);
  // These limits keep the spokes' length positive: a lip of 0.2 leaves inner at 0.25, and a cap of
  // 0.3 puts hub at 0.15.
  const float lipShare = std::clamp(G::Float(p, "lip", 0.08f), 0.02f, 0.2f);
  const float cap = std::clamp(G::Float(p, "cap", 0.17f), 0.0f, 0.3f);
  const float width = std::clamp(G::Float(p, "spokeWidth", 0.07f), 0.01f, 0.2f);
  // Radii as shares of the picture: the tyre fills it, the rim is 0.7 of the tyre.
  const float rim = 0.35f, inner = rim * (0.7f - lipShare) / 0.7f, hub = 0.5f * std::max(cap, 0.1f);
  Json parts = Json::array();
  parts.push_back(ShapePart::Make("circle", 0, 0, 1, 1, Color(0.08f, 0.08f, 0.09f)));
  parts.push_back(ShapePart::Make("circle", 0.5f - rim, 0.5f - rim, 0.5f + rim, 0.5f + rim, Color(0.04f, 0.04f, 0.05f)));
  parts.push_back(ShapePart::Make("ring", 0.5f - rim, 0.5f - rim, 0.5f + rim, 0.5f + rim, lip, 0.0f, 120.0f * (rim - inner)));
  // A bar runs from hub to inner. With lip 0.08 and cap 0.17 those are 0.085 and 0.31, so it is
  // 0.225 long and centred 0.1975 from the middle.
  const float half = (inner - hub) * 0.5f, middle = (inner + hub) * 0.5f;
  for (int k = 0; k < spokes; ++k) {
    const float a = glm::two_pi<float>() * static_cast<float>(k) / static_cast<float>(spokes);
    const float x = 0.5f + middle * std::cos(a), y = 0.5f + middle * std::sin(a);
    // The box is a square as wide as the bar is long, centred on the spoke, so it is the same size
    // at every angle.
    parts.push_back(ShapePart::Make("bar", x - half, y - half, x + half, y + half, face, glm::degrees(a), 40.0f * width / 0.33f));
  }
  // Without a cap the circle is left out, but hub keeps its floor of 0.05, so the spokes still
  // stop short of the centre.
  if (cap > 0.0f) parts.push_back(ShapePart::Make("circle", 0.5f - hub, 0.5f - hub, 0.5f + hub, 0.5f + hub, face));
  return Json{{"name", name}, {"parts", parts}};
}

}  // namespace velmora
