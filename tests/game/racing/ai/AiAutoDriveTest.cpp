#include <gtest/gtest.h>

#include "game/racing/ai/Ai_AutoDrive.h"
#include "game/racing/ai/Ai_Brakes.h"
#include "tests/game/racing/ai/AiCircuitFixture.h"

using namespace velmora;

// A driver turns towards the target on either side: in proportion up to 45 degrees, full lock
// beyond it, never away from it.
TEST(AiAutoDriveLaw, SteersTowardsTheTargetAtFullLockPast45Degrees) {
  struct Case {
    float yaw, axis;
  } cases[] = {{0, 0},  {44, 44 / 45.0f}, {45, 1}, {46, 1},  {90, 1},  {179, 1},
               {180, -1}, {315, -1},      {316, -44 / 45.0f}, {350, -10 / 45.0f}};
  for (const Case& c : cases) EXPECT_NEAR(Ai_AutoDrive::SteeringFor(c.yaw), c.axis, 1e-5f) << c.yaw;
}

TEST(AiAutoDriveLaw, ControllerRunsAheadWithinTheGapAndLagsBeyondIt) {
  EXPECT_FLOAT_EQ(Ai_AutoDrive::ControllerSpeedFor(90, 22.5f, 22.5f), 90 / 3.15f);
  EXPECT_FLOAT_EQ(Ai_AutoDrive::ControllerSpeedFor(90, 22.6f, 22.5f), 90 / 4.5f);
}

class AiOlderCarTest : public AiCircuitFixture, public testing::WithParamInterface<const char*> {};

// Each older set drives the car down the straight from its first frame, steering at the live
// controller; the braking that takes the alert has it while the controller is far ahead, and
// lets it go once it is near. When it stops, the car has its own steering assist back.
TEST_P(AiOlderCarTest, DrivesDownTheStraightAndAlertsTheBrakesWhenTheControllerRunsAway) {
  const float s0 = 10;
  const glm::vec3 h = layout.Heading(s0);
  GameObject* car = Instantiate(Resources::Load(std::string("Cars/OtherCars/Original-Ai/Velmora/Sandstorm_") + GetParam()),
                                layout.Point(s0) + glm::vec3(0, 0.3f, 0),
                                glm::angleAxis(std::atan2(h.x, h.z), glm::vec3(0, 1, 0)));
  ASSERT_NE(car, nullptr);
  auto* follow = GameObject::Create("Follower")->AddComponent<SplineController>();
  follow->spline = line;
  follow->position = s0 + 20;
  follow->Place();
  auto* driver = car->GetComponent<Ai_AutoDrive>();
  auto* brakes = car->GetComponent<Ai_Brakes>();
  ASSERT_NE(driver, nullptr);
  driver->splineController = follow;
  Run(6);
  float s = 0, across = 0;
  Locate(car->transform()->position(), s, across);
  EXPECT_GT(s - s0, 50);
  EXPECT_LT(std::abs(across), 2.5f);
  auto* hub = car->GetComponent<CarController>();
  EXPECT_GT(hub->Speed, 40);
  EXPECT_NEAR(hub->_SteerAxis, 1.5f * driver->SteeringAxis, 1e-5f);
  EXPECT_FALSE(hub->steerSpeedAssist);  // held off while it drives, as the newer driver does
  if (brakes) {
    follow->speed = 0;
    follow->position = s + 150;
    follow->Place();
    ASSERT_GT(glm::distance(follow->transform()->position(), car->transform()->position()), 136);
    Run(0.05f);
    EXPECT_TRUE(brakes->is_BrakeAlert);
    follow->position = s + 20;
    follow->Place();
    Run(0.05f);
    EXPECT_FALSE(brakes->is_BrakeAlert);
  }
  driver->Stop();
  EXPECT_TRUE(hub->steerSpeedAssist);  // the car's own setting back
}

INSTANTIATE_TEST_SUITE_P(Sets, AiOlderCarTest, testing::Values("Older", "Earliest"));

class AiOlderResetTest : public AiCircuitFixture {};

// A car stuck against an unmarked wall stands in contact; its reset time later it is put back
// behind its controller, beyond the wall.
TEST_F(AiOlderResetTest, CarStuckAgainstAWallIsPutBackBehindItsController) {
  const float s0 = 10;
  const glm::vec3 h = layout.Heading(s0);
  const glm::quat facing = glm::angleAxis(std::atan2(h.x, h.z), glm::vec3(0, 1, 0));
  GameObject* car = Instantiate(Resources::Load("Cars/OtherCars/Original-Ai/Velmora/Sandstorm_Older"),
                                layout.Point(s0) + glm::vec3(0, 0.3f, 0), facing);
  ASSERT_NE(car, nullptr);
  GameObject* wall = GameObject::Create("Wall");
  wall->transform()->SetPositionAndRotation(layout.Point(s0 + 8) + glm::vec3(0, 1.5f, 0), facing);
  wall->AddComponent<BoxCollider>()->SetSize({layout.width + 4, 3, 1});
  auto* follow = GameObject::Create("Follower")->AddComponent<SplineController>();
  follow->spline = line;
  follow->position = s0 + 30;
  follow->Place();
  car->GetComponent<Ai_AutoDrive>()->splineController = follow;
  Run(3);
  float s = 0, across = 0;
  Locate(car->transform()->position(), s, across);
  ASSERT_LT(s, s0 + 8);  // held at the wall
  Run(6);
  Locate(car->transform()->position(), s, across);
  EXPECT_GT(s, s0 + 9);
  EXPECT_LT(std::abs(across), 3);
}
