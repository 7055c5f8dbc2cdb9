#pragma once
#include <string>
#include <vector>

#include "engine/reflect/Record.h"

namespace velmora {

// The tyres every car can take: a model per size, each for the rim of that size, and the sidewall
// brands with what each costs (the first comes with every car).
class TyreRange {
 public:
  struct Brand {
    std::string name;
    int price = 0;
  };

  static constexpr const char* kBrands = "Customizations/Tires/Brands";
  // A brand's sidewall material: this prefix and the brand's index.
  static constexpr const char* kBrandMaterials = "Customizations/Tires/TireBrand-";

  // The packaged template of the tyre of that size: its marker, its size and its mesh.
  static reflect::Json SizeTemplate(int size);
  static std::vector<Brand> Brands();
  static reflect::Json BrandsDocument();
  // The rubber of the sidewall with the brand's lettering drawn on it.
  static reflect::Json BrandMaterial(int brand);
};

}  // namespace velmora
