#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/io/SaveFile.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/cars/profiles/Car_Profile.h"
#include "game/garage/CarDealer_Master.h"
#include "game/garage/Garage_Master.h"
#include "game/shell/saves/CarsProfiles_Database.h"
#include "game/garage/PlayerCarsMaster.h"
#include "game/racing/intro/GameIntro.h"
#include "game/shell/saves/PlayerDataProfile.h"
#include "game/shell/saves/Wallet.h"
#include "game/shell/saves/PlayerData_Database.h"
#include "game/shell/startup/ScreenFade_Master.h"
#include "game/shell/ui/Shared_Ui_Master.h"
#include "game/world/pause/GameplayPause_Master.h"
#include "game/world/start/Gameplay_Master.h"
#include "game/world/story/Story_Master.h"
#include "game/world/tutorial/Tutorial_Master.h"
#include "support/GarageSceneFixture.h"

using namespace velmora;

namespace {

constexpr const char* kDealer = "Canvas/CarDealerMenu";
constexpr const char* kCardsD = "Canvas/CarDealerMenu/Class_D_CarsContainer/Viewport/Content/";

class FirstCarFlow : public GarageSceneFixture {
 protected:
  CarDealer_Master* Dealer() { return CarDealer_Master::instance.get(); }
  Shared_Ui_Master* Ui() { return Shared_Ui_Master::instance.get(); }
  std::string Account() const { return Root() + PlayerDataProfile::instance->Player_ID + "/"; }
  Text* Label(const std::string& path) {
    GameObject* o = Find(path);
    return o ? o->GetComponent<Text>() : nullptr;
  }
  bool Usable(const std::string& path) {
    GameObject* o = Find(path);
    auto* b = o ? o->GetComponent<Button>() : nullptr;
    return b && b->IsInteractable();
  }
  // The game's way from a screen button to the next screen: wait until it can be pressed.
  void ClickWhenUsable(const std::string& path, float limit = 10.0f) {
    ASSERT_TRUE(RunUntil([&] { return Shown(path) && Usable(path); }, limit)) << path;
    Click(path);
  }
  void ContinueDialogue() {
    ASSERT_TRUE(RunUntil([&] { return Shown("Canvas/DialoguesContainer/StoryContainer"); }, 6.0f));
    EXPECT_TRUE(Ui()->DialogueContinueButton->Click());
    Run(0.1f);
  }
  CarsProfiles_Database OwnedCars() {
    CarsProfiles_Database owned;
    EXPECT_EQ(SaveFile::Read(Account() + "PlayerCars/PlayerCarsData.json", owned), LoadResult::Loaded);
    return owned;
  }
};

}  // namespace

