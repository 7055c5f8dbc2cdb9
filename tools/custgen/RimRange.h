#pragma once
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/reflect/Fields.h"

namespace velmora {

// The rims the garage sells: a few fictional brands, each a range of rims of one style whose spoke
// count, dish and width step along the range, with a price per wheel that rises along it. One set
// of parameters gives both the rim's mesh and its card's icon.
class RimRange {
 public:
  struct Rim {
    std::string brand;
    int number = 1;
    int price = 0;  // money per wheel
    reflect::Json parameters;
    std::string Name() const { return brand + "-" + std::to_string(number); }
    std::string Icon() const { return "Rims/" + Name(); }
  };

  static constexpr const char* kFolder = "Customizations/Rims/";
  static constexpr const char* kIcons = "UI/SpriteTables/Rims";
  // The rims have 100 owned flags per car, the stock rim's among them.
  static constexpr int kMostRims = 99;

  static std::vector<Rim> All();
  // The rim's packaged template: its marker with brand, number, price and icon, its mesh and where
  // it wants the brake.
  static reflect::Json Template(const Rim& rim);
  // Its card picture: tyre, lip ring, spokes and cap in the rim's colours.
  static reflect::Json Icon(const std::string& name, const reflect::Json& parameters);
};

}  // namespace velmora
