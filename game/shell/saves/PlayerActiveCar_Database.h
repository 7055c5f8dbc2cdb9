/*
 * A save record of three strings and three numbers, compared field by field, with the numbers
 * checked against a floor of zero when read.
 */
#pragma once
#include <string>

#include "engine/reflect/Record.h"

namespace velmora {

// The owned car spawned in the home scene.
struct PlayerActiveCar_Database {
  std::string ActiveCarBrand;
  std::string ActiveCarName;
  std::string ActiveCarClass;
  int ActiveCarIndx = 0;
  int ActiveCarID = 0;
  int ActiveCarGarageIndx = 0;
  bool operator==(const PlayerActiveCar_Database&) const = default;
  // The quoted names repeat the member names, so a rename has to change both.
  void CheckRead(reflect::ReadContext& ctx) {
    reflect::AtLeast(ctx, "ActiveCarIndx", ActiveCarIndx, 0);
    reflect::AtLeast(ctx, "ActiveCarID", ActiveCarID, 0);
    reflect::AtLeast(ctx, "ActiveCarGarageIndx", ActiveCarGarageIndx, 0);
  }
  VELMORA_FIELDS(PlayerActiveCar_Database, ActiveCarBrand, ActiveCarName, ActiveCarClass, ActiveCarIndx, ActiveCarID,
                 ActiveCarGarageIndx)
};

}  // namespace velmora
