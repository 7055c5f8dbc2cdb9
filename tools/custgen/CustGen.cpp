/*
 * Builds the shared customisation documents in memory as pairs of path and text, and compares such
 * a list with an assets folder. Generate gathers the rim, tyre and plate data from their own
 * builders and gives them one text layout. Nothing is written to disk here: Check takes the list
 * and returns the differences, adding rim files that the list does not hold.
 */
#include "tools/custgen/CustGen.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "engine/io/GeneratedFiles.h"

#include "engine/reflect/Fields.h"
#include "game/cars/body/TireIndx.h"
#include "game/customisation/CarRimsData.h"
#include "game/customisation/plates/PlateGlyphs.h"
#include "tools/custgen/PlateSet.h"
#include "tools/custgen/RimRange.h"
#include "tools/custgen/TyrePictures.h"
#include "tools/custgen/TyreRange.h"

namespace velmora {

namespace {
std::string Document(const reflect::Json& doc) { return doc.dump(1) + "\n"; }
}  // namespace

std::vector<CustGen::File> CustGen::Generate() {
  std::vector<File> out;
  // The stock rim takes place 0 in both arrays and the loop below adds to both together, so a
  // rim's name and icon share a place. The stock rim gets no template from here, and its icon is
  // drawn from an empty object, that is from the defaults.
  reflect::Json names = reflect::Json::array({CarRimsData::kStockRim});
  reflect::Json icons = reflect::Json::array({RimRange::Icon(std::string("Rims/") + CarRimsData::kStockRim, reflect::Json::object())});
  for (const RimRange::Rim& rim : RimRange::All()) {
    out.push_back({RimRange::kFolder + rim.Name() + ".json", Document(RimRange::Template(rim))});
    names.push_back(rim.Name());
    icons.push_back(RimRange::Icon(rim.Icon(), rim.parameters));
  }
  out.push_back({std::string(kCatalogue) + ".json", Document(reflect::Json{{"Rims", names}})});
  out.push_back({std::string(RimRange::kIcons) + ".json", Document(reflect::Json{{"sprites", icons}, {"atlases", reflect::Json::array()}})});
  // The last size is included, so there are kLastSize + 1 templates.
  for (int size = 0; size <= TireIndx::kLastSize; ++size)
    out.push_back({std::string(TireIndx::kTemplatePrefix) + std::to_string(size) + ".json", Document(TyreRange::SizeTemplate(size))});
  out.push_back({std::string(TyreRange::kBrands) + ".json", Document(TyreRange::BrandsDocument())});
  out.push_back({std::string(TyrePictures::kSprites) + ".json", Document(TyrePictures::SpritesDocument())});
  // Materials, like the glyphs below, are named by index, so reordering the brands changes what a
  // numbered file holds.
  for (int b = 0; b < static_cast<int>(TyreRange::Brands().size()); ++b)
    out.push_back({TyreRange::kBrandMaterials + std::to_string(b) + ".json", Document(TyreRange::BrandMaterial(b))});
  for (int g = 0; g < PlateGlyphs::Count(); ++g)
    out.push_back({PlateGlyphs::kFolder + std::to_string(g) + ".json", Document(PlateSet::GlyphTemplate(g))});
  out.push_back({std::string(PlateSet::kSprites) + ".json", Document(PlateSet::SpritesDocument())});
  return out;
}

std::vector<std::string> CustGen::Check(const std::string& assets, const std::vector<File>& files) {
  std::vector<std::string> out = GeneratedFiles::Differences(assets, files);
  std::set<std::string> expected;
  for (const File& f : files) expected.insert(f.path);
  std::error_code ec;
  // With the error code a missing folder yields no leftovers instead of an exception, and an error
  // midway ends the walk.
  for (auto it = std::filesystem::directory_iterator(std::filesystem::path(assets) / RimRange::kFolder, ec);
       !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
    // Rebuilt with the folder in front, to have the same form as the expected paths.
    const std::string rel = std::string(RimRange::kFolder) + it->path().filename().string();
    if (it->path().extension() == ".json" && !expected.count(rel)) out.push_back(rel + ": a rim the catalogue no longer holds");
  }
  // Directory order is unspecified; sorting makes the report repeatable.
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace velmora
