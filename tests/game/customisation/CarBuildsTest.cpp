#include <gtest/gtest.h>

#include "engine/io/Files.h"
#include "engine/io/SaveFile.h"
#include "game/cars/profiles/DriftingCar_PerformanceData.h"
#include "game/cars/profiles/NewStockPerformanceData.h"
#include "game/customisation/Car_Builds.h"
#include "game/customisation/records/Car_CustomizationsDatabaseMaster_Profile.h"
#include "support/OwnedCarsHome.h"

using namespace velmora;

namespace {

class CarBuilds : public OwnedCarsHome {
 protected:
  std::string CarFile() const { return Account() + "PlayerCars/CarsCustomizations/Sandstorm_1_CarCustomization.json"; }
  void StoreBuilds(const std::string& builds) {
    WriteText(CarFile(), R"({"car_CustomizationsDatabaseMaster":{"CarName":"Sandstorm","CarID":1,"carBuilds_Database":)" +
                             builds + "}}");
  }
  CarBuilds_Database StoredBuilds() {
    Car_CustomizationsDatabaseMaster_Profile file;
    EXPECT_EQ(SaveFile::Read(CarFile(), file), LoadResult::Loaded);
    return file.car_CustomizationsDatabaseMaster.carBuilds_Database;
  }
  GameObject* Car() { return PlayerCarsMaster::instance->Player.get(); }
  Car_Builds* Builds() { return Car()->GetComponentInChildren<Car_Builds>(true); }
  // The build's record as its template gives it.
  template <class Record>
  Record BuildRecord(int build) {
    GameObject* loaded = Car_Builds::LoadBuild(*ShownProfile(), Builds()->Builds[static_cast<size_t>(build)]);
    EXPECT_NE(loaded, nullptr);
    Record r = loaded ? *loaded->GetComponent<Record>() : Record();
    if (loaded) Destroy(loaded);
    return r;
  }
};

}  // namespace

// Every car of the roster has its three builds, each with a template holding the record it drives
// with, and only the manufacturer build is free.
TEST_F(CarBuilds, EveryCarHasAManufacturerARaceAndADriftBuild) {
  Home({{"Velmora", "Sandstorm", 1}});
  ASSERT_NE(Builds(), nullptr);
  const auto& b = Builds()->Builds;
  ASSERT_EQ(b.size(), 3u);
  EXPECT_EQ(b[0].BuildName, "Manufacturer");
  EXPECT_EQ(b[0].BuildPrice, 0);
  EXPECT_EQ(b[1].BuildName, "Race");
  EXPECT_EQ(b[2].BuildName, "Drift");
  EXPECT_GT(b[1].BuildPrice, 0);
  EXPECT_GT(b[2].BuildPrice, 0);
  const auto stock = BuildRecord<NewStockPerformanceData>(0).stockPerformanceProfile;
  const auto race = BuildRecord<NewStockPerformanceData>(1).stockPerformanceProfile;
  EXPECT_EQ(stock.HorsePower, Car()->GetComponent<NewStockPerformanceData>()->stockPerformanceProfile.HorsePower);
  EXPECT_GT(race.HorsePower, stock.HorsePower);
  EXPECT_LT(race.CarWeight, stock.CarWeight);
  EXPECT_GT(BuildRecord<DriftingCar_PerformanceData>(2).driftPerformanceProfile.HorsePower, 0.0f);
}

struct StoredBuildCase {
  const char* name;
  const char* stored;  // the file's builds part, or none
  int active;
  bool drift;
  CarBuilds_Database after;
};

class StoredBuild : public CarBuilds, public ::testing::WithParamInterface<StoredBuildCase> {};

// What the car's file holds decides the tuning the car drives with at its spawn: nothing stored
// stores the manufacturer build; a stored race or drift build goes onto the car's records; a
// stored build the car does not own, or does not have, leaves it on the manufacturer build and
// the file as it was.
TEST_P(StoredBuild, IsPutOnTheCarAtItsSpawn) {
  const StoredBuildCase& c = GetParam();
  if (c.stored) StoreBuilds(c.stored);
  Home({{"Velmora", "Sandstorm", 1}});
  ASSERT_TRUE(RunUntil([&] { return !Builds()->BuildsPurchased.empty() && !Builds()->SetCarBuildsDataNow; }, 4.0f));
  Run(1.0f);
  EXPECT_EQ(Builds()->ActiveBuild, c.active);
  auto* stock = Car()->GetComponent<NewStockPerformanceData>();
  auto* drift = Car()->GetComponent<DriftingCar_PerformanceData>();
  EXPECT_EQ(stock->enabled(), !c.drift);
  EXPECT_EQ(drift != nullptr && drift->enabled(), c.drift);
  EXPECT_EQ(ShownProfile()->isDriftCar, c.drift);
  EXPECT_EQ(Builds()->isDrifting_Build, c.drift);
  EXPECT_EQ(Builds()->isManufacturer_Build, c.active == 0);
  if (c.active == 1)
    EXPECT_EQ(stock->stockPerformanceProfile.HorsePower, BuildRecord<NewStockPerformanceData>(1).stockPerformanceProfile.HorsePower);
  if (c.drift)
    EXPECT_EQ(drift->driftPerformanceProfile.HorsePower, BuildRecord<DriftingCar_PerformanceData>(2).driftPerformanceProfile.HorsePower);
  ASSERT_TRUE(RunUntil([&] { return Files::Exists(CarFile()); }, 16.0f));
  EXPECT_EQ(StoredBuilds(), c.after);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StoredBuild,
    ::testing::Values(StoredBuildCase{"NoneStored", nullptr, 0, false, {{1, 0, 0}, 0}},
                      StoredBuildCase{"Drift", R"({"BuildsPurchased":[1,0,1],"ActiveBuild":2})", 2, true, {{1, 0, 1}, 2}},
                      StoredBuildCase{"Race", R"({"BuildsPurchased":[1,1,0],"ActiveBuild":1})", 1, false, {{1, 1, 0}, 1}},
                      StoredBuildCase{"NotOwned", R"({"BuildsPurchased":[1,0,0],"ActiveBuild":2})", 0, false, {{1, 0, 0}, 2}},
                      StoredBuildCase{"NotTheCars", R"({"BuildsPurchased":[1,1,1,1],"ActiveBuild":3})", 0, false,
                                      {{1, 1, 1, 1}, 3}}),
    [](const ::testing::TestParamInfo<StoredBuildCase>& info) { return std::string(info.param.name); });
