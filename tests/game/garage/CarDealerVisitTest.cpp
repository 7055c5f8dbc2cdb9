#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/io/Files.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/physics/RigidBody.h"
#include "engine/io/SaveFile.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/cars/profiles/Car_Profile.h"
#include "game/garage/CarDealer_Master.h"
#include "game/garage/GarageViews_Master.h"
#include "game/shell/saves/CarsProfiles_Database.h"
#include "game/garage/PlayerCarsMaster.h"
#include "game/shell/saves/PlayerDataProfile.h"
#include "game/shell/startup/ScreenFade_Master.h"
#include "game/shell/ui/Shared_Ui_Master.h"
#include "support/GarageSceneFixture.h"

using namespace velmora;

namespace {

constexpr const char* kDealer = "Canvas/CarDealerMenu";
constexpr const char* kCarsFile = "Player_#7/PlayerCars/PlayerCarsData.json";

// A returning player who owns the Sandstorm and has done the lessons, at home with the given
// wallet and rank, who opens the dealer from the home menu.
class DealerVisit : public GarageSceneFixture {
 protected:
  void Enter(int money, int rank) {
    SeedGuest("Player_#7");
    WriteText(Root() + "Player_#7//Tutorial/GameTutorial.json", R"({"IntroRaceTutorialsIndx":1,"TutorialsCompleteIndx":1})");
    WriteText(Root() + kCarsFile,
              R"({"playerCarsID_Database":{"Car_ID_Count":1},)"
              R"("playerActiveCar_Database":{"ActiveCarBrand":"Velmora","ActiveCarName":"Sandstorm","ActiveCarID":1},)"
              R"("playerCars_Profiles":[{"Player_CarBrand":"Velmora","Player_CarName":"Sandstorm","Player_CarID":1}]})");
    WriteText(Root() + "Player_#7/PlayerData/PlayerData.json",
              R"({"Player_Money":)" + std::to_string(money) + R"(,"Player_Rank":)" + std::to_string(rank) + "}");
    StartGarage();
    ASSERT_TRUE(RunUntil([&] { return Shown("Canvas/HomeMenu") && Fade()->FadeValue <= 0.0f; }, 12.0f));
    Click("Canvas/HomeMenu/CarDealerButton");
    ASSERT_TRUE(RunUntil([&] { return Fade()->FadeValue <= 0.0f && Previewed(); }, 8.0f));
  }
  CarDealer_Master* Dealer() { return CarDealer_Master::instance.get(); }
  ScreenFade_Master* Fade() { return ScreenFade_Master::instance.get(); }
  Shared_Ui_Master* Ui() { return Shared_Ui_Master::instance.get(); }
  std::string Card(char letter, int i) {
    return std::string(kDealer) + "/Class_" + letter + "_CarsContainer/Viewport/Content/Card" + std::to_string(i);
  }
  bool Previewed() { return Dealer()->PlayerCar && Dealer()->GetCarIndx == 0 && !Dealer()->GetCarNow; }
  std::string PreviewName() { return Dealer()->PlayerCar->GetComponent<Car_Profile>()->CarName; }
  bool BuyUsable() { return Find(std::string(kDealer) + "/BuyButton")->GetComponent<Button>()->IsInteractable(); }
  void Pick(char letter, int classIndex, int card) {
    if (Dealer()->ClassIndx != classIndex) {
      Dealer()->CarDealer_FocusOnCarsClass(classIndex);
      ASSERT_TRUE(RunUntil([&] { return Previewed() && Shown(Card(letter, 0)); }, 4.0f));
    }
    if (card > 0) {
      Click(Card(letter, card));
      ASSERT_TRUE(RunUntil([&] { return Previewed(); }, 4.0f));
    }
  }
  CarsProfiles_Database Stored() {
    CarsProfiles_Database owned;
    EXPECT_EQ(SaveFile::Read(Root() + kCarsFile, owned), LoadResult::Loaded);
    return owned;
  }
};

struct PurchaseCase {
  const char* what;
  int money, rank;
  char letter;
  int classIndex, card;
  const char* car;
  bool locked, bought;
};

class DealerPurchase : public DealerVisit, public ::testing::WithParamInterface<PurchaseCase> {};

}  // namespace

