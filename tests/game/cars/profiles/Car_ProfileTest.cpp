/*
 * Checks the figures a car profile works out from its performance record: score, level,
 * acceleration, top speed, and the file that keeps the level. The fixture builds a car with a
 * known record, and the tests raise a request flag on the profile and run a few frames before
 * reading the figures. The pure formulas are called directly, without a car. Other tests cover
 * which of two records counts, when a player's car is rated, and which score data is refused.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/io/Assets.h"
#include "engine/io/Files.h"
#include "game/cars/physics/CarAeroDynamics.h"
#include "game/cars/profiles/Car_Profile.h"
#include "game/cars/profiles/Car_Profile_Editor.h"
#include "game/cars/profiles/DriftingCar_PerformanceData.h"
#include "game/cars/profiles/NewStockPerformanceData.h"
#include "game/garage/CarBuilds_Master.h"
#include "tests/support/EngineFixture.h"

using namespace velmora;

namespace {

class Car_ProfileTest : public EngineFixture {
 protected:
  // A rated car with the worked example's record: 400 N m, 300 hp, 0.85 efficiency, first gear
  // 3.5, final drive 3.9, 0.33 m wheels, 1500 kg, air 1.225, drag 0.3, area 2.2.
  Car_Profile* MakeCar(bool isAi = true) {
    GameObject* o = GameObject::Create("Coupe");
    auto* aero = o->AddComponent<CarAeroDynamics>();
    aero->airDensity = 1.225f;
    aero->drag = 0.3f;
    aero->area = 2.2f;
    stock = o->AddComponent<NewStockPerformanceData>();
    StockPerformanceProfile& p = stock->stockPerformanceProfile;
    p.Torque = 400;
    p.HorsePower = 300;
    p.AWDSplit = 0.85f;
    p.GearRatios = {-3.2f, 3.5f, 2.0f, 1.2f};
    p.FinalDriveRatio = 3.9f;
    p.RearWheelsRadius = 0.33f;
    p.CarWeight = 1500;
    // Held back so that the role is already set when the profile wakes; a player's car and an AI
    // car are rated on different terms.
    o->HoldCallbacks();
    auto* profile = o->AddComponent<Car_Profile>();
    profile->isAi = isAi;
    profile->isPlayer = !isAi;
    profile->DeservedTopSpeed = 1;
    o->ReleaseCallbacks();
    return profile;
  }
  NewStockPerformanceData* stock = nullptr;
};

}  // namespace

// The level is ten times the score with the fraction cut off: 33.94 gives 339.4 and so 339. The
// other two rows sit at the ends of the scale, 100 and 0.
TEST_F(Car_ProfileTest, EngineScoreRows) {
  struct Row {
    float hp, torque, kg, score;
    float level;
  } rows[] = {{300, 400, 1500, 33.94f, 339}, {1000, 1250, 1000, 100, 1000}, {50, 75, 2000, 0, 0}};
  for (const Row& r : rows) {
    EXPECT_NEAR(Car_Profile::Get_Engine_Score(r.hp, r.torque, r.kg, 100), r.score, 0.01f) << r.hp;
    EXPECT_EQ(std::trunc(10 * Car_Profile::Get_Engine_Score(r.hp, r.torque, r.kg, 100)), r.level) << r.hp;
  }
  EXPECT_EQ(Car_Profile::LogNorm(5, 10, 10, 1), 1) << "an empty range: the value is at its top";
  // 5000 lies above the range's top of 1000 and is held at 1.
  EXPECT_EQ(Car_Profile::LogNorm(5000, 50, 1000, 1), 1);
}

// The first figures come unasked after the car is made; a changed record counts only after a new
// request. AWDSplit serves as the drive efficiency here, so 1 means no loss. The level of 339 is
// the first row of the score table, with the same power, torque and weight.
TEST_F(Car_ProfileTest, WorkedFiguresOfAnAiCar) {
  Car_Profile* p = MakeCar();
  stock->stockPerformanceProfile.AWDSplit = 1;
  Run(0.05f);
  EXPECT_EQ(p->CarTopSpeed, 295);
  stock->stockPerformanceProfile.AWDSplit = 0.85f;
  p->Compute_MechanicalData_Now = true;
  Run(0.02f);
  EXPECT_NEAR(p->CarAcceleration_meter, 4.24f, 0.01f);
  EXPECT_FLOAT_EQ(p->CarAcceleration, 4.9f);
  EXPECT_EQ(p->CarLevel, 339);
  // Reverse is counted too, so the first forward ratio is the second entry, 3.5.
  EXPECT_EQ(p->GearsCount, 4);
  EXPECT_EQ(p->firstGearRatio, 3.5f);
  EXPECT_EQ(p->lastGearRatio, 1.2f);
}

// The third row agrees with 27.78 / 2 x (1 - 0.2 / 0.8) = 10.42, shown as 10.4. The results stay
// between 1.75 and 25, and as 1.75 is no whole tenth, the lower limit must come after the
// rounding.
TEST_F(Car_ProfileTest, AccelerationTimeRoundsHalvesToEvenAndStaysShowable) {
  struct Case {
    float a, hpPerKg, speedFactor, time;
  } cases[] = {
      {1, 0, 4.25f, 4.2f},     // 42.5 tenths: to the even 42
      {1, 0, 4.75f, 4.8f},     // 47.5 tenths: to the even 48
      {2, 0.2f, 27.78f, 10.4f},
      {0, 0.2f, 27.78f, 25},   // a car that does not accelerate shows the worst
      {-0.5f, 0.2f, 27.78f, 25},
      {4, 0.9f, 27.78f, 1.75f},  // more than 0.8 hp per kg would give a negative time
  };
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(Car_Profile::AccelerationTime(c.a, c.hpPerKg, c.speedFactor), c.time) << c.a << " " << c.hpPerKg;
}

// While both records are on, the drift one wins: 500 hp and not 300. Switching it off brings back
// the stock figures only once they are computed again.
TEST_F(Car_ProfileTest, RatedOnTheDriftRecordWhenBothAreOn) {
  Car_Profile* p = MakeCar();
  auto* drift = p->gameObject()->AddComponent<DriftingCar_PerformanceData>();
  drift->driftPerformanceProfile.HorsePower = 500;
  drift->driftPerformanceProfile.Torque = 600;
  drift->driftPerformanceProfile.CarWeight = 1200;
  Run(0.05f);
  EXPECT_EQ(p->enginePowerHp, 500);
  drift->SetEnabled(false);
  p->Compute_MechanicalData_Now = true;
  Run(0.02f);
  EXPECT_EQ(p->enginePowerHp, 300);
}

// A player car computes its figures at once, also on the map where no builds screen exists (a top
// speed of 0 would make every moment on the ground a top-speed feat), and 3 s late while builds open.
TEST_F(Car_ProfileTest, WhoAsksForThePlayersFigures) {
  struct Case {
    const char* name;
    bool builds, stage;
    float at;  // seconds until the figures are there
  } cases[] = {{"map, no builds screen", false, false, 0.02f}, {"home", true, false, 0.02f}, {"builds open", true, true, 3}};
  for (const Case& c : cases) {
    GameObject* screen = nullptr;
    if (c.builds) {
      // Made before the car, so the screen is already there when the profile first looks for it.
      screen = GameObject::Create("Builds");
      screen->AddComponent<CarBuilds_Master>()->CarBuildsStage = c.stage;
    }
    Car_Profile* p = MakeCar(false);
    Run(0.05f);
    // After 0.05 s only the rows due in under a second may have figures. The second check comes at
    // 3.05 s, just past the late row's 3 s.
    EXPECT_EQ(p->CarTopSpeed > 0, c.at > 0 && c.at < 1) << c.name;
    Run(3.0f);
    EXPECT_EQ(p->CarTopSpeed > 0, c.at > 0) << c.name;
    Destroy(p->gameObject());
    if (screen) Destroy(screen);
    Run(0.02f);
  }
}

TEST_F(Car_ProfileTest, ScoreFileRoundTrip) {
  const std::string assets = Assets::Root();
  // Points the asset root at the test's own folder so that no packaged score file is written; the
  // old root is put back at the end.
  Assets::SetRoot(dataDir);
  Car_Profile* p = MakeCar();
  p->CarBrand = "Test";
  p->CarName = "Coupe";
  Run(0.05f);
  p->AiCars_ScoreFilesPath = Car_Profile::ScoreFilesFolder("Test", "Coupe");
  p->Save_Score_Now = true;
  Run(0.02f);
  auto text = Files::ReadText(dataDir + "/Cars/OtherCars/Original-Ai/Test/Coupe/Coupe.json");
  ASSERT_TRUE(text);
  EXPECT_EQ(*text, "{\"CarLevel\":339.0}");
  // Cleared so that the 339 read below can only come from the file.
  p->CarLevel = 0;
  auto* editor = p->gameObject()->AddComponent<Car_Profile_Editor>();
  editor->Get_ScoreData_Now = true;
  Run(0.05f);
  EXPECT_EQ(p->CarLevel, 339);
  // The request to apply falls by itself once the level has been taken over.
  EXPECT_FALSE(editor->Apply_ScoreData_Now);
  Files::WriteAtomic(dataDir + "/Cars/OtherCars/Original-Ai/Test/Coupe/Coupe.json", "{\"CarLevel\":1e9}");
  editor->Get_ScoreData_Now = true;
  Run(0.05f);
  EXPECT_EQ(p->CarLevel, 339) << "a level outside 0 to 1000 is left out";
  // With this name the file would land one folder up, in Test instead of Test/Coupe, so that place
  // is the one checked.
  p->CarName = "../Coupe";
  p->Save_Score_Now = true;
  Run(0.02f);
  EXPECT_FALSE(Files::Exists(dataDir + "/Cars/OtherCars/Original-Ai/Test/Coupe.json"));
  Assets::SetRoot(assets);
}
