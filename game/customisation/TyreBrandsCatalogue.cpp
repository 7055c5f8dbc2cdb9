#include "game/customisation/TyreBrandsCatalogue.h"

#include "engine/core/Log.h"
#include "engine/io/Assets.h"
#include "engine/reflect/Codecs.h"
#include "game/customisation/records/Tires_Database.h"

namespace velmora {

// A list that can't be read or has another length leaves brands without names, which the tyres
// screen does not offer.
const std::vector<TyreBrandsCatalogue::Brand>& TyreBrandsCatalogue::All() {
  static const std::vector<Brand> brands = [] {
    TyreBrandsCatalogue read;
    auto text = Assets::ReadText(kPath);
    if (!text || !reflect::ReadText(*text, read) || read.Brands.size() != static_cast<size_t>(Tires_Database::kBrands)) {
      Log::Error("the tyre brands \"", kPath, "\" can't be read as ", Tires_Database::kBrands, " brands");
      read.Brands.assign(Tires_Database::kBrands, Brand{});
    }
    read.Brands[0].BrandPrice = 0;
    return read.Brands;
  }();
  return brands;
}

}  // namespace velmora
