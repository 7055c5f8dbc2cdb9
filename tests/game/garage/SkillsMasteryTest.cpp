#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/io/SaveFile.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/cars/mechanics/Car_Skills.h"
#include "game/customisation/records/Car_CustomizationsDatabaseMaster_Profile.h"
#include "game/garage/PlayerCarsMaster.h"
#include "game/garage/SkillsMastery_Master.h"
#include "game/shell/controls/General_Controllers_Master.h"
#include "game/shell/saves/PlayerData_Database.h"
#include "game/shell/session/MapSession.h"
#include "game/shell/settings/GameThemes_Master.h"
#include "game/shell/texts/Languages_Master.h"
#include "game/shell/ui/Shared_Ui_Master.h"
#include "game/world/pause/GameplayPause_Master.h"
#include "game/world/start/DirectSceneStart.h"
#include "support/GarageSceneFixture.h"

using namespace velmora;

namespace {

constexpr const char* kAccount = "Player_#7/";

// A returning player who owns the Sandstorm (its class's list: a points multiplier, drift mastery,
// close-call mastery, instant credits, …) with some of its skills bought, at home, who opens the
// skills screen from the home menu (or on the map from the pause menu).
class SkillsScreen : public GarageSceneFixture {
 protected:
  // The screen's and the message box's canvas: the home scene's, or the map's.
  std::string canvas = "Canvas/";
  std::string Menu() const { return canvas + "CarSkillsMastery_Menu"; }
  void Seed(int skillPoints, const std::string& unlocked, const std::string& purchased) {
    SeedGuest("Player_#7");
    WriteText(Root() + kAccount + "/Tutorial/GameTutorial.json", R"({"IntroRaceTutorialsIndx":1,"TutorialsCompleteIndx":1})");
    WriteText(Root() + kAccount + "PlayerCars/PlayerCarsData.json",
              R"({"playerCarsID_Database":{"Car_ID_Count":1},)"
              R"("playerActiveCar_Database":{"ActiveCarBrand":"Velmora","ActiveCarName":"Sandstorm","ActiveCarID":1},)"
              R"("playerCars_Profiles":[{"Player_CarBrand":"Velmora","Player_CarName":"Sandstorm","Player_CarID":1}]})");
    WriteText(Root() + kAccount + "PlayerData/PlayerData.json",
              R"({"Player_Money":1000,"Player_Skills_Points":)" + std::to_string(skillPoints) + "}");
    WriteText(CarFile(), R"({"car_CustomizationsDatabaseMaster":{"CarName":"Sandstorm","CarID":1,)"
                         R"("carSkills_Database":{"isSkillUnlocked":)" + unlocked + R"(,"isSkillPurchased":)" + purchased +
                             "}}}");
  }
  std::string CarFile() const { return Root() + kAccount + "PlayerCars/CarsCustomizations/Sandstorm_1_CarCustomization.json"; }
  void OpenScreen() {
    StartGarage();
    const bool ready = RunUntil([&] { return Shown("Canvas/HomeMenu") && Skills() && !Skills()->isSkillPurchased.empty(); }, 14.0f);
    ASSERT_TRUE(ready) << Shown("Canvas/HomeMenu") << " " << (Skills() != nullptr) << " " << (Skills() ? Skills()->isSkillPurchased.size() : 99);
    ASSERT_TRUE(RunUntil([&] { return Skills()->isSkillPurchased.size() == 7 && Skills()->isSkillUnlocked[0] == 1; }, 3.0f));
    Run(0.5f);
    Click("Canvas/HomeMenu/GarageButton");
    Run(0.1f);
    Click("Canvas/GarageMenu/SkillsButton");
    Run(0.1f);
    ASSERT_TRUE(Shown(Menu()));
  }
  Car_Skills* Skills() {
    const PlayerCarsMaster* cars = PlayerCarsMaster::instance.get();
    GameObject* car = MapSession::Running() ? MapSession::PlayerCar() : cars ? cars->Player.get() : nullptr;
    return car ? car->GetComponentInChildren<Car_Skills>(true) : nullptr;
  }
  std::string Card(int i) { return Menu() + "/Viewport/Content/SkillCard" + std::to_string(i); }
  std::string TextAt(const std::string& path) { return Find(path)->GetComponent<Text>()->text; }
  std::string Label(const char* key) { return Languages_Master::instance->TextOf(key); }
  void Buy() {
    Click(Menu() + "/SkillsBuy_Button");
    Run(0.05f);
  }
  void Yes() {
    Click(canvas + "MessageContainer/Yes_No_Container/YesButton");
    Run(0.05f);
  }
  PlayerData_Database Wallet() {
    PlayerData_Database r;
    EXPECT_EQ(SaveFile::Read(Root() + kAccount + "PlayerData/PlayerData.json", r), LoadResult::Loaded);
    return r;
  }
  CarSkills_Database StoredSkills() {
    Car_CustomizationsDatabaseMaster_Profile r;
    EXPECT_EQ(SaveFile::Read(CarFile(), r), LoadResult::Loaded);
    return r.car_CustomizationsDatabaseMaster.carSkills_Database;
  }
  std::string Message() { return Shared_Ui_Master::instance->MessagesText->text; }
};

}  // namespace

