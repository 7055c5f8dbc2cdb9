/*
 * Buys and equips car builds through the garage screens, as a player would, and checks the car,
 * the cards, the wallet and the save files. Home starts the garage with given cars and money,
 * OpenScreen walks through the menus to the builds screen, and PickAndBuy goes as far as the
 * confirmation box. A purchase takes effect only when the test then presses Yes. The lesson test
 * takes its own way through the menus, because the tutorial decides which buttons are there.
 */
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/cars/profiles/DriftingCar_PerformanceData.h"
#include "game/cars/profiles/NewStockPerformanceData.h"
#include "game/customisation/Car_Builds.h"
#include "game/garage/CarBuilds_Master.h"
#include "game/garage/CarSpecs_Master.h"
#include "game/shell/saves/PlayerDataProfile.h"
#include "game/shell/texts/Languages_Master.h"
#include "game/shell/ui/AmountText.h"
#include "game/world/story/StoryDialogues_Master.h"
#include "game/world/tutorial/Tutorial_Database.h"
#include "game/world/tutorial/Tutorial_Master.h"
#include "support/OwnedCarsHome.h"

using namespace velmora;

namespace {

constexpr const char* kMenu = "Canvas/CarBuilds_Menu";

class BuildsScreen : public OwnedCarsHome {
 protected:
  // Has to run after Home. An ASSERT in a helper leaves only the helper, so callers wrap this in
  // ASSERT_NO_FATAL_FAILURE to stop the test too.
  void OpenScreen() {
    // The car's purchases and the screen's cards are filled while the engine runs, so both are
    // awaited before the first click.
    ASSERT_TRUE(RunUntil([&] { return Builds() && !Builds()->BuildsPurchased.empty() && !Screen()->CarBuilds.empty(); }, 6.0f));
    Run(0.5f);
    Click("Canvas/HomeMenu/GarageButton");
    Run(0.1f);
    Click("Canvas/GarageMenu/CustomizationsButton");
    Run(0.1f);
    ASSERT_TRUE(Shown("Canvas/CustomizationsMenu"));
    Click("Canvas/CustomizationsMenu/BuildsButton");
    Run(0.3f);
    ASSERT_TRUE(Shown(kMenu)) << Screen()->CarBuildsStage << " " << (Ui()->CarBuilds_Menu != nullptr) << " "
                              << (Ui()->CarBuilds_Menu ? Ui()->CarBuilds_Menu->activeSelf() : false);
  }
  CarBuilds_Master* Screen() { return CarBuilds_Master::instance.get(); }
  // Looked up afresh on every call, because the garage car can change and one test restarts the
  // engine. Gives null while there is no car, so tests wait for it before using the result.
  Car_Builds* Builds() {
    GameObject* car = PlayerCarsMaster::instance ? PlayerCarsMaster::instance->Player.get() : nullptr;
    return car ? car->GetComponentInChildren<Car_Builds>(true) : nullptr;
  }
  // Card i stands for Builds[i]: 0 is the manufacturer build, 1 the race build.
  std::string Card(int i) { return std::string(kMenu) + "/Cards/Card" + std::to_string(i); }
  std::string TextAt(const std::string& path) { return Find(path)->GetComponent<Text>()->text; }
  std::string MessageOf(Languages_Master::MessageKey key) { return Languages_Master::instance->GetMessage(key); }
  // Stops at the message box. Nothing is bought or equipped until the caller presses its Yes
  // button, and some picks bring a refusal instead.
  void PickAndBuy(int i) {
    Click(Card(i));
    Run(0.4f);
    Click(std::string(kMenu) + "/BuildsBuy_Button");
    Run(0.1f);
  }
  int Money() { return PlayerDataProfile::instance->Player_Money; }
  // Reads the performance data on the same object as Car_Builds, so it tells which build the car
  // really drives with, apart from the ActiveBuild number. Needs a spawned car.
  float ShownHorsePower() {
    return Builds()->gameObject()->GetComponent<NewStockPerformanceData>()->stockPerformanceProfile.HorsePower;
  }
};

}  // namespace

