#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Color.h"
#include "engine/reflect/Fields.h"
#include "tools/cargen/CarSpec.h"
#include "tools/cargen/PaintPalette.h"

namespace velmora {

// One livery every car gets: a pattern drawn on the body over a base colour (the car's own
// paint, or the design's), priced for the cheapest class.
struct SkinDesign {
  std::string Name;
  // 1 twin stripes, 2 two-tone, 3 gradient, 4 chequer, 5 camouflage, 6 number roundel.
  int Kind = 0;
  float Scale = 1, Split = 0.5f;
  bool CarPaintBase = false;
  Color Base, Colour1, Colour2;
  int Price = 0;
  VELMORA_FIELDS(SkinDesign, Name, Kind, Scale, Split, CarPaintBase, Base, Colour1, Colour2, Price)
};

// What the skins of a dealer class cost against the cheapest class.
struct SkinClassPrice {
  std::string Class;
  float Factor = 1;
  VELMORA_FIELDS(SkinClassPrice, Class, Factor)
};

// The skins of every car: "Skin k" materials in the car's "Skins/" folder, in design order, and a
// card picture each, drawn from the same design.
struct SkinRange {
  static constexpr const char* kIcons = "UI/SpriteTables/Skins";
  static constexpr int kMinSkins = 5, kMaxSkins = 6, kKinds = 6, kRoundel = 6;

  std::vector<SkinDesign> Designs;
  std::vector<SkinClassPrice> Classes;
  VELMORA_FIELDS(SkinRange, Designs, Classes)

  // Empty when the range can be written; else one line per fault.
  std::vector<std::string> Problems() const;
  // Path (under the assets folder, without extension) and material document of each of the car's skins;
  // a roundel carries the car's number, 1 to 99 from its place in the catalogue.
  std::vector<std::pair<std::string, reflect::Json>> Materials(const CarSpec& car, int catalogueIndex,
                                                               const std::string& carPath,
                                                               const PaintPalette& paints) const;
  static int Number(int catalogueIndex);
  std::vector<int> Prices(const CarSpec& car) const;
  // The sprite table of every car's skin cards.
  reflect::Json Icons(const std::vector<CarSpec>& cars) const;
  static std::string IconName(const CarSpec& car, int skin);

 private:
  Color BaseOf(const SkinDesign& d, const CarSpec& car) const;
};

}  // namespace velmora