// The first skill bought, the second the next to buy, the third locked: each card reads so, and the
// picked skill's name and description show beside them.
TEST_F(SkillsScreen, CardsReadBoughtNextAndLocked) {
  Seed(0, "[1,1,0,0,0,0,0]", "[1,0,0,0,0,0,0]");
  ASSERT_NO_FATAL_FAILURE(OpenScreen());
  EXPECT_FALSE(Shown(Card(0) + "/Price"));
  EXPECT_EQ(TextAt(Card(0) + "/Words"), Label("SkillName_NewPointsMultiplier") + "\n" + Label("SkillWord_Multiplier"));
  EXPECT_EQ(Find(Card(0) + "/FrameBar/FillFrame")->GetComponent<Image>()->fillAmount, 1.0f);
  EXPECT_EQ(TextAt(Card(1) + "/Words"), "Mastery\nDrift");
  EXPECT_EQ(TextAt(Card(1) + "/Price"), "3");
  EXPECT_FALSE(Shown(Card(1) + "/Status"));
  EXPECT_EQ(TextAt(Menu() + "/SkillsBuy_Button/Label"), "Upgrade");
  EXPECT_EQ(TextAt(Menu() + "/SkillsVisualContainer/SkillLabel"), "Mastery Drift");
  EXPECT_EQ(TextAt(Menu() + "/SkillsVisualContainer/SkillDescription"), "Every drift earns more points");
  EXPECT_TRUE(Shown(Card(2) + "/Status"));
  EXPECT_EQ(TextAt(Card(2) + "/Price"), "5");
  EXPECT_EQ(Find(Card(2) + "/Icon")->GetComponent<Image>()->color, GameThemes_Master::instance->ColorsPaltte.at(2));
  EXPECT_TRUE(Shown(Card(6)));
  EXPECT_FALSE(Shown(Card(7))) << "one card per skill";
  EXPECT_FALSE(Shown(Card(6) + "/Bar")) << "the last card connects to none";
  EXPECT_EQ(Find(Menu() + "/Viewport/Content")->GetComponent<RectTransform>()->sizeDelta.x, 7 * 180.0f);
}

