/*
 * Builds the tyre, gas and nitrous tables and publishes them, with the car stat ranges, through
 * one shared component. Each table is a function-local static, made on the first call and then
 * shared, so the pointers set in Awake stay valid while the game runs.
 */
#include "game/shell/saves/SharedDatabaseProfiles_Master.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(SharedDatabaseProfiles_Master);

namespace {
using SDPM = SharedDatabaseProfiles_Master;

// Derives the pack name from the type and uses one axle grip for front and rear: "Street" with 80
// gives "StreetTires", usage 100 and 80 on both axles.
TiresPacksProfilesData TyrePack(const std::string& type, float usageReduceFactor, int price, float axleGrip,
                                      float grip, float drift) {
  return TiresPacksProfilesData(
      type + "Tires", TireTypeProfileData(type, 100, usageReduceFactor, price, axleGrip, axleGrip, grip, drift));
}
}  // namespace

const std::vector<TiresPacksProfilesData>& SDPM::tiresPacksProfilesData() {
  static const std::vector<TiresPacksProfilesData> table = {
      TyrePack("Street", 0.4f, 250, 80, 0.6f, 0),    TyrePack("Grip", 0.5f, 500, 105, 1, 0),
      TyrePack("Drift", 0.4f, 3500, 100, 0, 1),      TyrePack("Racing", 0.6f, 1500, 90, 0.85f, 0.1f),
      TyrePack("Slick", 0.7f, 2000, 75, 0.75f, 0.25f), TyrePack("Offroad", 0.4f, 750, 90, 0.8f, 0),
  };
  return table;
}

const std::array<GasProfile, 3>& SDPM::gasProfiles() {
  // Two rows are named "Full", so a row is told apart by its index, not its name.
  static const std::array<GasProfile, 3> table = {
      GasProfile("10L", false, false, 300, 0, 10),
      GasProfile("Full", false, false, 1500, 0, 50),
      GasProfile("Full", false, true, 0, 0, 50),
  };
  return table;
}

const std::array<NitrousProfile, 2>& SDPM::nitrousProfiles() {
  static const std::array<NitrousProfile, 2> table = {
      NitrousProfile("Full", false, false, 1000, 0),
      NitrousProfile("Full", false, true, 0, 0),
  };
  return table;
}

void SDPM::Awake() {
  // A later component returns here, with null table pointers and zero ranges.
  if (instance_SDPM) return;
  _tiresPacksProfilesData = &tiresPacksProfilesData();
  _gasProfiles = &gasProfiles();
  _nitrousProfiles = &nitrousProfiles();
  instance_SDPM = this;
  MaxHP = 1000;
  MinHP = 50;
  MaxTorque = 1250;
  MinTorque = 75;
  MaxGears = 12;
  MinGears = 1;
  MaxRPM = 10000;
  MinRPM = 3000;
  MaxTopSpeed = 550;
  MinTopSpeed = 10;
  // The worst value is the larger one, so lower means better here, unlike the Max and Min pairs.
  WorstAcceleration = 25.0f;
  BestAcceleration = 1.75f;
  MaxWeight = 3250;
  MinWeight = 1350;
  MaxHandling = 10;
}

}  // namespace velmora
