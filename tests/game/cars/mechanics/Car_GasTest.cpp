/*
 * Tests the fuel tank's burning, saving, loading, reserve behaviour and tutorial requests without
 * the rest of the map running. SetUp provides a disabled station that keeps what the tank reports
 * and a paths object pointing into the test's data folder. AddCar then makes a player car whose
 * tank sets itself up and looks for its file during the first second or so, which is why tests run
 * about 1.2 s before setting a level of their own. Results are read from the tank, the station,
 * the saved file or the car's shift settings.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/reflect/Fields.h"
#include "game/cars/mechanics/Car_Gas.h"
#include "game/cars/physics/Car.h"
#include "game/cars/physics/CarController.h"
#include "game/cars/profiles/Car_Profile.h"
#include "game/cars/profiles/NewStockPerformanceData.h"
#include "game/shell/saves/Paths_Master.h"
#include "game/world/station/GameplayGasStation_Master.h"
#include "game/world/start/Gameplay_Master.h"
#include "tests/support/EngineFixture.h"

using namespace velmora;

namespace {

// The player's car on the map, with the account's player-data folder ready.
class CarGasTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // The map's markers only: the start sequence and the gauge stay off, so the station keeps
    // what the tank reports.
    GameObject::Create("Map")->AddComponent<Gameplay_Master>()->SetEnabled(false);
    station = GameObject::Create("Station")->AddComponent<GameplayGasStation_Master>();
    station->SetEnabled(false);
    paths = GameObject::Create("Paths")->AddComponent<Paths_Master>();
    folder = dataDir + "/PlayerData/";
    paths->PlayerData_Database_Path = folder;
    paths->isPathsReady = true;
    Files::CreateDirectories(folder);
  }
  // The profile is filled in before the tank is added, so the tank meets its owner and clone flags
  // as they will stay. The speed of 90 puts it on the driving rate unless a test changes it.
  Car_Gas* AddCar(bool clone = false) {
    GameObject* o = GameObject::Create("Player");
    auto* profile = o->AddComponent<Car_Profile>();
    profile->isPlayer = true;
    profile->isClone = clone;
    car = o->AddComponent<Car>();
    car->Speed = 90.0f;
    o->AddComponent<CarController>();
    return o->AddComponent<Car_Gas>();
  }
  std::string GasFile() const { return folder + "GasData.json"; }

  GameplayGasStation_Master* station = nullptr;
  Paths_Master* paths = nullptr;
  Car* car = nullptr;
  std::string folder;
};

TEST_F(CarGasTest, BurnsTheSameLitresPerGameSecondAtThirtyAndSixtyFps) {
  struct Case {
    float fps;
    float speed;
    float seconds;
    float litres;
  };
  // One step of 0.1 l every 6 s while driving, every 16.5 s when (nearly) stopped.
  for (Case c : {Case{60, 90, 63, 1.0f}, Case{30, 90, 63, 1.0f}, Case{60, 2, 69, 0.4f}, Case{30, 2, 69, 0.4f}}) {
    SCOPED_TRACE(testing::Message() << c.fps << " fps at " << c.speed << " km/h");
    Car_Gas* gas = AddCar();
    car->Speed = c.speed;
    engine->RunFor(1.2f, 1.0f / c.fps);  // path set-up and the (missing) file's search
    float start = gas->GasTank;
    // Drops the part of an interval gathered during set-up, which would bring every later step
    // forward.
    gas->timer = 0.0f;
    engine->RunFor(c.seconds, 1.0f / c.fps);
    EXPECT_NEAR(start - gas->GasTank, c.litres, 1e-4f);
    Destroy(gas->gameObject());
    engine->Step(0.01f);
  }
}

TEST_F(CarGasTest, StopsBurningAtTheMinimumAndSavesEveryStep) {
  Car_Gas* gas = AddCar();
  Run(1.2f);
  gas->GasTank = 5.05f;
  Run(6.1f);
  EXPECT_NEAR(gas->GasTank, 4.95f, 1e-4f);  // 5.05 is above 5, so one more step
  Run(12.0f);
  EXPECT_NEAR(gas->GasTank, 4.95f, 1e-4f);
  // The station holds whole litres, with the fraction cut off: 4.95 becomes 4.
  EXPECT_EQ(station->GasTank, 4);
  EXPECT_TRUE(station->CheckGasPercentageNow);
  auto text = Files::ReadText(GasFile());
  ASSERT_TRUE(text);
  EXPECT_NEAR(reflect::Json::parse(*text).at("GasTank").get<float>(), gas->GasTank, 1e-6f);
}

TEST_F(CarGasTest, ReadsTheSavedTankAndSetsAsideWhatIsNoTank) {
  struct Case {
    const char* name;
    const char* text;  // null: no file
    float tank;
    bool setAside;
    const char* logged;
  };
  // Three outcomes: a level in range is taken as it is, an unreadable one gives 50 and leaves a
  // .corrupt copy, and a number out of range is moved to the nearer end, 80 to 50 and -3 to 0,
  // without setting the file aside. A missing file also gives 50, with nothing to keep.
  const Case cases[] = {
      {"a saved tank", "{\"GasTank\":37.4}", 37.4f, false, nullptr},
      {"no file", nullptr, 50.0f, false, nullptr},
      {"not JSON", "{\"GasTank\":", 50.0f, true, "kept aside"},
      {"not a number", "{\"GasTank\":\"full\"}", 50.0f, true, "kept aside"},
      {"no level", "{}", 50.0f, true, "kept aside"},
      {"above a full tank", "{\"GasTank\":80}", 50.0f, false, "kept within"},
      {"below empty", "{\"GasTank\":-3}", 0.0f, false, "kept within"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A tank file or .corrupt copy left by the row before would otherwise decide this one.
    std::filesystem::remove_all(folder);
    Files::CreateDirectories(folder);
    if (c.text) ASSERT_TRUE(Files::WriteAtomic(GasFile(), c.text));
    // Started before the car exists, so messages from its first search for the file are caught.
    LogCapture log;
    Car_Gas* gas = AddCar();
    Run(1.3f);
    EXPECT_FLOAT_EQ(gas->GasTank, c.tank);
    EXPECT_EQ(station->GasTank, static_cast<int>(c.tank));
    EXPECT_EQ(Files::Exists(GasFile() + ".corrupt"), c.setAside);
    if (c.logged) EXPECT_TRUE(log.Contains(c.logged));
    Destroy(gas->gameObject());
    engine->Step(0.01f);
  }
}

TEST_F(CarGasTest, OnTheReserveTheGearboxShiftsEarlyWhileTheThrottleIsHeld) {
  Car_Gas* gas = AddCar();
  auto* stock = car->gameObject()->AddComponent<NewStockPerformanceData>();
  stock->SetEnabled(false);  // its record only: nothing applied
  stock->stockPerformanceProfile.ShiftUpRate = 0.84f;
  stock->stockPerformanceProfile.OvalAdjustment = 0.635f;
  auto* hub = car->gameObject()->GetComponent<CarController>();
  // Car and record start out equal; the record is what the shift values must return to after the
  // reserve.
  car->shiftUpRate = 0.84f;  // as the record's application left it
  car->ovalAdjustment = 0.635f;
  Run(1.2f);
  struct Step {
    float tank, throttle;
    float shiftUpRate, ovalAdjustment;
  };
  // The rows run in order on one car. At 5 l any throttle gives 0 and 1, and either lifting off or
  // refuelling brings the record's values back. The reserve is entered again after a release, so
  // the change must work more than once.
  for (Step s : {Step{20, 1, 0.84f, 0.635f}, Step{5, 1, 0, 1}, Step{5, 0.5f, 0, 1}, Step{5, 0, 0.84f, 0.635f},
                 Step{5, 1, 0, 1}, Step{30, 1, 0.84f, 0.635f}}) {
    SCOPED_TRACE(testing::Message() << s.tank << " l, throttle " << s.throttle);
    gas->GasTank = s.tank;
    hub->_ThrottleAxis = s.throttle;
    engine->Step(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(car->shiftUpRate, s.shiftUpRate);
    EXPECT_FLOAT_EQ(car->ovalAdjustment, s.ovalAdjustment);
  }
  // Without a stock record the car keeps its own values and the step runs on.
  Destroy(stock);
  // A value unlike the record's 0.84 and the reserve's 0, so either being applied would show.
  car->shiftUpRate = 0.97f;
  gas->GasTank = 5.0f;
  hub->_ThrottleAxis = 1.0f;
  Run(0.2f);
  EXPECT_FLOAT_EQ(car->shiftUpRate, 0.97f);
}

TEST_F(CarGasTest, TutorialRequestsFillOrFreezeTheTankButNotOnAClone) {
  Car_Gas* gas = AddCar();
  Run(1.2f);
  // The request acts in two stages: the level goes to 20 at once, while the freeze is still off at
  // 0.5 s and on by 1.1 s.
  gas->disableGasUsage = true;
  Run(0.5f);
  EXPECT_EQ(gas->GasTank, 20.0f);
  EXPECT_FALSE(gas->OnFuelFreezing);
  Run(0.6f);
  EXPECT_TRUE(gas->OnFuelFreezing);
  // Long enough for five burns, or 0.5 l, at this speed if the freeze did not hold.
  Run(30.0f);
  EXPECT_EQ(gas->GasTank, 20.0f);  // frozen: nothing burns
  gas->enableGasUsage = true;
  Run(0.1f);
  EXPECT_EQ(gas->GasTank, 50.0f);
  EXPECT_FALSE(gas->OnFuelFreezing);
  EXPECT_EQ(station->GasTank, 50);

  Car_Gas* clone = AddCar(true);
  Run(1.2f);
  // 33 is neither the 20 nor the 50 that the requests set, so a request acted upon would show.
  clone->GasTank = 33.0f;
  clone->disableGasUsage = true;
  Run(0.1f);
  EXPECT_EQ(clone->GasTank, 33.0f);
}

}  // namespace
