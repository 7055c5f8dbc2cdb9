/*
 * Plays one long session through the game's menus and checks it against the files on disk. The
 * helpers seed an account with no car, wait for a button before clicking it, and buy whatever car
 * the dealer is previewing. The steps build on one another: ids, the wallet and the car files
 * carry over from purchase to sale to build, so a changed price or order shifts the expectations
 * after it. At the end the engine is rebuilt and the results are compared again.
 */
#include <gtest/gtest.h>

#include "engine/io/Files.h"
#include "engine/ui/Button.h"
#include "game/cars/profiles/NewStockPerformanceData.h"
#include "game/customisation/Car_Builds.h"
#include "game/customisation/records/Car_CustomizationsDatabaseMaster_Profile.h"
#include "game/garage/CarBuilds_Master.h"
#include "game/garage/CarDealer_Master.h"
#include "game/shell/saves/PlayerDataProfile.h"
#include "support/OwnedCarsHome.h"

using namespace velmora;

namespace {

constexpr const char* kDealer = "Canvas/CarDealerMenu";
constexpr const char* kCardsD = "Canvas/CarDealerMenu/Class_D_CarsContainer/Viewport/Content/";
constexpr int kStartMoney = 60000;

class GarageJourney : public OwnedCarsHome {
 protected:
  // A player who has finished the first drive and owns no car yet: the game takes them to the dealer.
  void SeedNewPlayerAfterTheIntro() {
    SeedGuest("Player_#7");
    WriteText(Account() + "Tutorial/GameTutorial.json", R"({"IntroRaceTutorialsIndx":1,"TutorialsCompleteIndx":1})");
    // The empty folder stands for an account with no owned-cars file, which is what sends the
    // player to the dealer.
    Files::CreateDirectories(Account() + "PlayerCars/");
    WriteText(Account() + "PlayerData/PlayerData.json", R"({"Player_Money":)" + std::to_string(kStartMoney) + "}");
  }
  CarDealer_Master* Dealer() { return CarDealer_Master::instance.get(); }
  bool Usable(const std::string& path) {
    // A missing object or one without a Button counts as not usable, so this can be polled while
    // the scene is still being built.
    GameObject* o = Find(path);
    auto* b = o ? o->GetComponent<Button>() : nullptr;
    return b && b->IsInteractable() && o->activeInHierarchy();
  }
  void ClickWhenUsable(const std::string& path, float limit = 10.0f) {
    ASSERT_TRUE(RunUntil([&] { return Usable(path); }, limit)) << path;
    Click(path);
  }
  // Buys the previewed car and waits out its cinematic, back at the dealer.
  void BuyShown() {
    ClickWhenUsable(std::string(kDealer) + "/BuyButton");
    Run(0.1f);
    ASSERT_TRUE(Ui()->YesButton->Click());
    // Both waits are needed: just after the click the dealer may still be showing, so waiting only
    // for the cinematic to be gone could succeed before it has begun.
    ASSERT_TRUE(RunUntil([&] { return Shown("Canvas/BuyNewCarCinematicsContainer"); }, 3.0f));
    ASSERT_TRUE(RunUntil([&] { return !Shown("Canvas/BuyNewCarCinematicsContainer") && Shown(kDealer); }, 9.0f));
  }
  Car_Builds* ShownBuilds() { return ShownProfile() ? ShownProfile()->gameObject()->GetComponent<Car_Builds>() : nullptr; }
  std::string CarFile(const std::string& name, int id) const {
    return Account() + "PlayerCars/CarsCustomizations/" + name + "_" + std::to_string(id) + "_CarCustomization.json";
  }
};

}  // namespace

