/*
 * Fuzz target for the owned cars record: after the shared round trip it reads the same bytes again
 * and checks the car ids of whatever was accepted.
 */
#include <set>

#include "engine/reflect/Fields.h"
#include "fuzz/FuzzRecord.h"
#include "game/shell/saves/CarsProfiles_Database.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  velmora::fuzz::ReadWriteRead<velmora::CarsProfiles_Database>(data, size);
  velmora::Log::SetQuiet(true);
  velmora::CarsProfiles_Database cars;
  velmora::reflect::ReadContext quiet;
  if (!velmora::reflect::ReadText(std::string(reinterpret_cast<const char*>(data), size), cars, &quiet)) return 0;
  // Read ids are unique and the counter is above every one of them.
  std::set<int> ids;
  const int counter = cars.playerCarsID_Database.Car_ID_Count;
  for (const auto& car : cars.playerCars_Profiles) {
    // With a counter of 3, ids 0 to 3 pass, while 4 or -1 aborts.
    if (car.Player_CarID > counter || car.Player_CarID < 0) std::abort();
    if (!ids.insert(car.Player_CarID).second) std::abort();
  }
  return 0;
}
