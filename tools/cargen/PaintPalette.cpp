/*
 * Expands a small group of paint settings into material documents: Materials gives the shared
 * paints, Factory one car's own. Type documents carry attributes and colour documents carry
 * colours, while a factory paint carries both. Problems is the check to run first, as the other
 * two do not test ranges. Numbers in the names follow the order of hues, shades and greys, so
 * reordering the shades or greys gives existing names other colours.
 */
#include "tools/cargen/PaintPalette.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/Fields.h"

namespace velmora {

namespace {

// The double fmod brings negative and oversized hues into 0 to 360: -30 becomes 330. Hue 210 with
// s 0.5 and v 0.8 gives h 3.5, c 0.4, x 0.2 and m 0.4; row 3 of the table then makes (0.4, 0.6,
// 0.8). With s at 0 the hue drops out and every channel is v.
Color FromHsv(float hueDegrees, float s, float v) {
  const float h = std::fmod(std::fmod(hueDegrees, 360.0f) + 360.0f, 360.0f) / 60.0f;
  const float c = v * s, x = c * (1.0f - std::fabs(std::fmod(h, 2.0f) - 1.0f)), m = v - c;
  const int sector = static_cast<int>(h) % 6;
  const float rgb[6][3] = {{c, x, 0}, {x, c, 0}, {0, c, x}, {0, x, c}, {x, 0, c}, {c, 0, x}};
  // Three decimals keep the written documents short and stable.
  auto round = [](float f) { return std::round(f * 1000.0f) / 1000.0f; };
  return Color(round(rgb[sector][0] + m), round(rgb[sector][1] + m), round(rgb[sector][2] + m));
}

// Moves each channel that share of its way to 1: 0.2 lifted by 0.25 becomes 0.4.
Color Lift(const Color& c, float toWhite) {
  auto round = [](float f) { return std::round(f * 1000.0f) / 1000.0f; };
  return Color(round(c.r + (1.0f - c.r) * toWhite), round(c.g + (1.0f - c.g) * toWhite),
               round(c.b + (1.0f - c.b) * toWhite));
}

reflect::Json Colours(const Color& base, const Color& fresnel) {
  reflect::Json doc = reflect::Json::object();
  doc["shader"] = "CarPaint";
  doc["colors"] = {{"_BaseColor", reflect::ToJson(base)}, {"_Fresnel_Color", reflect::ToJson(fresnel)}};
  return doc;
}

// A field added to PaintType reaches no material until it is paired with a shader property here.
reflect::Json Floats(const PaintType& t) {
  reflect::Json out = reflect::Json::object();
  const std::pair<const char*, float> values[] = {
      {"_AO_Strength", t.AO},           {"_Metallic", t.Metallic},
      {"_Smoothness", t.Smoothness},    {"_CoatMask", t.CoatMask},
      {"_CoatSmoothness", t.CoatSmoothness}, {"_Flakes_Tiling", t.FlakesTiling},
      {"_Flakes_Intensity", t.FlakesIntensity}, {"_Fresnel_Power", t.FresnelPower},
      {"_Fresnel_Opacity", t.FresnelOpacity}};
  for (const auto& [name, v] : values) out[name] = reflect::ShortestDouble(v);
  return out;
}

bool Unit(float v) { return v >= 0.0f && v <= 1.0f; }

}  // namespace

// The pointer leads into Types, so it holds until that vector changes; null means no type has the
// name.
const PaintType* PaintPalette::TypeNamed(const std::string& name) const {
  auto it = std::find_if(Types.begin(), Types.end(), [&](const PaintType& t) { return t.Name == name; });
  return it == Types.end() ? nullptr : &*it;
}

std::vector<std::string> PaintPalette::Problems() const {
  std::vector<std::string> out;
  for (const char* name : kTypeNames) {
    const auto n = std::count_if(Types.begin(), Types.end(), [&](const PaintType& t) { return t.Name == name; });
    if (n != 1) out.push_back("Paints: the type " + std::string(name) + " must be given once");
  }
  // The loop above does not see an extra type under an unknown name; with the five found once
  // each, a sixth shows up in this count.
  if (Types.size() != std::size(kTypeNames)) out.push_back("Paints: only the five paint types are known");
  for (const PaintType& t : Types)
    if (!Unit(t.Metallic) || !Unit(t.Smoothness) || !Unit(t.CoatMask) || !Unit(t.CoatSmoothness) ||
        !Unit(t.FresnelOpacity) || !Unit(t.AO) || t.FlakesTiling < 0 || t.FlakesIntensity < 0 || t.FresnelPower <= 0)
      out.push_back("Paints: " + t.Name + ": an attribute out of range");
  if (!TypeNamed(FactoryType)) out.push_back("Paints: the factory type " + FactoryType + " is not a paint type");
  if (Hues < 1 || Hues > 36 || PearlHues < 1 || PearlHues > 36) out.push_back("Paints: 1 to 36 hues in each palette");
  if (Shades.empty()) out.push_back("Paints: the plain palette needs a shade");
  for (const PaintShade& s : Shades)
    if (!Unit(s.Saturation) || !Unit(s.Value)) out.push_back("Paints: a shade out of range");
  for (float g : Greys)
    if (!Unit(g)) out.push_back("Paints: a grey out of range");
  if (!Unit(Pearl.Saturation) || !Unit(Pearl.Value) || !Unit(PlainFresnelLift))
    out.push_back("Paints: a pearl shade or the Fresnel lift out of range");
  return out;
}

std::vector<std::pair<std::string, reflect::Json>> PaintPalette::Materials() const {
  std::vector<std::pair<std::string, reflect::Json>> out;
  for (const PaintType& t : Types) {
    reflect::Json doc = reflect::Json::object();
    doc["shader"] = "CarPaint";
    doc["floats"] = Floats(t);
    out.emplace_back(kTypesFolder + t.Name, doc);
  }
  // The count runs on through the greys: with 12 hues and 3 shades the first grey is Paint_37.
  int number = 1;
  for (int h = 0; h < Hues; ++h)
    for (const PaintShade& s : Shades) {
      // h stays below Hues, so the sweep stops one step short of 360, which would repeat hue 0.
      const Color base = FromHsv(360.0f * static_cast<float>(h) / static_cast<float>(Hues), s.Saturation, s.Value);
      out.emplace_back(kPlainFolder + std::string("Paint_") + std::to_string(number++), Colours(base, Lift(base, PlainFresnelLift)));
    }
  for (float g : Greys) {
    const Color base = FromHsv(0.0f, 0.0f, g);
    out.emplace_back(kPlainFolder + std::string("Paint_") + std::to_string(number++), Colours(base, Lift(base, PlainFresnelLift)));
  }
  for (int h = 0; h < PearlHues; ++h) {
    const float hue = 360.0f * static_cast<float>(h) / static_cast<float>(PearlHues);
    // The Fresnel hue may pass 360, as FromHsv wraps it. Its saturation is one and a half times
    // the base's, capped at 1: 0.4 gives 0.6, and 0.8 gives 1.
    out.emplace_back(kPearlFolder + std::string("Pearl_") + std::to_string(h + 1),
                     Colours(FromHsv(hue, Pearl.Saturation, Pearl.Value),
                             FromHsv(hue + PearlShiftDegrees, Pearl.Saturation * 1.5f > 1.0f ? 1.0f : Pearl.Saturation * 1.5f, Pearl.Value)));
  }
  return out;
}

reflect::Json PaintPalette::Factory(const Color& paint) const {
  const PaintType* t = TypeNamed(FactoryType);
  const Color base(paint.r, paint.g, paint.b);
  reflect::Json doc = Colours(base, Lift(base, PlainFresnelLift));
  // If the factory type is not found, the document is still returned, with its colours but no
  // attributes.
  if (t) doc["floats"] = Floats(*t);
  return doc;
}

}  // namespace velmora
