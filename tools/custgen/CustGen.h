#pragma once
#include <string>
#include <vector>

#include "engine/io/GeneratedFiles.h"

namespace velmora {

// The shared customisation content every car can take: the rim catalogue (the rims' templates, the
// list whose order is each rim's number on the rims screen, and the cards' icons), the tyre models
// by size and the sidewall brands, and the plate characters with their cards' pictures.
class CustGen {
 public:
  using File = GeneratedFiles::File;

  static constexpr const char* kCatalogue = "Customizations/Rims/Catalogue";

  static std::vector<File> Generate();
  // What differs from the files given, and rims under the rims folder the catalogue no longer holds.
  static std::vector<std::string> Check(const std::string& assets, const std::vector<File>& files);
};

}  // namespace velmora