// The money and the rank decide a purchase: the price exactly is enough, a credit short is an
// Okay box that charges and saves nothing, and a car above the player's shown rank (rank + 1) is
// locked with its rank on the card and its buy button off, whatever presses it.
TEST_P(DealerPurchase, MoneyAndRankDecideThePurchase) {
  const PurchaseCase& c = GetParam();
  Enter(c.money, c.rank);
  Pick(c.letter, c.classIndex, c.card);
  ASSERT_EQ(PreviewName(), c.car);
  EXPECT_EQ(BuyUsable(), !c.locked);
  EXPECT_EQ(Shown(Card(c.letter, c.card) + "/RankRequired"), c.locked);
  if (c.locked) EXPECT_EQ(Find(Card(c.letter, c.card) + "/RankRequired")->GetComponent<Text>()->text, "Rank 5 Required");

  Dealer()->CarDealer_Purchase();
  Run(0.1f);
  if (c.locked) {
    EXPECT_FALSE(Shown("Canvas/MessageContainer")) << "the lock holds without the button";
    return;
  }
  ASSERT_TRUE(Shown("Canvas/MessageContainer"));
  EXPECT_FALSE(Shown(kDealer)) << "the box stands alone";
  if (!c.bought) {
    EXPECT_TRUE(Shown("Canvas/MessageContainer/Okay_Container"));
    EXPECT_EQ(Ui()->MessagesText->text, "You do not have enough money");
    EXPECT_TRUE(Ui()->OkayButton->Click());
    Run(0.1f);
    EXPECT_TRUE(Shown(kDealer));
    EXPECT_EQ(PlayerDataProfile::instance->Player_Money, c.money);
    EXPECT_EQ(Stored().playerCars_Profiles.size(), 1u);
    return;
  }
  EXPECT_TRUE(Ui()->YesButton->Click());
  Run(0.2f);
  const int price = Dealer()->PlayerCar->GetComponent<Car_Profile>()->CarPrice;
  EXPECT_EQ(PlayerDataProfile::instance->Player_Money, c.money - price);
  CarsProfiles_Database owned = Stored();
  ASSERT_EQ(owned.playerCars_Profiles.size(), 2u);
  EXPECT_EQ(owned.playerCars_Profiles[1].Player_CarName, c.car) << "appended last";
  EXPECT_EQ(owned.playerCars_Profiles[1].Player_CarID, 2);
  EXPECT_EQ(owned.playerActiveCar_Database.ActiveCarID, 2);
  EXPECT_EQ(owned.playerActiveCar_Database.ActiveCarIndx, 1) << "its place in the list";
  EXPECT_EQ(owned.playerCarsID_Database.Car_ID_Count, 2);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DealerPurchase,
    ::testing::Values(PurchaseCase{"MoneyEqualToThePrice", 18000, 0, 'D', 0, 0, "Pell", false, true},
                      PurchaseCase{"OneCreditShort", 17999, 0, 'D', 0, 0, "Pell", false, false},
                      PurchaseCase{"ShownRankBelowTheRequired", 60000, 3, 'C', 1, 2, "Ridgeback", true, false},
                      PurchaseCase{"ShownRankAtTheRequired", 60000, 4, 'C', 1, 2, "Ridgeback", false, true}),
    [](const ::testing::TestParamInfo<PurchaseCase>& info) { return std::string(info.param.what); });

// Another class re-previews its first car, the class already shown changes nothing, and after
// leaving, a second visit starts again on class D with its first car; the owned car comes home.
TEST_F(DealerVisit, ClassesAndASecondVisit) {
  Enter(30000, 0);
  EXPECT_EQ(PreviewName(), "Pell");
  EXPECT_TRUE(Shown(Card('D', 0)));
  GameObject* shown = Dealer()->PlayerCar.get();
  Dealer()->CarDealer_FocusOnCarsClass(0);
  Run(1.0f);
  EXPECT_EQ(Dealer()->PlayerCar.get(), shown) << "the class already shown";

  Pick('B', 2, 0);
  EXPECT_EQ(PreviewName(), "Sandstorm");
  EXPECT_FALSE(Shown(Card('D', 0)));
  EXPECT_FALSE(BuyUsable()) << "rank 6 is far off";

  Click(std::string(kDealer) + "/CarDealerBackButton");
  Run(0.1f);
  EXPECT_EQ(Ui()->MessagesText->text, "Do you want to leave the car dealer?");
  EXPECT_TRUE(Ui()->NoButton->Click());
  Run(0.1f);
  EXPECT_TRUE(Shown(kDealer)) << "No goes back to the cars";
  Click(std::string(kDealer) + "/CarDealerBackButton");
  Run(0.1f);
  EXPECT_TRUE(Ui()->YesButton->Click());
  ASSERT_TRUE(RunUntil([&] { return Shown("Canvas/HomeMenu") && Fade()->FadeValue <= 0.0f; }, 6.0f));
  EXPECT_EQ(PlayerCarsMaster::instance->Player->GetComponent<Car_Profile>()->CarName, "Sandstorm");

  Click("Canvas/HomeMenu/CarDealerButton");
  ASSERT_TRUE(RunUntil([&] { return Fade()->FadeValue <= 0.0f && Previewed(); }, 8.0f));
  EXPECT_EQ(Dealer()->ClassIndx, 0);
  EXPECT_EQ(PreviewName(), "Pell");
  EXPECT_TRUE(Shown(Card('D', 0)));
}