// A new player after the first drive buys a first car at the dealer and a second, switches to the
// first, sells it, equips a race build on the one kept; after a restart the owned cars, the wallet
// and the car's file all agree with what was done.
TEST_F(GarageJourney, BuySwitchSellAndBuildThenRestart) {
  SeedNewPlayerAfterTheIntro();
  StartGarage();
  ASSERT_TRUE(RunUntil([&] { return Dealer() && Dealer()->isCarDealer_Stage && Shown(kDealer); }, 12.0f));
  // The story dialogue is optional: if none appears within 6 s the test goes on without a click.
  if (RunUntil([&] { return Shown("Canvas/DialoguesContainer/StoryContainer"); }, 6.0f))
    ASSERT_TRUE(Ui()->DialogueContinueButton->Click());
  // BuyShown buys the previewed car, so the first car must be in place before it runs.
  ASSERT_TRUE(RunUntil([&] { return Dealer()->GetCarIndx == 0 && Dealer()->PlayerCar; }, 8.0f));

  // Pell (18000) first: it takes id 1; then Wadi (22000), id 2, active.
  BuyShown();
  Click(std::string(kCardsD) + "Card2");
  BuyShown();
  CarsProfiles_Database owned = Stored();
  ASSERT_EQ(owned.playerCars_Profiles.size(), 2u);
  EXPECT_EQ(owned.playerCars_Profiles[0].Player_CarName, "Pell");
  EXPECT_EQ(owned.playerCars_Profiles[0].Player_CarID, 1);
  EXPECT_EQ(owned.playerCars_Profiles[1].Player_CarName, "Wadi");
  EXPECT_EQ(owned.playerActiveCar_Database.ActiveCarID, 2);
  EXPECT_EQ(StoredMoney(), kStartMoney - 18000 - 22000);

  ClickWhenUsable(std::string(kDealer) + "/CarDealerBackButton");
  Run(0.1f);
  ASSERT_TRUE(Ui()->YesButton->Click());
  ASSERT_TRUE(RunUntil([&] { return Shown("Canvas/HomeMenu") && ScreenFade_Master::instance->FadeValue <= 0.0f; }, 6.0f));
  EXPECT_EQ(ShownName(), "Wadi");
  EXPECT_EQ(CarsInScene(), 1);

  // Switch to Pell, then sell it: Wadi is shown and active again.
  ASSERT_TRUE(RunUntil([&] { return Garage()->inList.size() == 2; }, 4.0f));
  OpenOwnedCars();
  ASSERT_EQ(Garage()->boxes.size(), 2u);
  Pick(0);
  ASSERT_TRUE(RunUntil([&] { return Parked() && ShownName() == "Pell"; }, 3.0f));
  EXPECT_EQ(Stored().playerActiveCar_Database.ActiveCarID, 1);
  // Pell's file has to exist before the sale, or the later check that it is gone would prove
  // nothing.
  ASSERT_TRUE(RunUntil([&] { return Files::Exists(CarFile("Pell", 1)); }, 17.0f));
  Click(std::string(kCars) + "/SellPlayerCarsContainer/SellButton");
  Run(0.1f);
  ASSERT_TRUE(Ui()->YesButton->Click());
  // 20000 + 11700 = 31700, the refund being 65% of Pell's 18000. The test runs no time after the
  // confirming click, so the sale must reach the stored wallet at once.
  EXPECT_EQ(StoredMoney(), kStartMoney - 18000 - 22000 + 11700);
  ASSERT_TRUE(RunUntil([&] { return Shown(kCars) && Parked() && ShownName() == "Wadi"; }, 4.0f));
  EXPECT_FALSE(Files::Exists(CarFile("Pell", 1)));
  Click(std::string(kCars) + "/BackButton");
  Run(0.1f);

  // The race build on Wadi.
  ASSERT_TRUE(RunUntil([&] { return ShownBuilds() && !ShownBuilds()->BuildsPurchased.empty(); }, 4.0f));
  // After the switch of cars the builds master must hold the car now on show, since the purchase
  // below is meant for that car.
  ASSERT_TRUE(RunUntil([&] { return CarBuilds_Master::instance->Player.get() == ShownProfile()->gameObject(); }, 4.0f));
  const int racePrice = ShownBuilds()->Builds[1].BuildPrice;
  Click("Canvas/GarageMenu/CustomizationsButton");
  Run(0.1f);
  Click("Canvas/CustomizationsMenu/BuildsButton");
  Run(0.3f);
  ASSERT_TRUE(Shown("Canvas/CarBuilds_Menu"));
  Click("Canvas/CarBuilds_Menu/Cards/Card1");
  Run(0.4f);
  Click("Canvas/CarBuilds_Menu/BuildsBuy_Button");
  Run(0.1f);
  ASSERT_TRUE(Ui()->YesButton->Click());
  Run(2.5f);
  const int money = kStartMoney - 18000 - 22000 + 11700 - racePrice;
  EXPECT_EQ(StoredMoney(), money);
  // Kept as a plain number, so it can be compared after the restart, when the car object it came
  // from is gone.
  const float raceHp = ShownProfile()->gameObject()->GetComponent<NewStockPerformanceData>()->stockPerformanceProfile.HorsePower;

  // The next start: every file agrees.
  engine.reset();
  engine = std::make_unique<Engine>(options);
  StartGarage();
  ASSERT_TRUE(RunUntil([&] { return Shown("Canvas/HomeMenu") && ShownBuilds() && !ShownBuilds()->BuildsPurchased.empty(); }, 14.0f));
  Run(1.0f);
  owned = Stored();
  ASSERT_EQ(owned.playerCars_Profiles.size(), 1u);
  EXPECT_EQ(owned.playerCars_Profiles[0].Player_CarName, "Wadi");
  EXPECT_EQ(owned.playerCars_Profiles[0].Player_CarID, 2);
  EXPECT_EQ(owned.playerActiveCar_Database.ActiveCarID, 2);
  // Selling Pell does not lower the count, so Wadi's id 2 cannot be handed out twice.
  EXPECT_EQ(owned.playerCarsID_Database.Car_ID_Count, 2);
  EXPECT_EQ(StoredMoney(), money);
  EXPECT_EQ(PlayerDataProfile::instance->Player_Money, money);
  Car_CustomizationsDatabaseMaster_Profile file;
  ASSERT_EQ(SaveFile::Read(CarFile("Wadi", 2), file), LoadResult::Loaded);
  // Builds 0 and 1 are owned, build 2 is not, and build 1 is active.
  EXPECT_EQ(file.car_CustomizationsDatabaseMaster.carBuilds_Database, CarBuilds_Database({1, 1, 0}, 1));
  EXPECT_FALSE(Files::Exists(CarFile("Pell", 1)));
  EXPECT_EQ(ShownName(), "Wadi");
  EXPECT_EQ(ShownBuilds()->ActiveBuild, 1);
  EXPECT_EQ(ShownProfile()->gameObject()->GetComponent<NewStockPerformanceData>()->stockPerformanceProfile.HorsePower, raceHp);
}
