#pragma once
#include <string>
#include <vector>

#include "engine/reflect/Record.h"

namespace velmora {

// The rims every car can take, in their catalogue order: entry 0 is the car's own stock rim, the
// position of a rim is its number in a car's owned flags and on the rims screen. Read once.
class RimsCatalogue {
 public:
  static constexpr const char* kPath = "Customizations/Rims/Catalogue";

  std::vector<std::string> Rims;
  VELMORA_FIELDS(RimsCatalogue, Rims)

  static const std::vector<std::string>& Names();
  // The rim's catalogue position; -1 for a name the catalogue lacks.
  static int IndexOf(const std::string& name);
};

}  // namespace velmora