// The preview of a bought car is a copy: it keeps the template's id and writes no car file however
// long it stands at the dealer; the bought car, spawned at home with its own id, keeps its file.
TEST_F(DealerVisit, APreviewWritesNoCarFileAndTakesNoId) {
  Enter(30000, 0);
  ASSERT_EQ(PreviewName(), "Pell");
  Dealer()->CarDealer_Purchase();
  Run(0.1f);
  ASSERT_TRUE(Ui()->YesButton->Click());
  Run(17.0f);
  const std::string folder = Root() + "Player_#7/PlayerCars/CarsCustomizations/";
  auto carFiles = [&] {
    std::vector<std::string> pell;
    for (const std::string& f : Files::ListFiles(folder))
      if (f.rfind("Pell_", 0) == 0) pell.push_back(f);
    return pell;
  };
  ASSERT_TRUE(Dealer()->PlayerCar);
  EXPECT_EQ(Dealer()->PlayerCar->GetComponent<Car_Profile>()->CarID, 0) << "the template's, not the bought car's";
  EXPECT_TRUE(carFiles().empty());
  EXPECT_EQ(Stored().playerActiveCar_Database.ActiveCarID, 2);

  Click(std::string(kDealer) + "/CarDealerBackButton");
  Run(0.1f);
  ASSERT_TRUE(Ui()->YesButton->Click());
  ASSERT_TRUE(RunUntil([&] { return Shown("Canvas/HomeMenu") && Fade()->FadeValue <= 0.0f; }, 6.0f));
  EXPECT_EQ(PlayerCarsMaster::instance->Player->GetComponent<Car_Profile>()->CarID, 2);
  ASSERT_TRUE(RunUntil([&] { return !carFiles().empty(); }, 17.0f));
  EXPECT_EQ(carFiles(), std::vector<std::string>{"Pell_2_CarCustomization.json"});
}

// The new car's cinematic: the car turns on the turntable while the camera sweeps round it, the
// camera's glides waiting; afterwards the glides come back and the car stands on its own again.
TEST_F(DealerVisit, TheNewCarTurnsOnTheTurntableDuringItsCinematic) {
  Enter(30000, 0);
  Dealer()->CarDealer_Purchase();
  Run(0.1f);
  ASSERT_TRUE(Ui()->YesButton->Click());
  ASSERT_TRUE(RunUntil([&] { return Shown("Canvas/BuyNewCarCinematicsContainer"); }, 3.0f));
  GameObject* car = Dealer()->PlayerCar.get();
  ASSERT_NE(car, nullptr);
  GarageViews_Master* views = GarageViews_Master::instance.get();
  const glm::quat before = car->transform()->rotation();
  const glm::vec3 camera = views->GarageVirtualCamera->transform()->position();
  Run(1.0f);
  EXPECT_FALSE(views->ViewManagerActive);
  EXPECT_TRUE(car->GetComponent<RigidBody>()->isKinematic);
  EXPECT_GT(glm::degrees(glm::angle(car->transform()->rotation() * glm::inverse(before))), 20.0f);
  EXPECT_GT(glm::distance(views->GarageVirtualCamera->transform()->position(), camera), 0.2f);
  ASSERT_TRUE(RunUntil([&] { return !Shown("Canvas/BuyNewCarCinematicsContainer"); }, 9.0f));
  EXPECT_TRUE(views->ViewManagerActive);
  EXPECT_FALSE(car->GetComponent<RigidBody>()->isKinematic);
}
