#pragma once
#include <vector>

#include "engine/reflect/Record.h"
#include "game/shell/saves/PlayerActiveCar_Database.h"
#include "game/shell/saves/PlayerCarProfile.h"
#include "game/shell/saves/PlayerCarsID_Database.h"

namespace velmora {

// The owned-cars file: the id counter, the active car and the cars in order.
struct CarsProfiles_Database {
  PlayerCarsID_Database playerCarsID_Database;
  PlayerActiveCar_Database playerActiveCar_Database;
  std::vector<PlayerCarProfile> playerCars_Profiles;
  CarsProfiles_Database() = default;
  CarsProfiles_Database(PlayerCarsID_Database ids, PlayerActiveCar_Database activeCar,
                        std::vector<PlayerCarProfile> cars)
      : playerCarsID_Database(std::move(ids)), playerActiveCar_Database(std::move(activeCar)),
        playerCars_Profiles(std::move(cars)) {}
  bool operator==(const CarsProfiles_Database&) const = default;
  // Far more cars than all the dealer's classes could sell a player in years of play.
  static constexpr size_t kMostCars = 500;
  // At most kMostCars cars; ids stay unique and the counter stays above every id, so a bought car
  // never takes one in use.
  void CheckRead(reflect::ReadContext& ctx);
  VELMORA_FIELDS(CarsProfiles_Database, playerCarsID_Database, playerActiveCar_Database, playerCars_Profiles)
};

}  // namespace velmora