// A race build bought: the price is charged and the car's file names it equipped in the same
// step, the garage car drives with it at once, the card reads "Equipped", and the next start
// spawns the car on it.
TEST_F(BuildsScreen, ABoughtRaceBuildIsChargedEquippedAndKept) {
  Home({{"Velmora", "Sandstorm", 1}}, 100000);
  ASSERT_NO_FATAL_FAILURE(OpenScreen());
  // Taken from the car's own data, so the sums below hold whatever the price is.
  const int price = Builds()->Builds[1].BuildPrice;
  ASSERT_GT(price, 0);
  EXPECT_EQ(TextAt(Card(0) + "/State"), "Equipped");
  EXPECT_EQ(TextAt(Card(1) + "/Price"), AmountText::Of(price));
  EXPECT_TRUE(Screen()->CarBuildsStage);
  EXPECT_TRUE(Shown("Canvas/CarSpecsContainer"));

  Click(Card(1));
  Run(0.4f);
  EXPECT_EQ(TextAt(std::string(kMenu) + "/BuildsBuy_Button/Label"), "Buy");
  EXPECT_EQ(TextAt(std::string(kMenu) + "/BuildInfoContainer/BuildLabel"), "Race");
  EXPECT_GT(CarSpecs_Master::instance->New_CarTopSpeed, 0.0f) << "the race build is previewed";
  Click(std::string(kMenu) + "/BuildsBuy_Button");
  Run(0.1f);
  EXPECT_EQ(Ui()->MessagesText->text, MessageOf(Languages_Master::MessageKey::BuildsBuyRacingBuild));
  ASSERT_TRUE(Ui()->YesButton->Click());
  // No frame runs between the click and this read, so the file must be written before Click
  // returns.
  EXPECT_EQ(StoredMoney(), 100000 - price) << "charged and kept at once";
  EXPECT_EQ(Money(), 100000 - price);
  // A build changes the entry of the owned car and does not add another car.
  EXPECT_EQ(Stored().playerCars_Profiles.size(), 1u);
  Run(0.3f);
  EXPECT_EQ(Builds()->ActiveBuild, 1);
  EXPECT_GT(ShownHorsePower(), 0.0f);
  // Kept as a yardstick: the manufacturer build must show less, and the restarted game exactly the
  // same.
  const float raceHp = ShownHorsePower();
  Run(2.0f);
  EXPECT_EQ(TextAt(Card(1) + "/State"), "Equipped");
  EXPECT_EQ(TextAt(Card(0) + "/State"), "Owned");
  EXPECT_TRUE(Shown(kMenu));

  // Equipping the owned manufacturer build again costs nothing.
  PickAndBuy(0);
  EXPECT_EQ(Ui()->MessagesText->text, MessageOf(Languages_Master::MessageKey::BuildsBuyManufacturerBuild));
  ASSERT_TRUE(Ui()->YesButton->Click());
  // Still only one price gone: 100000 - price, not a second deduction.
  EXPECT_EQ(StoredMoney(), 100000 - price);
  Run(2.5f);
  EXPECT_EQ(Builds()->ActiveBuild, 0);
  EXPECT_LT(ShownHorsePower(), raceHp);

  // The race build is owned now: equipped again for nothing, and the next start drives it.
  PickAndBuy(1);
  ASSERT_TRUE(Ui()->YesButton->Click());
  EXPECT_EQ(StoredMoney(), 100000 - price);
  Run(2.5f);
  // The old engine has to be gone before the new one is built. Assigning alone would construct the
  // second while the first still lives, and both would share the static instances.
  engine.reset();
  engine = std::make_unique<Engine>(options);
  StartGarage();
  ASSERT_TRUE(RunUntil([&] { return Builds() && !Builds()->BuildsPurchased.empty(); }, 14.0f));
  Run(1.0f);
  EXPECT_EQ(Builds()->ActiveBuild, 1);
  // One entry per build, 1 for owned: manufacturer and race are, the third was never bought.
  EXPECT_EQ(Builds()->BuildsPurchased, (std::vector<int>{1, 1, 0}));
  EXPECT_EQ(ShownHorsePower(), raceHp);
}

// Buy on the equipped build says so and changes nothing; a build beyond the wallet is refused.
TEST_F(BuildsScreen, TheEquippedBuildAndAShortWalletBuyNothing) {
  Home({{"Velmora", "Sandstorm", 1}}, 100);
  ASSERT_NO_FATAL_FAILURE(OpenScreen());
  // No card is picked first, so Buy acts on the build selected when the screen opens, which is the
  // equipped one.
  Click(std::string(kMenu) + "/BuildsBuy_Button");
  Run(0.1f);
  EXPECT_EQ(Ui()->MessagesText->text, MessageOf(Languages_Master::MessageKey::BuildsEquipedManufacturerBuild));
  EXPECT_FALSE(Shown("Canvas/MessageContainer/Yes_No_Container"));
  // Without a Yes or No this message closes by itself within the wait.
  Run(2.1f);
  EXPECT_FALSE(Shown("Canvas/MessageContainer"));
  EXPECT_TRUE(Shown(kMenu));
  EXPECT_TRUE(Shown("Canvas/CarSpecsContainer")) << "the specs panel comes back with the screen";

  // With 100 credits the third build is out of reach, so the box offers only Okay.
  PickAndBuy(2);
  EXPECT_EQ(Ui()->MessagesText->text, MessageOf(Languages_Master::MessageKey::NoCredits));
  ASSERT_TRUE(Ui()->OkayButton->Click());
  Run(0.1f);
  EXPECT_TRUE(Shown(kMenu));
  EXPECT_EQ(StoredMoney(), 100);
  EXPECT_EQ(Builds()->ActiveBuild, 0);
  // Picking the card must not leave the refused build's performance data on the car.
  EXPECT_FALSE(Builds()->gameObject()->GetComponent<DriftingCar_PerformanceData>());

  Click(std::string(kMenu) + "/BackButton");
  Run(0.6f);
  EXPECT_FALSE(Shown(kMenu));
  EXPECT_TRUE(Shown("Canvas/CustomizationsMenu"));
  EXPECT_FALSE(Screen()->CarBuildsStage);
}

