#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/input/ScriptedInput.h"
#include "engine/io/SaveFile.h"
#include "engine/physics/RigidBody.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/cars/profiles/Car_Profile.h"
#include "game/garage/CarDealer_Master.h"
#include "game/garage/Garage_Master.h"
#include "game/shell/saves/CarsProfiles_Database.h"
#include "game/garage/PlayerCarsMaster.h"
#include "game/racing/flow/GamePlayRacing_Master.h"
#include "game/racing/icons/RaceIconProfile.h"
#include "game/racing/intro/GameIntro.h"
#include "game/racing/results/GamePlay_RacingStatus_Master.h"
#include "game/racing/types/RaceTypeComponent.h"
#include "game/shell/saves/PlayerDataProfile.h"
#include "game/shell/saves/Wallet.h"
#include "game/shell/saves/PlayerData_Database.h"
#include "game/shell/startup/ScreenFade_Master.h"
#include "game/shell/texts/Languages_Master.h"
#include "game/shell/ui/Shared_Ui_Master.h"
#include "game/world/pause/GameplayPause_Master.h"
#include "game/world/start/Gameplay_Master.h"
#include "game/world/story/Story_Master.h"
#include "game/world/minimap/Billboard_MinimapIcon_RectTransform.h"
#include "game/world/minimap/MinimapIndicators_Master.h"
#include "game/world/tutorial/Tutorial_Database.h"
#include "game/world/tutorial/Tutorial_Master.h"
#include "support/RaceSceneFixture.h"

using namespace velmora;

namespace {

constexpr const char* kDealer = "Canvas/CarDealerMenu";
const std::string kMapCanvas = "DesertEnvironmentManagers/Canvas";
constexpr const char* kCardsD = "Canvas/CarDealerMenu/Class_D_CarsContainer/Viewport/Content/";

class FirstCarFlow : public RaceSceneFixture {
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
// lesson (the intro ignores the gas station and that lesson keeps it shut); that race won, the
// gas station's lesson is next. Every screen on the way reads as text.
TEST_F(FirstCarFlow, FromTheFirstStartThroughTheDealerAndTheFirstRace) {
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

  // The first race, a drag: its icon's pulse is asked for on the minimap; the player stops at
  // it and joins, which stops the pulse.
  ASSERT_FALSE(MinimapIndicators_Master::instance->MapIndicatorItems.empty());
  RaceIconProfile* first = MinimapIndicators_Master::instance->MapIndicatorItems.front()->GetComponent<RaceIconProfile>();
  ASSERT_NE(first, nullptr);
  Billboard_MinimapIcon_RectTransform* pulse = first->billboard_MinimapIcon_RectTransform_Object.get();
  ASSERT_NE(pulse, nullptr);
  EXPECT_TRUE(pulse->SetupHighlighting || pulse->ActivateHighlighting);
  GameObject* car = Gameplay_Master::instance->Player.get();
  auto* body = car->GetComponent<RigidBody>();
  body->SetPosition(first->transform()->position() + glm::vec3(0, 0.6f, 0));
  body->SetVelocity(glm::vec3(0));
  ASSERT_TRUE(RunUntil([&] { return Ui()->JoinRaceButton->gameObject()->activeInHierarchy(); }, 3.0f)) << "no race card";
  ExpectReadable(kMapCanvas + "/WorldRacingContainer");
  EXPECT_TRUE(Ui()->JoinRaceButton->Click());
  Run(0.1f);
  EXPECT_TRUE(pulse->DisableHighlighting || !(pulse->SetupHighlighting || pulse->ActivateHighlighting));

  // The count halts on the gas tip until the gas is held; after GO the first shift point halts
  // on the shift tip until the player shifts up.
  GamePlayRacing_Master* launcher = GamePlayRacing_Master::instance.get();
  auto guideSays = [&](const char* key) {
    return Ui()->GameGuideContainer->activeInHierarchy() && Ui()->GameGuideDialogue->text == Languages_Master::instance->TextOf(key);
  };
  ASSERT_TRUE(RunUntil([&] { return guideSays("Drag_TipGas"); }, 20.0f)) << "no gas tip";
  Run(2.0f);
  RaceTypeComponent* race = launcher->RunningRace();
  ASSERT_NE(race, nullptr);
  EXPECT_FALSE(race->ActiveRacing) << "the count waits for the gas";
  ScriptedInput::Set("Vehicle/Throttle", 1.0f);
  ASSERT_TRUE(RunUntil([&] { return race->ActiveRacing; }, 10.0f)) << "the race never started";
  ASSERT_TRUE(RunUntil([&] { return guideSays("Drag_TipShift"); }, 20.0f)) << "no shift tip";
  ScriptedInput::Set("Vehicle/ShiftUp", 1.0f);
  ASSERT_TRUE(RunUntil([&] { return !Ui()->GameGuideContainer->activeInHierarchy(); }, 2.0f)) << "the tip stays";
  ScriptedInput::Clear("Vehicle/ShiftUp");
  ASSERT_TRUE(DriveTheDrag(*car, true, 60.0f)) << "no result";
  GamePlay_RacingStatus_Master* results = GamePlay_RacingStatus_Master::instance.get();
  EXPECT_TRUE(results->isWin);

  // The win moves the lessons on to the gas station and keeps that on disk.
  Tutorial_Database kept;
  ASSERT_TRUE(RunUntil([&] {
    return SaveFile::Read(Account() + "Tutorial/GameTutorial.json", kept) == LoadResult::Loaded && kept.FirstRaceTutorialsIndx == 1;
  }, 3.0f));
  EXPECT_EQ(kept.GameplayTutorialsIndx, 1);
  EXPECT_EQ(kept.GarageTutorialsIndx, 0);
  EXPECT_EQ(kept.TutorialsCompleteIndx, 0);
  EXPECT_FALSE(Tutorial_Master::instance->isFirstRaceTutorial);

  // Leaving the results the next lesson's objective is up and the station's icon pulses.
  Button* quit = results->Win_Lose_Container_QuitRace.get();
  ASSERT_NE(quit, nullptr);
  ASSERT_TRUE(RunUntil([&] { return quit->gameObject()->activeInHierarchy() && quit->IsInteractable(); }, 15.0f));
  ExpectReadable(kMapCanvas + "/RaceFinishLineContainer");
  EXPECT_TRUE(quit->Click());
  ASSERT_TRUE(RunUntil([&] { return Tutorial_Master::instance->isGasStationTutorial; }, 10.0f)) << "no station lesson";
  EXPECT_FALSE(launcher->inRacing);
  EXPECT_EQ(Ui()->ObjectivesMessageText->text, Languages_Master::instance->TextOf("Objective_GasStation"));
  Billboard_MinimapIcon_RectTransform* station = MinimapIndicators_Master::instance->FirstFixedPlaceIcon();
  ASSERT_NE(station, nullptr);
  Run(0.2f);
  EXPECT_TRUE(station->ActivateHighlighting);
}
