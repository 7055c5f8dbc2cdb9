#pragma once

#include "engine/reflect/Record.h"

namespace velmora {

// The fuel file: litres in the tank.
struct GasDatabase {
  float GasTank = 0;
  GasDatabase() = default;
  explicit GasDatabase(float gasTank) : GasTank(gasTank) {}
  bool operator==(const GasDatabase&) const = default;
  VELMORA_FIELDS(GasDatabase, GasTank)
};

}  // namespace velmora
