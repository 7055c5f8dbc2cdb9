/*
 * Builds the JSON for tyre models and sidewall brands. A model depends on its size alone, while
 * brands are tied together by index, which picks both the entry in the list and the picture in the
 * material.
 */
#include "tools/custgen/TyreRange.h"

#include "engine/reflect/Fields.h"
#include "game/cars/body/TireIndx.h"
#include "game/customisation/TyreLettering.h"
#include "game/customisation/records/Tires_Database.h"

namespace velmora {

using Json = reflect::Json;

// The size goes in twice, as the mesh parameter and as Indx on the marker, and the two must agree.
Json TyreRange::SizeTemplate(int size) {
  const Json mesh{{"type", "ProceduralMesh"}, {"generator", "Tyre"}, {"parameters", Json{{"size", size}}}};
  return Json{{"objects", Json::array({Json{
                              {"name", "Tyre"},
                              {"components", Json::array({Json{{"type", "TireComponent"}}, Json{{"type", "TireIndx"}, {"Indx", size}}})},
                              {"children", Json::array({Json{{"name", "Tire"}, {"components", Json::array({mesh})}}})}}})}};
}

// Fictional sidewall brands, dearer along the list.
std::vector<TyreRange::Brand> TyreRange::Brands() {
  // Changing the number of brand flags stops the build here until this list is brought into line.
  static_assert(Tires_Database::kBrands == 5, "one brand per brand flag");
  return {{"Roadline", 0}, {"Sirocco", 1500}, {"Halden", 2500}, {"Dunegrip", 4000}, {"Vantor", 6000}};
}

// Keeps the order of Brands(), so a brand's place in the document is its index.
Json TyreRange::BrandsDocument() {
  Json brands = Json::array();
  for (const Brand& b : Brands()) brands.push_back(Json{{"BrandName", b.name}, {"BrandPrice", b.price}});
  return Json{{"Brands", brands}};
}

// The picture carries the rubber's colour, so the material's own is white; the gloss is the stock
// tyre's.
Json TyreRange::BrandMaterial(int brand) {
  return Json{{"shader", "Standard"},
              {"colors", Json{{"_Color", Json::array({1, 1, 1, 1})}}},
              {"floats", Json{{"_Glossiness", 0.15}, {"_Metallic", 0}}},
              {"textures", Json{{"_MainTex", TyreLettering::PictureName(brand)}}}};
}

}  // namespace velmora
