/*
 * Drives the garage's specs panel through the real menus and checks what it shows against the
 * records on the car objects. One test follows the shown car through opening the menu, picking
 * another car and declining a sale. The other leaves the car alone and hands the panel one build
 * after another, each differing from the car in chosen figures. Both change state on shared
 * singletons and then let frames run, because the panel is read only after it has had time to
 * react.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/cars/profiles/DriftingCar_PerformanceData.h"
#include "game/cars/profiles/NewStockPerformanceData.h"
#include "game/garage/CarBuilds_Master.h"
#include "game/garage/CarSpecs_Master.h"
#include "game/shell/settings/GameThemes_Master.h"
#include "support/OwnedCarsHome.h"

using namespace velmora;

namespace {

class CarSpecsPanel : public OwnedCarsHome {
 protected:
  CarSpecs_Master* Specs() { return CarSpecs_Master::instance.get(); }
  bool PanelShown() { return Ui()->CarSpecsContainer && Ui()->CarSpecsContainer->activeInHierarchy(); }
  // A missing label reads as "(none)", so a comparison fails with a readable text instead of
  // dereferencing null.
  std::string TextOf(const Ref<Text>& t) { return t ? t->text : "(none)"; }
  // False for a missing component as well as for one hidden by a switched-off parent, so a false
  // result alone does not tell which.
  bool On(const Component* c) { return c && c->gameObject()->activeInHierarchy(); }
  // Refers to the record of whichever car is shown at the time of the call, so after a pick it
  // must be called again. A car has to be shown, as nothing here checks for null.
  const StockPerformanceProfile& Stock() {
    return ShownProfile()->gameObject()->GetComponent<NewStockPerformanceData>()->stockPerformanceProfile;
  }
  // A build object as the builds screen hands it over: out of sight, holding only its tuning record.
  GameObject* Build(const StockPerformanceProfile& p) {
    GameObject* b = GameObject::Create("Build");
    b->SetActive(false);
    b->AddComponent<NewStockPerformanceData>()->stockPerformanceProfile = p;
    return b;
  }
  // Only sets state; the figures are there once the run has passed. The compute flag is raised
  // again for each build, and the stage flag stays on afterwards.
  void Preview(GameObject* build) {
    CarBuilds_Master::instance->CarBuildsStage = true;
    Specs()->CurrentSelectedBuild = build;
    Specs()->Compute_MechanicalData = true;
    Run(0.3f);
  }
};

}  // namespace

// The panel follows the car on the turntable of the owned-cars menu, with that car's own figures,
// and goes when the menu is left or a sale starts.
TEST_F(CarSpecsPanel, ShowsTheShownCarsFiguresInTheOwnedCarsMenu) {
  Home({{"Velmora", "Sandstorm", 1}, {"Arvik", "Pell", 2}});
  EXPECT_FALSE(PanelShown());
  OpenOwnedCars();
  ASSERT_TRUE(PanelShown());
  const Car_Profile* car = ShownProfile();
  ASSERT_TRUE(car);
  ASSERT_TRUE(Ui()->CarDrivetrainIcon);
  ASSERT_TRUE(Ui()->CarBrand);
  ASSERT_TRUE(Ui()->Current_CarTopSpeedBar);
  ASSERT_TRUE(Ui()->Current_CarAccelerationBar);
  ASSERT_TRUE(Ui()->CarHorsePowerStatus);
  EXPECT_EQ(TextOf(Ui()->CarBrandNameText), car->CarDealerName);
  EXPECT_EQ(TextOf(Ui()->CarHorsePowerText), std::to_string(static_cast<int>(Stock().HorsePower)) + " HP");
  EXPECT_EQ(TextOf(Ui()->CarTorqueText), std::to_string(static_cast<int>(Stock().Torque)) + " NM");
  EXPECT_EQ(TextOf(Ui()->CarTopSpeedText), std::to_string(static_cast<int>(car->CarTopSpeed)) + " KMH");
  EXPECT_GT(car->CarTopSpeed, 100.0f) << "the car's figures are computed before they are shown";
  // The bar is filled from the whole number the label shows: 275.8 becomes 275, and 275 / 550
  // fills half.
  EXPECT_NEAR(Ui()->Current_CarTopSpeedBar->fillAmount, std::trunc(car->CarTopSpeed) / 550.0f, 1e-5f);
  // A lower acceleration figure fills more of the bar: 5 gives (25 - 5) / 25 = 0.8.
  EXPECT_NEAR(Ui()->Current_CarAccelerationBar->fillAmount, (25.0f - car->CarAcceleration) / 25.0f, 1e-5f);
  const char* icons[] = {"Drivetrains/FWD", "Drivetrains/RWD", "Drivetrains/AWD"};
  // The drive type is used as an index, so the icon list must keep the order of its values: 0 is
  // FWD, 1 RWD, 2 AWD.
  EXPECT_EQ(Ui()->CarDrivetrainIcon->GetComponent<Image>()->sprite, icons[static_cast<int>(Stock().CarDrive)]);
  EXPECT_EQ(Ui()->CarBrand->sprite, "Brands/Velmora");
  EXPECT_FALSE(On(Ui()->CarHorsePowerStatus.get())) << "no preview marks outside the builds screen";

  Pick(1);
  ASSERT_TRUE(RunUntil([&] { return Parked(); }, 3.0f));
  Run(0.3f);
  EXPECT_EQ(TextOf(Ui()->CarBrandNameText), ShownProfile()->CarDealerName);
  EXPECT_EQ(TextOf(Ui()->CarHorsePowerText), std::to_string(static_cast<int>(Stock().HorsePower)) + " HP");
  EXPECT_EQ(Ui()->CarBrand->sprite, "Brands/Arvik");

  Click(std::string(kCars) + "/SellPlayerCarsContainer/SellButton");
  Run(0.1f);
  EXPECT_FALSE(PanelShown()) << "hidden behind the sale's question";
  ASSERT_TRUE(Ui()->NoButton->Click());
  Run(0.1f);
  EXPECT_TRUE(PanelShown());
  Click(std::string(kCars) + "/BackButton");
  Run(0.1f);
  EXPECT_FALSE(PanelShown());
}

// A build previewed on the builds screen against the car: each figure that differs gets its arrow,
// its signed difference and the theme's colour for better or worse; equal figures show nothing.
TEST_F(CarSpecsPanel, ABuildIsComparedFigureByFigure) {
  Home({{"Velmora", "Sandstorm", 1}});
  OpenOwnedCars();
  ASSERT_TRUE(PanelShown());
  const GameThemes_Master& theme = *GameThemes_Master::instance;
  // A copy, unlike the reference Stock() returns, so every build below starts from the same
  // untouched figures.
  const StockPerformanceProfile stock = Stock();
  const float level = ShownProfile()->CarLevel;

  Preview(Build(stock));
  for (const Ref<Image>* arrow : {&Ui()->CarWeightStatus, &Ui()->CarHorsePowerStatus, &Ui()->CarTorqueStatus,
                                  &Ui()->CarScoreLevelStatus})
    EXPECT_FALSE(On(arrow->get())) << "the same figures show no arrow";
  EXPECT_FALSE(On(Ui()->New_CarTopSpeed.get()));
  EXPECT_FALSE(On(Ui()->Upgrade_CarAccelerationBar.get()));
  // Compared without tolerance: even a different order of float operations for car and build could
  // fail this.
  EXPECT_EQ(Specs()->New_CarLevelScore, level) << "the same formulas rate the car and the build";

  StockPerformanceProfile heavier = stock;
  heavier.CarWeight += 100;
  Preview(Build(heavier));
  EXPECT_TRUE(On(Ui()->CarWeightStatus.get()));
  // Weight runs against the other figures: the difference is positive, yet it counts as worse.
  EXPECT_EQ(Ui()->CarWeightStatus->sprite, "Downgrade_Arrow");
  EXPECT_EQ(TextOf(Ui()->CarWeightDifferenceText), "+100");
  EXPECT_EQ(Ui()->CarWeightDifferenceText->color, theme.Performance_Downgrade);
  EXPECT_FALSE(On(Ui()->CarHorsePowerStatus.get()));
  EXPECT_EQ(Ui()->CarScoreLevelStatus->sprite, "Downgrade_Arrow") << "a heavier car rates lower";
  // Only the sign is checked, since the size depends on the rating formula.
  EXPECT_EQ(TextOf(Ui()->CarScoreLevelDifferenceText).substr(0, 1), "-");

  StockPerformanceProfile stronger = stock;
  stronger.HorsePower += 60;
  stronger.Torque += 40;
  Preview(Build(stronger));
  EXPECT_EQ(Ui()->CarHorsePowerStatus->sprite, "Upgrade_Arrow");
  EXPECT_EQ(TextOf(Ui()->CarHorsePowerDifferenceText), "+60");
  EXPECT_EQ(Ui()->CarHorsePowerDifferenceText->color, theme.Performance_Upgrade);
  EXPECT_EQ(TextOf(Ui()->CarTorqueDifferenceText), "+40");
  // This build starts from the stock weight again, so the arrow left by the heavier one must have
  // gone.
  EXPECT_FALSE(On(Ui()->CarWeightStatus.get()));
  EXPECT_GT(Specs()->New_CarTopSpeed, std::trunc(ShownProfile()->CarTopSpeed));
  EXPECT_EQ(TextOf(Ui()->New_CarTopSpeed), std::to_string(static_cast<int>(Specs()->New_CarTopSpeed)) + " KMH");
  EXPECT_TRUE(On(Ui()->Upgrade_CarTopSpeedBar.get()));
  EXPECT_EQ(Ui()->Upgrade_CarTopSpeedBar->color, theme.Performance_Upgrade);
  EXPECT_NEAR(Ui()->Upgrade_CarTopSpeedBar->fillAmount, Specs()->New_CarTopSpeed / 550.0f, 1e-5f);
  EXPECT_EQ(Ui()->CarScoreLevelStatus->sprite, "Upgrade_Arrow");

  // A build object with both records drives with its drifting one.
  GameObject* both = Build(stock);
  both->AddComponent<DriftingCar_PerformanceData>()->driftPerformanceProfile.HorsePower = stock.HorsePower - 30;
  // Weight and torque match the car, leaving horsepower as the figure under test. The stock record
  // equals the car's and would show no difference, so "-30" can only come from the drifting one.
  both->GetComponent<DriftingCar_PerformanceData>()->driftPerformanceProfile.CarWeight = stock.CarWeight;
  both->GetComponent<DriftingCar_PerformanceData>()->driftPerformanceProfile.Torque = stock.Torque;
  Preview(both);
  EXPECT_EQ(TextOf(Ui()->CarHorsePowerDifferenceText), "-30");
  EXPECT_EQ(Ui()->CarHorsePowerStatus->sprite, "Downgrade_Arrow");

  CarSpecs_Master::Hide();
  Run(0.05f);
  EXPECT_FALSE(PanelShown());
  EXPECT_FALSE(On(Ui()->CarHorsePowerStatus.get()));
  EXPECT_FALSE(On(Ui()->CarScoreLevelStatus.get()));
}
