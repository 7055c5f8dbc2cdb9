#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/io/SaveFile.h"
#include "engine/text/NumberFormat.h"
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
#include "game/shell/texts/Languages_Master.h"
#include "game/shell/ui/Shared_Ui_Master.h"
#include "game/world/pause/GameplayPause_Master.h"
#include "game/world/start/Gameplay_Master.h"
#include "game/world/story/Story_Master.h"
#include "game/world/tutorial/Tutorial_Master.h"
#include "support/GarageSceneFixture.h"

using namespace velmora;

namespace {

constexpr const char* kDealer = "Canvas/CarDealerMenu";
const std::string kMapCanvas = "DesertEnvironmentManagers/Canvas";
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
    ExpectReadable("Canvas/DialoguesContainer");  // from the page's first frame
    EXPECT_TRUE(Ui()->DialogueContinueButton->Click());
    Run(0.1f);
  }
  // Every screen under root reads as text: a shown button with a label shows it, neither empty nor
  // clear, and no label shows a table key in place of its text.
  void ExpectReadable(const std::string& root) {
    GameObject* top = Find(root);
    ASSERT_NE(top, nullptr);
    for (Button* button : top->GetComponentsInChildren<Button>()) {
      const std::vector<Text*> labels = button->gameObject()->GetComponentsInChildren<Text>(true);
      EXPECT_TRUE(labels.empty() || std::any_of(labels.begin(), labels.end(), [](const Text* t) {
                    return t->gameObject()->activeInHierarchy() && !t->text.empty() && t->color.a > 0.0f;
                  }))
          << button->transform()->Path() << " shows no label";
    }
    for (Text* label : top->GetComponentsInChildren<Text>())
      EXPECT_EQ(Languages_Master::instance->TextOf(label->text), label->text) << label->transform()->Path() << " shows a key";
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
// on the turntable, and the next drive on the map is in that car with the first race as its
// lesson (the intro ignores the gas station and that lesson keeps it shut). Every screen on the
// way reads as text.
TEST_F(FirstCarFlow, FromTheFirstStartThroughTheDealerToTheFirstRaceLesson) {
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
  ExpectReadable(kDealer);

  // Class D is shown with its cards filled and its first car previewed on the parking spot.
  ASSERT_TRUE(RunUntil([&] { return Usable(std::string(kDealer) + "/BuyButton"); }, 6.0f));
  EXPECT_TRUE(Shown(std::string(kDealer) + "/Class_D_CarsContainer"));
  EXPECT_FALSE(Shown(std::string(kDealer) + "/Class_C_CarsContainer"));
  EXPECT_EQ(Label(std::string(kCardsD) + "Card0/Name")->text, "Pell");
  EXPECT_EQ(Label(std::string(kCardsD) + "Card1/Price")->text, "20,000") << "grouped as the wallet is";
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
  // The header shows the wallet and the guest's name beside its id.
  ExpectReadable("Canvas/HomeMenu");
  ExpectReadable("Canvas/HomeHeaderMenu");
  EXPECT_EQ(Label("Canvas/HomeHeaderMenu/PlayerMoney")->text, NumberFormat::Format(startMoney - 20000, "#,##0"));
  const std::string header = "Canvas/HomeHeaderMenu/HomeHeader_PlayerVisualDataMenu/";
  EXPECT_FALSE(Label(header + "PlayerName")->text.empty());
  EXPECT_NE(Label(header + "PlayerName")->text, PlayerDataProfile::instance->Player_ID);

  // The next drive is in that car.
  ContinueDialogue();
  Click("Canvas/HomeMenu/PlayButton");
  ClickWhenUsable("Canvas/VelmoraGameplayTypes_Menu/SinglePlayerButton");
  ClickWhenUsable("Canvas/VelmoraGameplay_SinglePlayer_Menu/OpenMapButton");
  ASSERT_TRUE(RunUntil([&] { return Gameplay_Master::instance && Gameplay_Master::instance->inGameplay; }, 20.0f));
  Car_Profile* driven = Gameplay_Master::instance->Player->GetComponent<Car_Profile>();
  EXPECT_EQ(driven->CarName, "Brio");
  EXPECT_EQ(driven->CarID, 1);

  // What comes next: the first race, its objective in the banner and its guide's words in the box.
  ASSERT_TRUE(RunUntil([&] { return Shown(kMapCanvas + "/DialoguesContainer/StoryContainer"); }, 12.0f));
  EXPECT_EQ(Ui()->ObjectivesMessageText->text, Languages_Master::instance->TextOf("Objective_FirstRace"));
  ExpectReadable(kMapCanvas + "/DialoguesContainer");
  ExpectReadable(kMapCanvas + "/HUDContainer");
  EXPECT_TRUE(Ui()->DialogueContinueButton->Click());
  Run(0.5f);
  EXPECT_FALSE(Shown(kMapCanvas + "/DialoguesContainer/StoryContainer"));
}
