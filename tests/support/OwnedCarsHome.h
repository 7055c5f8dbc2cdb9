/*
 * Starts the garage scene from prepared saves and walks it to the point where a test on owned cars
 * can begin. Home comes first, as it writes the saves and starts the scene; OpenOwnedCars then
 * clicks through to the menu, and Pick chooses a card in it. Stored and StoredMoney read the files
 * afresh at each call, so they show what has been saved and not what the scene holds in memory.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/io/SaveFile.h"
#include "game/cars/physics/Car.h"
#include "game/cars/profiles/Car_Profile.h"
#include "game/garage/Garage_Master.h"
#include "game/garage/PlayerCarsMaster.h"
#include "game/shell/saves/CarsProfiles_Database.h"
#include "game/shell/saves/PlayerData_Database.h"
#include "game/shell/startup/ScreenFade_Master.h"
#include "game/shell/ui/Shared_Ui_Master.h"
#include "support/GarageSceneFixture.h"

// A returning player (lessons done) at home who owns the given cars, the first of them active, and
// the given money; with the way into the owned-cars menu and what the saves hold.
class OwnedCarsHome : public GarageSceneFixture {
 protected:
  using Owned = HomeSaves::Owned;
  // Ends in a slash because it is used as a path part; Home passes the same id without it.
  static constexpr const char* kAccount = "Player_#7/";
  static constexpr const char* kCars = "Canvas/PlayerCarsMenu";

  void Home(const std::vector<Owned>& cars, int money = 1000, const char* tutorial = HomeSaves::kLessonsDone) {
    // The saves have to be on disk before the scene starts. A failed ASSERT here leaves only Home,
    // not the test that called it.
    ASSERT_TRUE(HomeSaves::Owner(Root(), "Player_#7", cars, money, tutorial));
    StartGarage();
    ASSERT_TRUE(RunUntil([&] { return HomeSaves::AtHome(*engine); }, 12.0f));
    // Being at home is not enough: the list may fill later, so this waits up to 3 more seconds for
    // as many cars as were given.
    ASSERT_TRUE(RunUntil([&] { return HomeSaves::CarsListed(cars.size()); }, 3.0f));
  }
  std::string Account() const { return Root() + kAccount; }
  std::string CarsFile() const { return Account() + "PlayerCars/PlayerCarsData.json"; }
  velmora::Garage_Master* Garage() { return velmora::Garage_Master::instance.get(); }
  velmora::Shared_Ui_Master* Ui() { return velmora::Shared_Ui_Master::instance.get(); }
  void OpenOwnedCars() {
    Click("Canvas/HomeMenu/GarageButton");
    Run(0.1f);
    // The next button belongs to this menu, so the menu must be up before the click.
    ASSERT_TRUE(Shown("Canvas/GarageMenu"));
    Click("Canvas/GarageMenu/PlayerCarsButton");
    Run(0.5f);
    ASSERT_TRUE(Shown(kCars));
  }
  velmora::GameObject* CardObject(int i) {
    const auto& boxes = Garage()->boxes;
    // Expects i from 0 up. With three boxes, 2 gives the last card and 3 gives null.
    return i < static_cast<int>(boxes.size()) ? boxes[static_cast<size_t>(i)].get() : nullptr;
  }
  void Pick(int i) {
    velmora::GameObject* card = CardObject(i);
    ASSERT_NE(card, nullptr);
    // Clicks the card's own button directly, with no path to look up.
    ASSERT_TRUE(card->GetComponent<velmora::Button>()->Click());
  }
  // Both must hold: the index is back at 0 and no request for a car is pending.
  bool Parked() { return Garage()->GetCarIndx == 0 && !Garage()->GetCarNow; }
  velmora::Car_Profile* ShownProfile() {
    // Null while no car is shown, which ShownName relies on.
    velmora::GameObject* car = velmora::PlayerCarsMaster::instance->Player.get();
    return car ? car->GetComponent<velmora::Car_Profile>() : nullptr;
  }
  std::string ShownName() { return ShownProfile() ? ShownProfile()->CarName : ""; }
  velmora::CarsProfiles_Database Stored() {
    velmora::CarsProfiles_Database owned;
    EXPECT_EQ(velmora::SaveFile::Read(CarsFile(), owned), velmora::LoadResult::Loaded);
    return owned;
  }
  int StoredMoney() {
    velmora::PlayerData_Database wallet;
    EXPECT_EQ(velmora::SaveFile::Read(Account() + "PlayerData/PlayerData.json", wallet), velmora::LoadResult::Loaded);
    return wallet.Player_Money;
  }
  int CarsInScene() { return static_cast<int>(engine->FindAll<velmora::Car>().size()); }
};
