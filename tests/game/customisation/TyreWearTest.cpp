/*
 * Runs a spawned car through simulated time and checks how its tyre set wears, warns, loses grip
 * and is renewed. The tests write speed, ground contact and throttle straight into disabled
 * components, step the engine, then read the results from the tyre data, the HUD and the saved
 * files. Requests such as a renewal or a stop are flags on the tyre data that take effect only
 * while the engine runs, so each is followed by a run before anything is checked. Usage counts
 * down from 100, with the warning at 15 and the end of wear at 8.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/cars/mechanics/Car_Handler.h"
#include "game/cars/physics/CarController.h"
#include "game/cars/profiles/NewStockPerformanceData.h"
#include "game/customisation/CarTiresData.h"
#include "game/shell/settings/GameThemes_Master.h"
#include "game/shell/ui/ButtonSwitcher.h"
#include "game/shell/ui/Shared_Ui_Master.h"
#include "game/world/start/Gameplay_Master.h"
#include "game/world/tutorial/Tutorial_Master.h"
#include "support/OwnCarFixture.h"

using namespace velmora;

namespace {

const Color kRed(1, 0, 0), kWhite(1, 1, 1);

// The own car on the map with the HUD's gauge and the guide box; the car is driven by setting
// what its controller and handler would read.
class TyreWear : public OwnCarFixture {
 protected:
  void SetUp() override {
    OwnCarFixture::SetUp();
    // Switches a component off before the first step, so that it doesn't overwrite the values a
    // test puts in it. It returns the base pointer, hence the casts back to the type just added.
    auto Off = [](Component* c) { c->SetEnabled(false); return c; };
    theme = GameObject::Create("Theme")->AddComponent<GameThemes_Master>();
    theme->RedColor = kRed;
    theme->WhiteColor = kWhite;
    Off(GameObject::Create("Gameplay")->AddComponent<Gameplay_Master>());
    tutorial = static_cast<Tutorial_Master*>(Off(GameObject::Create("Tutorial")->AddComponent<Tutorial_Master>()));
    ui = static_cast<Shared_Ui_Master*>(Off(GameObject::Create("Ui")->AddComponent<Shared_Ui_Master>()));
    GameObject* button = GameObject::Create("TiresQuickMenuButton");
    ui->TiresUsage_Container_Button = button;
    ui->TiresUsageIcon = GameObject::Create("Icon")->AddComponent<Image>();
    ui->TiresUsageText = GameObject::Create("Text")->AddComponent<Text>();
    GameObject* pointer = GameObject::Create("Pointer");
    // Pointer and guide box both start hidden, so finding them active later means the hint opened
    // them.
    pointer->SetActive(false);
    button->AddComponent<ButtonSwitcher>()->PointerObject = pointer;
    ui->GameGuideContainer = GameObject::Create("Guide");
    ui->GameGuideContainer->SetActive(false);
    ui->GameGuideDialogue = GameObject::Create("Line")->AddComponent<Text>();
    GameObject* car = Spawn("GT", 3);
    controller = static_cast<CarController*>(Off(car->AddComponent<CarController>()));
    handler = static_cast<Car_Handler*>(Off(car->AddComponent<Car_Handler>()));
    // The tyre data needs this time after the spawn before wear is running, and every test relies
    // on it.
    Run(6.0f);
    ASSERT_TRUE(tyres->TiresUsageActive) << "the stock set wears";
  }
  void Drive(int speed, bool ground, float throttle, float throttleAndBrake) {
    controller->Speed = speed;
    handler->isCarOnGround = ground;
    controller->_ThrottleAxis = throttle;
    controller->_ThrottleAndBrakeAxis = throttleAndBrake;
  }
  void DriveHard() { Drive(80, true, 1.0f, 0.0f); }
  // The set in use is held twice, on its own and as an entry of the car's list, and both must
  // agree. Entry 0 is taken to be the set in use, which holds for the single stock set the car
  // starts with.
  void SetUsage(float usage) {
    tyres->activeTireType.TireTypeProfile.TireUsage = usage;
    tyres->activeTireTypesList.Active_TireTypeProfile_List[0].TireTypeProfile.TireUsage = usage;
  }
  // A street set loses a point every 24 s of hard driving.
  void LoseAPoint() { Run(24.5f); }
  float Usage() const { return tyres->activeTireType.TireTypeProfile.TireUsage; }
  std::string Gauge() const { return ui->TiresUsageText->text; }

  GameThemes_Master* theme = nullptr;
  Tutorial_Master* tutorial = nullptr;
  Shared_Ui_Master* ui = nullptr;
  CarController* controller = nullptr;
  Car_Handler* handler = nullptr;
};

// Wear needs a speed above 20, ground contact and one of the two axes at full. The rows sit on the
// edges: 21 wears and 20 doesn't, 1.0 wears and 0.99 doesn't.
TEST_F(TyreWear, OnlyHardDrivingWears) {
  struct Case {
    const char* name;
    int speed;
    bool ground;
    float throttle, throttleAndBrake;
    float usage;
  } cases[] = {
      {"hard", 21, true, 1.0f, 0.0f, 99.0f},
      {"hard on the pedal that also brakes", 21, true, 0.0f, 1.0f, 99.0f},
      {"at 20 exactly", 20, true, 1.0f, 1.0f, 100.0f},
      {"in the air", 80, false, 1.0f, 1.0f, 100.0f},
      {"short of full throttle", 80, true, 0.99f, 0.99f, 100.0f},
  };
  for (const Case& c : cases) {
    SetUsage(100.0f);
    // Time gathered in the row before would otherwise count towards this row's point.
    tyres->timer = 0.0f;
    Drive(c.speed, c.ground, c.throttle, c.throttleAndBrake);
    LoseAPoint();
    EXPECT_FLOAT_EQ(Usage(), c.usage) << c.name;
  }
  // The last three rows put the usage back to 100 and lose nothing, yet the gauge still shows 99.
  // It was last written when the second row lost its point, and SetUsage touches neither the gauge
  // nor the file.
  EXPECT_EQ(Gauge(), "99%");
  EXPECT_FLOAT_EQ(ui->TiresUsageIcon->fillAmount, 0.99f);
  EXPECT_FLOAT_EQ(Stored("GT_3_CarCustomization.json")
                      .active_TireTypeProfile_List_Database.Active_TireTypeProfile_List[0]
                      .TireTypeProfile.TireUsage,
                  99.0f)
      << "every point lost is kept";
}

// A point lasts as long at 30 frames a second as at 60.
TEST_F(TyreWear, WearDoesNotDependOnTheFrameRate) {
  DriveHard();
  // These 690 steps make 23 s, just short of the 24 s a point takes, and the 60 after them reach
  // 25 s. Wear counted in frames, 1440 of them at 60 a second, would still be at 100 after all
  // 750.
  for (int i = 0; i < 30 * 23; ++i) engine->Step(1.0f / 30.0f);
  EXPECT_FLOAT_EQ(Usage(), 100.0f);
  for (int i = 0; i < 30 * 2; ++i) engine->Step(1.0f / 30.0f);
  EXPECT_FLOAT_EQ(Usage(), 99.0f);
}

// Worn to 15 the gauge blinks and, until the quick menu has been seen, the mechanic says how to
// renew; worn out at 8 the rear grip goes and the wear stops.
TEST_F(TyreWear, TheWarningTheHintAndTheWornOutSet) {
  // The pass with the menu already seen comes first, while the guide box is still hidden from the
  // setup. The second pass opens it and leaves the text that is checked after the loop.
  for (int seen : {1, 0}) {
    SCOPED_TRACE(seen);
    // Ends the warning left by the pass before, so that this pass has to raise it afresh.
    tyres->isTiresWarningDisabled = true;
    Run(0.1f);
    tutorial->TiresRenewTutorialsIndx = seen;
    SetUsage(16.0f);
    DriveHard();
    LoseAPoint();
    ASSERT_FLOAT_EQ(Usage(), 15.0f);
    EXPECT_TRUE(tyres->isTiresWarningActive);
    EXPECT_EQ(ui->GameGuideContainer->activeSelf(), seen == 0);
    EXPECT_EQ(ui->TiresUsage_Container_Button->GetComponent<ButtonSwitcher>()->PointerObject->activeSelf(), seen == 0);
  }
  EXPECT_EQ(ui->GameGuideDialogue->text, CarTiresData::kRenewHint);
  Drive(0, true, 0.0f, 0.0f);
  bool red = false, white = false;
  // The colour alternates, so one look could catch either; a second of frames is sampled and both
  // must turn up.
  for (int i = 0; i < 60; ++i) {
    engine->Step(1.0f / 60.0f);
    red = red || ui->TiresUsageText->color == kRed;
    white = white || ui->TiresUsageText->color == kWhite;
  }
  EXPECT_TRUE(red && white) << "the percentage blinks while parked too";

  SetUsage(9.0f);
  DriveHard();
  // Four waits are time enough for four points, but only the one from 9 to 8 is taken.
  for (int i = 0; i < 4; ++i) LoseAPoint();
  EXPECT_FLOAT_EQ(Usage(), 8.0f) << "never below 8 by wear";
  EXPECT_EQ(Gauge(), "08%");
  EXPECT_FLOAT_EQ(ui->TiresUsageIcon->fillAmount, 0.08f);
  EXPECT_FLOAT_EQ(tyres->_Car->wheelsRear.grip, CarTiresData::kWornGrip);

  // A renewal gives the grip of the car's tuning back a second later.
  auto* tuning = tyres->_Car->gameObject()->AddComponent<NewStockPerformanceData>();
  tuning->stockPerformanceProfile.RearWheelsGrip = 1.3f;
  // Over two seconds pass with the tuning in place and no renewal. That is longer than the delay
  // after a renewal, so the grip checked next shows that waiting alone doesn't restore it.
  Run(1.0f);
  Drive(0, true, 0.0f, 0.0f);
  Run(1.2f);
  ASSERT_FLOAT_EQ(tyres->_Car->wheelsRear.grip, CarTiresData::kWornGrip) << "worn until renewed";
  tyres->stock.Add(0, 1);
  tyres->NewTiresTypeIndx = 0;
  tyres->RenewTireTypeNow = true;
  Run(1.2f);
  EXPECT_FLOAT_EQ(Usage(), 100.0f);
  EXPECT_FLOAT_EQ(tyres->_Car->wheelsRear.grip, 1.3f);
}

// A spare set renews the worn one: full again, the warning ends, and the spare and the car's set
// are kept together.
TEST_F(TyreWear, RenewingTheSetWornByDriving) {
  SetUsage(16.0f);
  DriveHard();
  LoseAPoint();
  ASSERT_TRUE(tyres->isTiresWarningActive);
  Drive(0, true, 0.0f, 0.0f);
  tyres->stock.Add(0, 1);
  // The type has to be chosen before the flag is raised, since the next step acts on both.
  tyres->NewTiresTypeIndx = 0;
  tyres->RenewTireTypeNow = true;
  Run(0.1f);
  EXPECT_FLOAT_EQ(Usage(), 100.0f);
  EXPECT_FALSE(tyres->isTiresWarningActive);
  // A renewal writes the gauge with a space before the sign, unlike the "99%" written when a point
  // is lost.
  EXPECT_EQ(Gauge(), "100 %");
  EXPECT_EQ(tyres->stock.Count(0), 0);
  EXPECT_FLOAT_EQ(Stored("GT_3_CarCustomization.json").active_TireTypeProfileDatabase.TireTypeProfile.TireUsage, 100.0f);
  TyreStock stored;
  stored.Read(tyres->PurchasedFile(), tyres->PacksFile());
  EXPECT_EQ(stored.packs, tyres->stock.packs);

  tyres->RenewTireTypeNow = true;  // no spare left: nothing changes
  // Set to 12 before the engine runs, so a renewal that went through without a spare would show as
  // 100.
  SetUsage(12.0f);
  Run(0.1f);
  EXPECT_FLOAT_EQ(Usage(), 12.0f);
}

// A set that comes in worn from the car's file blinks at once; the hint waits for its next point.
TEST_F(TyreWear, ASetStoredWornBlinksAtOnceWithoutTheHint) {
  Active_TireTypeProfileDatabase worn(0, TyreStock::NewSet(0));
  worn.TireTypeProfile.TireUsage = 12.0f;
  tyres->ReadActiveTires_Database_Json = worn;
  tyres->ReadActiveTires_List_Database_Json = Active_TireTypeProfile_List_Database({worn});
  // Raised last, because it makes the tyre data take over the set and the list filled in above.
  tyres->ActiveTires_TiresSpecs_FileSearching = true;
  Run(0.5f);
  EXPECT_TRUE(tyres->isTiresWarningActive);
  EXPECT_EQ(Gauge(), "12 %");
  EXPECT_FALSE(ui->GameGuideContainer->activeSelf());
  // Losing the point from 12 to 11 is what brings up the hint; loading a worn set starts only the
  // blinking.
  DriveHard();
  LoseAPoint();
  EXPECT_TRUE(ui->GameGuideContainer->activeSelf());
}

TEST_F(TyreWear, StoppedAndStartedAgain) {
  tyres->disableTiresUsage = true;
  DriveHard();
  Run(3.9f);
  EXPECT_TRUE(tyres->TiresUsageActive) << "stops 4 s later";
  Run(0.2f);
  EXPECT_FALSE(tyres->TiresUsageActive);
  EXPECT_EQ(Gauge(), "10%");
  LoseAPoint();
  // The 4 s driven before the stop plus these 24.5 s would have cost a point had the wear gone on.
  EXPECT_FLOAT_EQ(Usage(), 100.0f);
  Drive(0, true, 0.0f, 0.0f);
  tyres->enableTiresUsage = true;
  Run(0.1f);
  EXPECT_TRUE(tyres->TiresUsageActive);
  // Starting again rewrites the gauge from the set, which is still full.
  EXPECT_EQ(Gauge(), "100 %");
}

}  // namespace
