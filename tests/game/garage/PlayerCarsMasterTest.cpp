/*
 * Follows an account's owned-cars file from disk to a parked car, using a small made-up template
 * instead of the game's assets except in the last test. Store writes the file, Bring creates the
 * masters and then raises the path flags, and from there the tests mostly advance time and look at
 * the state after set intervals. The order seen is read, spawn at a far waiting spot, move to the
 * parking place, release to physics. Other tests cover saving, empty folders, unusable names, the
 * open map and a change of account.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Documents.h"
#include "engine/core/GameObject.h"
#include "engine/io/Assets.h"
#include "engine/io/Files.h"
#include "engine/io/SaveFile.h"
#include "engine/physics/RigidBody.h"
#include "game/cars/profiles/Car_Profile.h"
#include "game/cars/physics/Car.h"
#include "game/cars/physics/CarController.h"
#include "game/cars/markers/Markers.h"
#include "game/garage/CarBrand_Master.h"
#include "game/garage/Garage_Master.h"
#include "game/shell/saves/Paths_Master.h"
#include "game/garage/PlayerCarsMaster.h"
#include "game/garage/SystemsHandler_Master.h"
#include "game/world/start/Gameplay_Master.h"
#include "support/EngineFixture.h"

using namespace velmora;

namespace {

// The controller is off, the body kinematic and the customizations inactive, so the tests can tell
// what the spawn and the parking switch over. The car sits under a root of its own, which lets the
// test see it being detached.
constexpr const char* kCarTemplate = R"({"objects": [{"name": "FalconRoot", "children": [
  {"name": "Falcon", "components": [{"type": "RigidBody", "isKinematic": true}, {"type": "Car"}, {"type": "CarController", "enabled": false},
                  {"type": "Car_Profile"}],
   "children": [{"name": "Customizations", "active": false, "components": [{"type": "Customizations_Ref"}]}]}]}]})";

class PlayerCarsMasterTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // The asset root outlives a single test, so the old one is kept for TearDown; the packaged
    // template test also goes back to it.
    oldRoot = Assets::Root();
    std::filesystem::create_directories(dataDir + "/assets/Cars/PlayerCars/Velo");
    std::ofstream(dataDir + "/assets/Cars/PlayerCars/Velo/Falcon.json") << kCarTemplate;
    Assets::SetRoot(dataDir + "/assets");
    // A template cached under the former root could otherwise still be served.
    Resources::ClearCache();
    folder = dataDir + "/Resources/acct/PlayerCars/";
    file = folder + "PlayerCarsData.json";
  }
  void TearDown() override {
    Assets::SetRoot(oldRoot);
    Resources::ClearCache();
    EngineFixture::TearDown();
  }

  // Ids 3, 5 and 7 differ from the positions 0, 1 and 2, so mixing up the two shows. The counter
  // equals the highest id, which makes 8 the next one.
  static CarsProfiles_Database ThreeCars(const std::string& brand = "Velo") {
    CarsProfiles_Database r;
    r.playerCarsID_Database.Car_ID_Count = 7;
    r.playerActiveCar_Database.ActiveCarBrand = brand;
    r.playerActiveCar_Database.ActiveCarName = "Falcon";
    r.playerActiveCar_Database.ActiveCarID = 7;
    for (int id : {3, 5, 7}) {
      PlayerCarProfile car;
      car.Player_CarBrand = brand;
      car.Player_CarName = "Falcon";
      car.Player_CarID = id;
      r.playerCars_Profiles.push_back(car);
    }
    return r;
  }
  void Store(const CarsProfiles_Database& r) {
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(SaveFile::Write(file, r));
  }
  // ASSERT needs a void function, so a failed read is only recorded here and the caller still gets
  // a list to compare.
  CarsProfiles_Database Stored() {
    CarsProfiles_Database r;
    EXPECT_EQ(SaveFile::Read(file, r), LoadResult::Loaded);
    return r;
  }
  void Bring() {
    paths = GameObject::Create("Paths")->AddComponent<Paths_Master>();
    cars = GameObject::Create("PlayerCars")->AddComponent<PlayerCarsMaster>();
    garage = GameObject::Create("Garage")->AddComponent<Garage_Master>();
    brand = GameObject::Create("Brand")->AddComponent<CarBrand_Master>();
    GameObject* parking = GameObject::Create("Parking");
    parking->transform()->SetPosition({5, 0, 2});
    parking->transform()->SetLocalEulerAngles({0, 90, 0});
    garage->CarParkingPosition = parking;
    // Lets the new components start before the account is set. The read begins once the flags
    // below are raised, so the tests' waiting times count from the end of this function.
    Run(0.05f);
    paths->ActivePlayerProfile_ID = "acct";
    paths->setupPathsActivated = paths->setupPaths = true;
  }

  std::string oldRoot, folder, file;
  Paths_Master* paths = nullptr;
  PlayerCarsMaster* cars = nullptr;
  Garage_Master* garage = nullptr;
  CarBrand_Master* brand = nullptr;
};

}  // namespace

TEST_F(PlayerCarsMasterTest, ReadsTheListThenSpawnsAndParksTheActiveCar) {
  Store(ThreeCars());
  auto* systems = GameObject::Create("Systems")->AddComponent<SystemsHandler_Master>();
  GameObject* shop = GameObject::Create("Shop");
  shop->SetActive(false);
  systems->Systems.push_back(shop);
  Bring();
  Run(0.4f);
  ASSERT_TRUE(cars->isPlayerCarsDataRead);
  EXPECT_TRUE(shop->activeSelf()) << "a successful read switches the garage systems on";
  EXPECT_FALSE(cars->NoPlayerCars);
  EXPECT_EQ(cars->CarsProfiles_Database, ThreeCars());
  EXPECT_FALSE(cars->Player);

  Run(1.0f);
  GameObject* car = cars->Player.get();
  ASSERT_TRUE(car);
  EXPECT_TRUE(cars->isPlayerCarReady);
  EXPECT_EQ(car->name, "Falcon");
  EXPECT_EQ(car->transform()->parent(), nullptr);
  // The car waits far from the garage here; it is still there 2.5 s later and reaches the parking
  // place only in the 0.45 s after that.
  EXPECT_EQ(car->transform()->position(), glm::vec3(100, 100, 100));
  auto* profile = car->GetComponent<Car_Profile>();
  EXPECT_EQ(profile->CarBrand, "Velo");
  EXPECT_EQ(profile->CarName, "Falcon");
  EXPECT_EQ(profile->CarID, 7);
  auto* controller = car->GetComponent<CarController>();
  EXPECT_TRUE(controller->enabled());
  EXPECT_TRUE(controller->AiInput);
  EXPECT_EQ(controller->_HandbrakeAxis, 1.0f);
  EXPECT_TRUE(car->GetComponentInChildren<Customizations_Ref>(true)->gameObject()->activeSelf());
  EXPECT_EQ(brand->CurrentCarBrand, "Velo");
  EXPECT_TRUE(brand->CarBrand_SetupNow);

  Run(2.5f);
  EXPECT_FALSE(engine->FindByPath("FalconRoot")) << "the emptied template root goes 2 s after the spawn";
  EXPECT_EQ(car->transform()->position(), glm::vec3(100, 100, 100));
  EXPECT_FALSE(garage->Player) << "the garage is set up once the car is parked";

  Run(0.45f);
  EXPECT_NEAR(glm::distance(car->transform()->position(), glm::vec3(5, 0, 2)), 0.0f, 1e-4f);
  EXPECT_NEAR(car->transform()->localEulerAngles().y, 90.0f, 1e-3f);
  EXPECT_EQ(garage->Player.get(), car);
  EXPECT_TRUE(car->GetComponent<RigidBody>()->isKinematic);
  Run(0.2f);
  EXPECT_FALSE(car->GetComponent<RigidBody>()->isKinematic);
}

TEST_F(PlayerCarsMasterTest, SaveAndRefreshInOneFrameReReadWhatWasWritten) {
  Store(ThreeCars());
  Bring();
  Run(2.0f);
  ASSERT_TRUE(cars->Player);
  GameObject* shown = cars->Player.get();

  PlayerCarProfile bought;
  bought.Player_CarBrand = "Velo";
  bought.Player_CarName = "Falcon";
  bought.Player_CarID = ++cars->CarsProfiles_Database.playerCarsID_Database.Car_ID_Count;
  cars->CarsProfiles_Database.playerCars_Profiles.push_back(bought);
  auto saved = cars->CarsProfiles_Database;
  // With both flags up in one frame the save has to come first; a refresh done before it would
  // bring back the three old cars and lose the fourth.
  cars->SaveNewCarsProfilesNow = true;
  cars->isRefreshingCarListNow = true;
  Run(0.05f);
  EXPECT_EQ(Stored(), saved);
  EXPECT_EQ(cars->CarsProfiles_Database, saved);
  EXPECT_EQ(cars->CarsProfiles_Database.playerCars_Profiles.size(), 4u);
  EXPECT_EQ(garage->inList.size(), 4u) << "the garage's list is built again for the four cars";
  Run(2.0f);
  EXPECT_EQ(cars->Player.get(), shown) << "a refresh does not spawn";
}

TEST_F(PlayerCarsMasterTest, SaveRequestedBeforeTheReadWaitsForIt) {
  Store(ThreeCars());
  Bring();
  // At this point the list in memory is still empty, so a save carried out at once would overwrite
  // the three stored cars.
  cars->SaveNewCarsProfilesNow = true;
  Run(0.1f);
  EXPECT_FALSE(cars->isPlayerCarsDataRead);
  EXPECT_TRUE(cars->SaveNewCarsProfilesNow);
  EXPECT_EQ(Stored(), ThreeCars());
  Run(0.4f);
  EXPECT_FALSE(cars->SaveNewCarsProfilesNow);
  EXPECT_EQ(Stored(), ThreeCars());
}

TEST_F(PlayerCarsMasterTest, FolderStates) {
  struct Case {
    const char* name;
    bool makeFolder;
    const char* otherFile;
    float readAfter;
    bool wantNoCars;
  } cases[] = {
      {"new account folder", false, nullptr, 1.05f, true},
      {"empty folder", true, nullptr, 0.3f, true},
      // No owned-cars file means no car, whatever else the folder holds: the dealer route gives one.
      {"other files only", true, "Notes.json", 0.3f, true},
  };
  for (const auto& c : cases) {
    std::filesystem::remove_all(dataDir + "/Resources");
    if (c.makeFolder) std::filesystem::create_directories(folder);
    if (c.otherFile) std::ofstream(folder + c.otherFile) << "{}";
    Bring();
    // Looks just before and just after the expected time: with 0.3 s the data must be unread at
    // 0.2 s and read at 0.35 s. A missing folder takes longer, unread at 0.95 s and read at 1.1 s.
    Run(c.readAfter - 0.1f);
    EXPECT_FALSE(cars->isPlayerCarsDataRead) << c.name;
    Run(0.15f);
    EXPECT_TRUE(Files::IsDirectory(folder)) << c.name;
    EXPECT_TRUE(cars->isPlayerCarsDataRead) << c.name;
    EXPECT_EQ(cars->NoPlayerCars, c.wantNoCars) << c.name;
    EXPECT_TRUE(cars->CarsProfiles_Database.playerCars_Profiles.empty()) << c.name;
    Run(1.5f);
    EXPECT_FALSE(cars->Player) << c.name;
    for (auto* o : engine->RootObjects()) Destroy(o);
    Run(0.05f);
  }
}

TEST_F(PlayerCarsMasterTest, ActiveCarThatNamesNoSafeTemplateIsNotSpawned) {
  struct Case {
    const char* brand;
    const char* log;
  } cases[] = {{"../Velo", "is not a car name"}, {"Nova", "Cars/PlayerCars/Nova/Falcon"}};
  // The first brand is refused as a name; the second is a proper name with no template, so the log
  // gives the path that was tried. The list itself reads normally in both cases.
  for (const auto& c : cases) {
    std::filesystem::remove_all(dataDir + "/Resources");
    Store(ThreeCars(c.brand));
    LogCapture log;
    Bring();
    Run(2.0f);
    EXPECT_TRUE(cars->isPlayerCarsDataRead) << c.brand;
    EXPECT_FALSE(cars->Player) << c.brand;
    EXPECT_FALSE(cars->isPlayerCarReady) << c.brand;
    EXPECT_TRUE(log.Contains(c.log)) << c.brand;
    for (auto* o : engine->RootObjects()) Destroy(o);
    Run(0.05f);
  }
}

TEST_F(PlayerCarsMasterTest, NoSpawnOnTheOpenMap) {
  Store(ThreeCars());
  // The map's driver only marks the map here; its own start spawns a car when none came along.
  GameObject::Create("Gameplay")->AddComponent<Gameplay_Master>()->SetEnabled(false);
  Bring();
  Run(2.0f);
  // The list is still read, so the missing car is due to the map and not to a failed read.
  EXPECT_EQ(cars->CarsProfiles_Database.playerCars_Profiles.size(), 3u);
  EXPECT_FALSE(cars->Player);
  EXPECT_FALSE(engine->FindByPath("FalconRoot"));
}

TEST_F(PlayerCarsMasterTest, AnotherAccountIsReadAfresh) {
  Bring();
  Run(1.2f);
  ASSERT_TRUE(cars->NoPlayerCars);

  std::string other = dataDir + "/Resources/acct2/PlayerCars/";
  std::filesystem::create_directories(other);
  ASSERT_TRUE(SaveFile::Write(other + "PlayerCarsData.json", ThreeCars()));
  paths->ActivePlayerProfile_ID = "acct2";
  paths->setupPathsActivated = paths->setupPaths = true;
  Run(0.05f);
  // The old result is dropped soon after the switch, before the new file has been read, so the
  // first account's empty state is not taken for the second's.
  EXPECT_FALSE(cars->isPlayerCarsDataRead);
  Run(0.3f);
  EXPECT_TRUE(cars->isPlayerCarsDataRead);
  EXPECT_FALSE(cars->NoPlayerCars);
  EXPECT_EQ(cars->CarsProfiles_Database, ThreeCars());
}

TEST_F(PlayerCarsMasterTest, PackagedCarTemplateSpawns) {
  // Undoes the root set in SetUp, so that the spawn loads a car from the game's own assets; the
  // cache is cleared for the same reason as there.
  Assets::SetRoot(oldRoot);
  Resources::ClearCache();
  auto owned = ThreeCars("Velmora");
  owned.playerActiveCar_Database.ActiveCarName = "Sandstorm";
  Store(owned);
  Bring();
  Run(1.5f);
  ASSERT_TRUE(cars->Player);
  EXPECT_TRUE(cars->Player->GetComponent<Car>());
  EXPECT_TRUE(cars->Player->GetComponent<CarController>()->AiInput);
  EXPECT_EQ(brand->CurrentCarBrand, "Velmora");
}