// The builds lesson after the skills one: the garage menu leads to customisation, the builds
// screen opens with only the cards to pick and the lesson's own buy button, a pick brings Back,
// and leaving ends every lesson, puts the real buy button back and keeps the progress.
TEST_F(BuildsScreen, TheBuildsLessonLeadsFromTheGarageMenuToItsEnd) {
  // The saved garage index 4 puts the player at the start of the builds lesson. From there it goes
  // to 5 in the customisation menu, 6 on the builds screen, 7 after a pick, and -1 in the file at
  // the end.
  Home({{"Velmora", "Sandstorm", 1}}, 100000,
       R"({"IntroRaceTutorialsIndx":1,"FirstRaceTutorialsIndx":1,"GarageTutorialsIndx":4,"GameplayTutorialsIndx":-1,"TutorialsCompleteIndx":0})");
  Tutorial_Master* lesson = Tutorial_Master::instance.get();
  ASSERT_TRUE(RunUntil([&] { return lesson->isCarBuildsUpgradeTutorial && Shown("Canvas/GarageMenu"); }, 8.0f));
  // The lesson can show its menu before the car and cards are ready, so they are awaited
  // separately.
  ASSERT_TRUE(RunUntil([&] { return Builds() && !Builds()->BuildsPurchased.empty() && !Screen()->CarBuilds.empty(); }, 6.0f));

  Click("Canvas/GarageMenu/CustomizationsButton");
  ASSERT_TRUE(RunUntil([&] { return Shown("Canvas/CustomizationsMenu"); }, 3.0f));
  EXPECT_EQ(lesson->GarageTutorialsIndx, 5);
  EXPECT_FALSE(Shown("Canvas/GarageMenu"));

  Click("Canvas/CustomizationsMenu/BuildsButton");
  const std::string lessonBuy = std::string(kMenu) + "/Tutorial_BuyButton";
  ASSERT_TRUE(RunUntil([&] { return Shown(lessonBuy); }, 3.0f));
  EXPECT_EQ(lesson->GarageTutorialsIndx, 6);
  EXPECT_FALSE(Shown(std::string(kMenu) + "/BackButton"));
  // The lesson's button stands in for this one, so only one of the two may be visible.
  EXPECT_FALSE(Shown(std::string(kMenu) + "/BuildsBuy_Button"));

  Click(Card(1));
  Run(0.4f);
  EXPECT_EQ(lesson->GarageTutorialsIndx, 7);
  EXPECT_TRUE(Shown(std::string(kMenu) + "/BackButton"));
  EXPECT_EQ(TextAt(lessonBuy + "/Label"), "Buy") << "the lesson's button reads as the real one";
  const int price = Builds()->Builds[1].BuildPrice;
  Click(lessonBuy);
  Run(0.1f);
  ASSERT_TRUE(Ui()->YesButton->Click());
  EXPECT_EQ(StoredMoney(), 100000 - price);
  // Gives the equip step and its message time to finish before Back is pressed.
  Run(2.5f);
  EXPECT_EQ(Builds()->ActiveBuild, 1);

  Click(std::string(kMenu) + "/BackButton");
  Run(0.1f);
  EXPECT_FALSE(Shown(lessonBuy));
  // Looks at the button's own active flag and not at Shown, because the menu around it is being
  // left.
  EXPECT_TRUE(Find(std::string(kMenu) + "/BuildsBuy_Button")->activeSelf()) << "the real button is back for later visits";
  Run(1.5f);
  EXPECT_FALSE(lesson->isCarBuildsUpgradeTutorial);
  EXPECT_EQ(lesson->isTutorialsCompleted_Indx, 1);
  Tutorial_Database saved;
  // Read into a fresh object, so the values come from the file and not from the running lesson.
  ASSERT_EQ(SaveFile::Read(Account() + "/Tutorial/GameTutorial.json", saved), LoadResult::Loaded);
  EXPECT_EQ(saved.TutorialsCompleteIndx, 1);
  EXPECT_EQ(saved.GarageTutorialsIndx, -1);

  // The closing words lead back home.
  EXPECT_FALSE(Shown("Canvas/HomeMenu"));
  StoryDialogues_Master::instance->StoryDialogues_GetNextStoryDialogue();
  Run(0.2f);
  EXPECT_TRUE(Shown("Canvas/HomeMenu"));
}