// The price exactly is enough: the skill points, the car's flags and the next skill's unlock are
// stored together, the message closes a second later and the next skill is the one to buy.
TEST_F(SkillsScreen, BuyingWithThePriceExactlyStoresItAll) {
  Seed(3, "[1,1,0,0,0,0,0]", "[1,0,0,0,0,0,0]");
  ASSERT_NO_FATAL_FAILURE(OpenScreen());
  Buy();
  EXPECT_EQ(Message(), Languages_Master::instance->GetMessage(Languages_Master::MessageKey::SkillsBuy));
  Yes();
  EXPECT_EQ(Message(), Languages_Master::instance->GetMessage(Languages_Master::MessageKey::SkillsPurchased));
  EXPECT_EQ(Wallet().Player_Skills_Points, 0);
  EXPECT_EQ(StoredSkills(), CarSkills_Database({1, 1, 1, 0, 0, 0, 0}, {1, 1, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Wallet().Player_Money, 1000) << "no instant reward for a mastery";
  Run(1.1f);
  EXPECT_FALSE(Shown("Canvas/MessageContainer"));
  EXPECT_TRUE(Shown(Menu()));
  EXPECT_EQ(SkillsMastery_Master::instance->NewSkillSelectionIndx, 2);
  EXPECT_EQ(TextAt(Menu() + "/SkillsBuy_Button/Label"), "Upgrade");
  EXPECT_EQ(TextAt(Menu() + "/SkillPoints"), "0");

  // The next start shows it bought.
  engine.reset();
  engine = std::make_unique<Engine>(options);
  ASSERT_NO_FATAL_FAILURE(OpenScreen());
  EXPECT_EQ(Skills()->isSkillPurchased, (std::vector<int>{1, 1, 0, 0, 0, 0, 0}));
  EXPECT_FALSE(Shown(Card(1) + "/Price"));
}

TEST_F(SkillsScreen, OnePointShortBuysNothing) {
  Seed(2, "[1,1,0,0,0,0,0]", "[1,0,0,0,0,0,0]");
  ASSERT_NO_FATAL_FAILURE(OpenScreen());
  Buy();
  EXPECT_EQ(Message(), Languages_Master::instance->GetMessage(Languages_Master::MessageKey::NoCredits));
  EXPECT_TRUE(Shown("Canvas/MessageContainer/Okay_Container"));
  Click("Canvas/MessageContainer/Okay_Container/OkayButton");
  Run(0.1f);
  EXPECT_TRUE(Shown(Menu()));
  EXPECT_EQ(Wallet().Player_Skills_Points, 2);
  EXPECT_EQ(StoredSkills(), CarSkills_Database({1, 1, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0, 0}));
}

// An instant skill pays its reward with the purchase, in the same write.
TEST_F(SkillsScreen, AnInstantSkillPaysOnceWhenBought) {
  Seed(7, "[1,1,1,1,0,0,0]", "[1,1,1,0,0,0,0]");
  ASSERT_NO_FATAL_FAILURE(OpenScreen());
  ASSERT_EQ(SkillsMastery_Master::instance->NewSkillSelectionIndx, 3);
  Buy();
  Yes();
  EXPECT_EQ(Wallet(), PlayerData_Database(0, 1000 + 15000, 0, 0, 0, 0));
  EXPECT_EQ(StoredSkills().isSkillPurchased, (std::vector<int>{1, 1, 1, 1, 0, 0, 0}));
}

// On the map the pause menu opens the screen for the car driven there; a purchase is stored as at
// home, its message closes a second later although the pause slows time, and Back (not Escape)
// leads back to the pause.
TEST_F(SkillsScreen, OnTheMapThePauseOpensItForTheDrivenCar) {
  Seed(3, "[1,1,0,0,0,0,0]", "[1,0,0,0,0,0,0]");
  canvas = "DesertEnvironmentManagers/Canvas/";
  ASSERT_TRUE(DirectSceneStart::Launch("MapTestGround"));
  ASSERT_TRUE(RunUntil([&] { return Skills() && Skills()->isSkillPurchased.size() == 7; }, 12.0f));
  Run(0.5f);
  GameplayPause_Master::instance->GPPM_Pause();
  Run(0.1f);
  Click(canvas + "PauseContainer/SkillsButton");
  Run(0.1f);
  ASSERT_TRUE(Shown(Menu()));
  EXPECT_FALSE(Shown(canvas + "PauseContainer"));
  EXPECT_EQ(SkillsMastery_Master::instance->Player.get(), MapSession::PlayerCar());
  EXPECT_EQ(TextAt(Card(1) + "/Price"), "3");
  EXPECT_EQ(TextAt(Menu() + "/SkillPoints"), "3");

  Buy();
  Yes();
  EXPECT_EQ(Wallet().Player_Skills_Points, 0);
  EXPECT_EQ(StoredSkills(), CarSkills_Database({1, 1, 1, 0, 0, 0, 0}, {1, 1, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Skills()->isSkillPurchased, (std::vector<int>{1, 1, 0, 0, 0, 0, 0})) << "the driven car uses it at once";
  Run(1.1f);
  EXPECT_FALSE(Shown(canvas + "MessageContainer"));
  EXPECT_TRUE(Shown(Menu()));

  General_Controllers_Master::instance->_isEscape = true;
  Run(0.1f);
  EXPECT_TRUE(GameplayPause_Master::instance->isPause) << "Escape leaves the drive paused under the screen";
  EXPECT_TRUE(Shown(Menu()));
  Click(Menu() + "/SkillsBack_Button");
  Run(0.1f);
  EXPECT_FALSE(Shown(Menu()));
  EXPECT_TRUE(Shown(canvas + "PauseContainer"));
}
