/*
 * A save record for one car, with the same six-field shape as PlayerActiveCar_Database but its own
 * field names, so neither type can stand in for the other.
 */
#pragma once
#include <string>

#include "engine/reflect/Record.h"

namespace velmora {

// One owned car; brand and name select its template.
struct PlayerCarProfile {
  std::string Player_CarBrand;
  std::string Player_CarName;
  std::string Player_CarClass;
  int Player_CarIndx = 0;
  int Player_CarID = 0;
  int Player_GarageIndx = 0;
  bool operator==(const PlayerCarProfile&) const = default;
  // Only the numbers have a floor; the strings are not checked here.
  void CheckRead(reflect::ReadContext& ctx) {
    reflect::AtLeast(ctx, "Player_CarIndx", Player_CarIndx, 0);
    reflect::AtLeast(ctx, "Player_CarID", Player_CarID, 0);
    reflect::AtLeast(ctx, "Player_GarageIndx", Player_GarageIndx, 0);
  }
  VELMORA_FIELDS(PlayerCarProfile, Player_CarBrand, Player_CarName, Player_CarClass, Player_CarIndx, Player_CarID,
                 Player_GarageIndx)
};

}  // namespace velmora
