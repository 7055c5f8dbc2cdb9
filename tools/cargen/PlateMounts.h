#pragma once
#include <vector>

#include "engine/reflect/Record.h"
#include "tools/cargen/CarSpec.h"

namespace velmora {

// A car's front and rear number plates: each a backing with seven character slots, on the bumpers
// at the height given, the car's own characters in the slots. Flush on the body, they cast no shadow.
class PlateMounts {
 public:
  // The car's characters: its brand's first three letters, then four digits from its place in the roster.
  static std::vector<int> Characters(const CarSpec& spec, int catalogueIndex);
  // bodyZ: the body's centre along the car.
  static reflect::Json Plates(const CarSpec& spec, int catalogueIndex, float bodyZ, float height);
};

}  // namespace velmora