// A new player as the game meets one: a guest, the first quality choice, the intro race's end;
// the dealer's first visit holds its back button until a car is bought, the bought car comes home
// on the turntable, and the next drive on the map is in that car.
TEST_F(FirstCarFlow, FromTheFirstDriveThroughTheDealerToTheMapInTheFirstCar) {
  StartGarage();
  ClickWhenUsable(std::string(kRegistration) + "/GuestButton");
  Click(std::string(kGuestMenu) + "/ConfirmButton");
  ClickWhenUsable(std::string(kQuality) + "/ConfirmButton");
  ASSERT_TRUE(RunUntil([&] { return Gameplay_Master::instance && Gameplay_Master::instance->inGameplay; }, 15.0f));

  // The intro's end, as its race drives to it: the reward, the progress saved, then its closing
  // page's event.
  Wallet::Post({.money = GameIntro::kReward});
  Tutorial_Master::instance->IntroRaceTutorialsIndx = 1;
  Tutorial_Master::instance->Tutorial_SaveNow = true;
  Run(0.1f);
  Story_Master::instance->Story_Master_Back_To_Garage();
  ASSERT_TRUE(RunUntil([&] { return engine->activeSceneName() == "Garage"; }, 5.0f));

  // The first visit: black, then the dealer with its welcome over it and no way out yet.
  ASSERT_TRUE(RunUntil([&] { return Dealer() && Dealer()->isCarDealer_Stage && Shown(kDealer); }, 10.0f));
  EXPECT_FALSE(Shown("Canvas/HomeMenu"));
  ContinueDialogue();
  const int startMoney = PlayerDataProfile::instance->Player_Money;
  EXPECT_TRUE(Dealer()->GetCarSpecsActive) << "the welcome, once read, lets the picked car's details show";
  ASSERT_TRUE(RunUntil([&] { return ScreenFade_Master::instance->FadeValue <= 0.0f; }, 8.0f));
  EXPECT_FALSE(Usable("Canvas/CarDealerMenu/CarDealerBackButton")) << "no way home without a car";
  for (const char* tab : {"Class0", "Class1", "Class2", "Class3"})
    EXPECT_TRUE(Shown(std::string(kDealer) + "/CarClasses/" + tab));

  // Class D is shown with its cards filled and its first car previewed on the parking spot.
  ASSERT_TRUE(RunUntil([&] { return Usable(std::string(kDealer) + "/BuyButton"); }, 6.0f));
  EXPECT_TRUE(Shown(std::string(kDealer) + "/Class_D_CarsContainer"));
  EXPECT_FALSE(Shown(std::string(kDealer) + "/Class_C_CarsContainer"));
  EXPECT_EQ(Label(std::string(kCardsD) + "Card0/Name")->text, "Pell");
  EXPECT_EQ(Label(std::string(kCardsD) + "Card1/Price")->text, "20000");
  EXPECT_FALSE(Shown(std::string(kCardsD) + "Card1/RankRequired")) << "class D asks no rank of a new player";
  ASSERT_TRUE(RunUntil([&] { return Dealer()->GetCarIndx == 0; }, 3.0f));
  ASSERT_TRUE(Dealer()->PlayerCar);
  EXPECT_EQ(Dealer()->PlayerCar->GetComponent<Car_Profile>()->CarName, "Pell");
  EXPECT_LT(glm::distance(Dealer()->PlayerCar->transform()->position(),
                          Garage_Master::instance->CarParkingPosition->transform()->position()),
            0.5f);

  // A second card is picked and bought.
  Click(std::string(kCardsD) + "Card1");
  EXPECT_FALSE(Usable(std::string(kDealer) + "/BuyButton")) << "no purchase while the pick is on its way";
  ClickWhenUsable(std::string(kDealer) + "/BuyButton");
  Run(0.1f);
  EXPECT_TRUE(Shown("Canvas/MessageContainer/Yes_No_Container"));
  EXPECT_EQ(Ui()->MessagesText->text, "Do you want to buy this car?");
  EXPECT_TRUE(Ui()->YesButton->Click());
  Run(0.1f);
  EXPECT_FALSE(Shown("Canvas/MessageContainer"));
  EXPECT_FALSE(PlayerCarsMaster::instance->NoPlayerCars);
  EXPECT_EQ(PlayerDataProfile::instance->Player_Money, startMoney - 20000);
  ASSERT_TRUE(RunUntil([&] { return Shown("Canvas/BuyNewCarCinematicsContainer"); }, 3.0f));
  ASSERT_TRUE(RunUntil([&] { return !Shown("Canvas/BuyNewCarCinematicsContainer") && Shown(kDealer); }, 9.0f));

  CarsProfiles_Database owned = OwnedCars();
  ASSERT_EQ(owned.playerCars_Profiles.size(), 1u);
  EXPECT_EQ(owned.playerCars_Profiles[0].Player_CarName, "Brio");
  EXPECT_EQ(owned.playerCars_Profiles[0].Player_CarID, 1) << "a first car takes id 1";
  EXPECT_EQ(owned.playerCars_Profiles[0].Player_CarIndx, 1);
  EXPECT_EQ(owned.playerActiveCar_Database.ActiveCarName, "Brio");
  EXPECT_EQ(owned.playerActiveCar_Database.ActiveCarID, 1);
  EXPECT_EQ(owned.playerActiveCar_Database.ActiveCarIndx, 0);
  PlayerData_Database wallet;
  ASSERT_TRUE(RunUntil([&] {
    return SaveFile::Read(Account() + "PlayerData/PlayerData.json", wallet) == LoadResult::Loaded &&
           wallet.Player_Money == startMoney - 20000;
  }, 3.0f)) << "the charge is kept";

  // Home with the bought car on the turntable.
  ClickWhenUsable(std::string(kDealer) + "/CarDealerBackButton");
  Run(0.1f);
  EXPECT_EQ(Ui()->MessagesText->text, "Do you want to leave the car dealer?");
  EXPECT_TRUE(Ui()->YesButton->Click());
  ASSERT_TRUE(RunUntil([&] { return Shown("Canvas/HomeMenu") && ScreenFade_Master::instance->FadeValue <= 0.0f; }, 6.0f));
  EXPECT_FALSE(Shown(kDealer));
  EXPECT_FALSE(Dealer()->isCarDealer_Stage);
  GameObject* home = PlayerCarsMaster::instance->Player.get();
  ASSERT_NE(home, nullptr);
  EXPECT_EQ(home->GetComponent<Car_Profile>()->CarName, "Brio");
  EXPECT_EQ(home->GetComponent<Car_Profile>()->CarID, 1);
  Run(2.0f);
  EXPECT_LT(glm::distance(home->transform()->position(),
                          Garage_Master::instance->CarParkingPosition->transform()->position()),
            0.5f)
      << "it stands on the turntable";

  // The next drive is in that car.
  ContinueDialogue();
  Click("Canvas/HomeMenu/PlayButton");
  ClickWhenUsable("Canvas/VelmoraGameplayTypes_Menu/SinglePlayerButton");
  ClickWhenUsable("Canvas/VelmoraGameplay_SinglePlayer_Menu/OpenMapButton");
  ASSERT_TRUE(RunUntil([&] { return Gameplay_Master::instance && Gameplay_Master::instance->inGameplay; }, 20.0f));
  Car_Profile* driven = Gameplay_Master::instance->Player->GetComponent<Car_Profile>();
  EXPECT_EQ(driven->CarName, "Brio");
  EXPECT_EQ(driven->CarID, 1);
}
