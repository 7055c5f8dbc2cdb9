/*
 * Repairs the owned-car list after it is read, reporting the id changes it makes. The order
 * matters: the list is cut to its limit, the counter is raised to the highest id, and only then do
 * repeated ids get new ones from that counter.
 */
#include "game/shell/saves/CarsProfiles_Database.h"

#include <set>

namespace velmora {

void CarsProfiles_Database::CheckRead(reflect::ReadContext& ctx) {
  reflect::KeepFirst(ctx, "playerCars_Profiles", playerCars_Profiles, kMostCars);
  int& counter = playerCarsID_Database.Car_ID_Count;
  // With counter 3 and ids 2, 5 and 4, the counter rises once, to 5.
  for (const PlayerCarProfile& car : playerCars_Profiles)
    if (car.Player_CarID > counter) {
      reflect::FieldScope scope(&ctx, "playerCarsID_Database.Car_ID_Count");
      reflect::Report(&ctx, std::to_string(counter) + " is below the owned car id " + std::to_string(car.Player_CarID) +
                                "; raised to it");
      counter = car.Player_CarID;
    }
  // "all" holds every id in the list, later cars included; "seen" holds those already passed, so
  // the first car with an id keeps it.
  std::set<int> all, seen;
  for (const PlayerCarProfile& car : playerCars_Profiles) all.insert(car.Player_CarID);
  for (size_t i = 0; i < playerCars_Profiles.size(); ++i) {
    int& id = playerCars_Profiles[i].Player_CarID;
    if (seen.insert(id).second) continue;
    const int was = id;
    // The next id, or once the counter is at its end the smallest id no car holds.
    if (counter < std::numeric_limits<int>::max()) {
      // No car's id is above the counter by now, so the next number is free: ids 5 and 5 with
      // counter 5 become 5 and 6.
      id = ++counter;
    } else {
      id = 1;
      while (all.contains(id)) ++id;
    }
    all.insert(id);
    seen.insert(id);
    reflect::FieldScope scope(&ctx, "playerCars_Profiles");
    reflect::FieldScope item(&ctx, i);
    reflect::Report(&ctx, "repeats the car id " + std::to_string(was) + "; given the new id " + std::to_string(id));
  }
}

}  // namespace velmora
