#include <gtest/gtest.h>

#include "engine/physics/RigidBody.h"
#include "game/cars/physics/Car.h"
#include "game/cars/physics/CarController.h"
#include "game/racing/ai/Ai_AutoDrive_I.h"
#include "tests/game/racing/ai/AiCircuitFixture.h"

using namespace velmora;

// Ten laps of the stadium: the car keeps to the road, never spins (its heading stays within a
// right angle of the line's) and is never put back.
TEST_F(AiCircuitFixture, AnAiCarLapsTheStadiumTenTimesWithoutASpin) {
  Driver d = StartCar(10);
  Run(4.0f);
  Release(d);
  auto* body = d.car->GetComponent<RigidBody>();
  float travelled = 0, lastS = 0, worst = 0;
  Locate(body->position(), lastS, worst);
  worst = 0;
  float t = 0;
  while (travelled < 10 * layout.length() && t < 600) {
    Run(0.1f);
    t += 0.1f;
    float s, across;
    Locate(body->position(), s, across);
    float ds = s - lastS;
    if (ds < -layout.length() / 2) ds += layout.length();
    if (ds > layout.length() / 2) ds -= layout.length();
    travelled += ds;
    lastS = s;
    worst = std::max(worst, std::fabs(across));
    ASSERT_GT(glm::dot(d.car->transform()->forward(), line->Tangent(s)), 0.0f) << "spun at " << t << " s";
  }
  EXPECT_GE(travelled, 10 * layout.length());
  EXPECT_LT(worst, 6.0f - 1.0f);  // half the road less the car's half width
  EXPECT_EQ(d.driver->Resets, 0);
}

// The same drive in frames of a quarter second and of 1/60 s: the driver steers on the physics
// clock, so a slow machine's car keeps to its line as a fast one's does.
TEST_F(AiCircuitFixture, QuarterSecondFramesDriveAsFineFramesDo) {
  struct Drive {
    float travelled = 0, worst = 0;
  };
  auto drive = [&](float frame) {
    Driver d = StartCar(10);
    Run(4.0f);
    Release(d);
    auto* body = d.car->GetComponent<RigidBody>();
    Drive r;
    float lastS, across;
    Locate(body->position(), lastS, across);
    for (float t = 0; t < 30; t += frame) {
      engine->Step(frame);
      float s;
      Locate(body->position(), s, across);
      float ds = s - lastS;
      if (ds < -layout.length() / 2) ds += layout.length();
      r.travelled += ds;
      lastS = s;
      r.worst = std::max(r.worst, std::fabs(across));
    }
    return r;
  };
  const Drive fine = drive(1.0f / 60.0f);
  TearDown();
  SetUp();
  const Drive coarse = drive(0.25f);
  EXPECT_NEAR(coarse.travelled, fine.travelled, 0.02f * fine.travelled);
  EXPECT_NEAR(coarse.worst, fine.worst, 0.5f);
}

// Round the stadium at its own pace, each car keeps near its line in the bends as on the straights:
// with the steering's speed assist a bend's few degrees to the target barely turned the wheels, and
// the cars ran 3-4 m wide of it.
TEST_F(AiCircuitFixture, AiCarsHoldTheirLineRoundTheStadium) {
  const char* cars[] = {"Velmora/Sandstorm", "Drayke/Haboob", "Qasr/Wadi", "Arvik/Pell"};
  for (const char* name : cars) {
    TearDown();
    SetUp();
    Driver d = StartCar(10, 0, 20, (std::string("Cars/OtherCars/Original-Ai/") + name).c_str());
    Run(4.0f);
    Release(d);
    auto* body = d.car->GetComponent<RigidBody>();
    std::vector<float> offsets;
    for (float t = 0; t < 90; t += 0.1f) {
      Run(0.1f);
      float s, across;
      Locate(body->position(), s, across);
      if (t > 30) offsets.push_back(std::fabs(across));  // after the first lap's start
    }
    std::sort(offsets.begin(), offsets.end());
    EXPECT_LT(offsets[offsets.size() * 95 / 100], 1.5f) << name;
  }
}

// The driver holds traction control on and the steering's speed assist off while it drives, and
// hands the car back with the settings it had, however often it takes over (a player's car keeps
// its own settings after an autopilot).
TEST_F(AiCircuitFixture, TheDriverHandsBackTheCarsOwnAssists) {
  Driver d = StartCar(10);
  auto* car = d.car->GetComponent<Car>();
  auto* hub = d.car->GetComponent<CarController>();
  Run(4.0f);
  struct Case {
    bool traction, speedAssist;
  } cases[] = {{false, true}, {true, false}, {false, false}, {true, true}};
  for (const Case& c : cases) {
    d.driver->SetEnabled(false);
    car->TCS = c.traction;
    hub->steerSpeedAssist = c.speedAssist;
    d.driver->Setup = true;
    d.driver->SetEnabled(true);
    Run(0.1f);
    EXPECT_TRUE(car->TCS);
    EXPECT_FALSE(hub->steerSpeedAssist);
    d.driver->SetEnabled(false);
    EXPECT_EQ(car->TCS, c.traction);
    EXPECT_EQ(hub->steerSpeedAssist, c.speedAssist);
  }
}
