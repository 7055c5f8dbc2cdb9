#pragma once
#include <string>
#include <vector>

#include "engine/reflect/Record.h"

namespace velmora {

// The sidewall brands in the order of a car's brand flags, each with its price; the first comes
// with every car. Read once; always as many brands as there are flags.
class TyreBrandsCatalogue {
 public:
  static constexpr const char* kPath = "Customizations/Tires/Brands";

  struct Brand {
    std::string BrandName;
    int BrandPrice = 0;
    void CheckRead(reflect::ReadContext& ctx) { reflect::AtLeast(ctx, "BrandPrice", BrandPrice, 0); }
    VELMORA_FIELDS(Brand, BrandName, BrandPrice)
  };

  std::vector<Brand> Brands;
  VELMORA_FIELDS(TyreBrandsCatalogue, Brands)

  static const std::vector<Brand>& All();
};

}  // namespace velmora
