#include "tools/custgen/TyrePictures.h"

#include <array>

#include "engine/core/Color.h"
#include "engine/reflect/Fields.h"
#include "game/shell/saves/SharedDatabaseProfiles_Master.h"
#include "tools/custgen/ShapePart.h"

namespace velmora {

namespace {

using Json = reflect::Json;

// Grooves as hatches: their direction (0 across the tread, 90 along it), how far apart and how
// wide; a second set crosses the first when its gap is not 0. A slick has none.
struct Design {
  const char* type;
  Color colour;
  float rotation, gap, thickness;
  float crossRotation, crossGap, crossThickness;
};

const Design kDesigns[] = {
    {"Street", Color(0.62f, 0.67f, 0.74f), 90, 14, 3, 0, 22, 2},
    {"Grip", Color(0.32f, 0.76f, 0.42f), 60, 16, 4, 120, 16, 4},
    {"Drift", Color(0.95f, 0.36f, 0.16f), 35, 12, 5, 0, 0, 0},
    {"Racing", Color(0.98f, 0.8f, 0.22f), 90, 26, 3, 0, 0, 0},
    {"Slick", Color(0.7f, 0.42f, 0.9f), 0, 0, 0, 0, 0, 0},
    {"Offroad", Color(0.8f, 0.6f, 0.34f), 0, 24, 10, 90, 24, 10},
};
// A type added to the catalogue without a design of its own.
const Design kPlain{"", Color(0.6f, 0.6f, 0.6f), 90, 16, 3, 0, 0, 0};

const Design& DesignOf(const std::string& type) {
  for (const Design& d : kDesigns)
    if (type == d.type) return d;
  return kPlain;
}

const Color kRubber(0.1f, 0.1f, 0.11f), kGroove(0.03f, 0.03f, 0.035f), kRim(0.72f, 0.73f, 0.75f);

// The tread seen face on, its edges in the type's colour.
Json TreadPicture(const std::string& type) {
  const Design& d = DesignOf(type);
  Json parts = Json::array({ShapePart::Make("roundedRect", 0.06f, 0, 0.94f, 1, kRubber, 0, 0, 12)});
  if (d.gap > 0) parts.push_back(ShapePart::Make("stripes", 0.14f, 0.04f, 0.86f, 0.96f, kGroove, d.rotation, d.thickness, d.gap));
  if (d.crossGap > 0)
    parts.push_back(ShapePart::Make("stripes", 0.14f, 0.04f, 0.86f, 0.96f, kGroove, d.crossRotation, d.crossThickness, d.crossGap));
  parts.push_back(ShapePart::Make("rect", 0.06f, 0.04f, 0.12f, 0.96f, d.colour));
  parts.push_back(ShapePart::Make("rect", 0.88f, 0.04f, 0.94f, 0.96f, d.colour));
  return Json{{"name", TyrePictures::Tread(type)}, {"parts", parts}};
}

// Two tyres side on, the second behind the first: rubber, the type's band, the rim and its hub.
Json PackPicture(const std::string& type) {
  const Design& d = DesignOf(type);
  Json parts = Json::array();
  for (const float at : {0.3f, 0.0f}) {
    const float l = at, b = at, size = 0.7f, c = size * 0.5f;
    auto circle = [&](float share) { return std::array<float, 4>{l + c - c * share, b + c - c * share, l + c + c * share, b + c + c * share}; };
    const auto outer = circle(1), band = circle(0.8f), rim = circle(0.55f), hub = circle(0.14f);
    parts.push_back(ShapePart::Make("circle", outer[0], outer[1], outer[2], outer[3], at > 0 ? Color(0.07f, 0.07f, 0.08f) : kRubber));
    parts.push_back(ShapePart::Make("ring", band[0], band[1], band[2], band[3], d.colour, 0, 3));
    parts.push_back(ShapePart::Make("circle", rim[0], rim[1], rim[2], rim[3], kRim));
    parts.push_back(ShapePart::Make("circle", hub[0], hub[1], hub[2], hub[3], kGroove));
  }
  return Json{{"name", TyrePictures::Pack(type)}, {"parts", parts}};
}

}  // namespace

Json TyrePictures::SpritesDocument() {
  Json sprites = Json::array();
  for (const TiresPacksProfilesData& row : SharedDatabaseProfiles_Master::tiresPacksProfilesData()) {
    const std::string& type = row.TireTypeProfileData.TireType;
    sprites.push_back(PackPicture(type));
    sprites.push_back(TreadPicture(type));
  }
  return Json{{"sprites", sprites}, {"atlases", Json::array()}};
}

}  // namespace velmora
