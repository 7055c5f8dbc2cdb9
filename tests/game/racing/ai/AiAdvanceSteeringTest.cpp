#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "game/cars/physics/CarController.h"
#include "game/racing/ai/AiAdvance_Steering_Handler.h"
#include "game/racing/ai/AiAdvance_Steering_Manager.h"
#include "game/racing/ai/Ai_Advance_Steering_Manager.h"
#include "game/racing/ai/CarSensor.h"
#include "game/world/markers/Obstacles.h"
#include "tests/support/EngineFixture.h"

using namespace velmora;
using Steer = AiAdvance_Steering_Manager::Steer;

TEST(AiAdvanceFan, DecisionFollowsTheOrderedRules) {
  struct Case {
    const char* flags;
    Steer steer;
  } cases[] = {
      {"", Steer::None},          {"S MMR", Steer::None},        {"MMR", Steer::Right},
      {"MMR AR", Steer::None},    {"MMR CR AWR", Steer::Left},   {"MML AL", Steer::Right},
      {"MML", Steer::Left},       {"MML AL CR", Steer::None},    {"MML AL CR AR", Steer::Left},
      {"MML AL CR AR CL", Steer::None}, {"MML AL CR AWR", Steer::Left}, {"AR AL WL", Steer::Right},
      {"AWL", Steer::Right},      {"AWL CR", Steer::None},       {"AR AL WR", Steer::Left},
      {"AR AL WR CL", Steer::None}, {"AWR", Steer::Left},        {"AWR CL", Steer::None},
  };
  for (const Case& c : cases) {
    AiAdvance_Steering_Manager fan;
    const std::string f = std::string(" ") + c.flags + " ";
    auto has = [&](const char* name) { return f.find(std::string(" ") + name + " ") != std::string::npos; };
    fan.StraightForward = has("S");
    fan.IsMainMiddleRight = has("MMR");
    fan.IsMainMiddleLeft = has("MML");
    fan.IsAngledRight = has("AR");
    fan.IsAngledLeft = has("AL");
    fan.IsWideRight = has("WR");
    fan.IsWideLeft = has("WL");
    fan.IsAngledWideRight = has("AWR");
    fan.IsAngledWideLeft = has("AWL");
    fan.IsCriticalRight = has("CR");
    fan.IsCriticalLeft = has("CL");
    EXPECT_EQ(fan.Decide(), c.steer) << c.flags;
  }
}

TEST(AiAdvanceFan, CheckRaysGrowWithWholeTenthsSquared) {
  EXPECT_FLOAT_EQ(AiAdvance_Steering_Manager::CheckLength(59, 8, 1), 8 + 25);
  EXPECT_FLOAT_EQ(AiAdvance_Steering_Manager::CheckLength(60, 8, 2), 8 + 18);
  EXPECT_FLOAT_EQ(AiAdvance_Steering_Manager::CheckLength(0, 8, 2), 8);
}

TEST(AiAdvanceFan, HandlerStepsAndHoldsToFullLock) {
  struct Case {
    float axis;
    bool right;
    float after;
  } cases[] = {{0, true, 0.05f}, {0.98f, true, 1}, {1, true, 1}, {0, false, -0.05f}, {-0.97f, false, -1}, {1, false, 0.95f}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(AiAdvance_Steering_Handler::StepTowards(c.axis, c.right, 0.05f), c.after) << c.axis;
}

// A bare car at 100 km/h (no car simulation, so the speed stays) with the middle, angled-right
// and one right-side ray of the fan.
class AiAdvanceFanTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    car = GameObject::Create("Car");
    hub = car->AddComponent<CarController>();
    fan = car->AddComponent<AiAdvance_Steering_Manager>();
    handler = car->AddComponent<AiAdvance_Steering_Handler>();
    fan->Sensors_Main_Distance = 8;
    fan->Sensors_Main_DistanceMultiplier = 2;
    fan->Sensors_Main_Angled_Distance = 6;
    fan->Sensors_Main_Angled_DistanceMultiplier = 4;
    Ray(fan->Sensor_Check_Middle, 0, 0);
    Ray(fan->Sensor_Main_Middle, 0, 0);
    Ray(fan->Sensor_Check_Angled_Right, 0.5f, 20);
    Ray(fan->Sensor_Main_Angled_Right, 0.5f, 20);
    Ray(fan->Sensor_Check_Side_Right_I, 1, 90)->SensorDistance = 3;
    hub->Speed = 100;
    Run(0.05f);
  }
  CarSensor* Ray(Ref<CarSensor>& slot, float x, float yaw) {
    GameObject* o = GameObject::Create("Ray");
    o->transform()->SetParent(car->transform(), false);
    o->transform()->SetLocalPosition({x, 1, 0});
    o->transform()->SetLocalRotation(Transform::Euler({0, yaw, 0}));
    slot = o->AddComponent<CarSensor>();
    return slot.get();
  }
  GameObject* Box(const glm::vec3& at, float yaw, int kind) {
    GameObject* o = GameObject::Create("Box");
    o->transform()->SetPosition(at);
    o->transform()->SetRotation(Transform::Euler({0, yaw, 0}));
    o->AddComponent<BoxCollider>()->SetSize({2, 2, 2});
    if (kind >= 0) {
      auto* m = o->AddComponent<Obstacles>();
      m->is_static = kind == 1;
      m->is_obstacle = kind == 2;
    }
    return o;
  }
  GameObject* car = nullptr;
  CarController* hub = nullptr;
  AiAdvance_Steering_Manager* fan = nullptr;
  AiAdvance_Steering_Handler* handler = nullptr;
};

// What the check ray sees sizes the main ray: scenery by the group's speed factor, a loose
// obstacle by tenths, an unmarked object at half the base.
TEST_F(AiAdvanceFanTest, CheckSeesAndSizesTheMainRayByTheMarker) {
  struct Case {
    int kind;
    float main;
  } cases[] = {{1, 8 + 100 / 2.0f}, {2, 8 + 100 / 2.0f}, {-1, 4}};
  for (const Case& c : cases) {
    fan->Sensor_Main_Middle->SensorDistance = 0;
    fan->Sensors_Main_DistanceFactor = 10;
    GameObject* box = Box({0, 1, 30}, 0, c.kind);
    Run(0.05f);
    EXPECT_FLOAT_EQ(fan->Sensor_Check_Middle->SensorDistance, 58);
    EXPECT_FLOAT_EQ(fan->Sensor_Main_Middle->SensorDistance, c.main) << c.kind;
    Destroy(box);
    Run(0.02f);
  }
  // A scenery's speed factor is the group's own; a loose obstacle always reads tenths.
  fan->Sensors_Main_DistanceFactor = 20;
  for (int kind : {1, 2}) {
    GameObject* box = Box({0, 1, 30}, 0, kind);
    Run(0.05f);
    EXPECT_FLOAT_EQ(fan->Sensor_Main_Middle->SensorDistance, kind == 1 ? 8 + 25 / 2.0f : 58) << kind;
    Destroy(box);
    Run(0.02f);
  }
}

// A wall square across the road gives no side to steer to; one at an angle turns the car the
// way its face looks. Flags raise the fan once per 0.35 s and it idles 0.05 s after they go.
TEST_F(AiAdvanceFanTest, MiddleFlagsAndActivationOnTheClock) {
  GameObject* square = Box({0, 1, 20}, 0, 1);
  Run(0.1f);
  EXPECT_TRUE(fan->IsMainMiddle);
  EXPECT_TRUE(fan->StraightForward);
  EXPECT_FALSE(fan->SteerToRight || fan->SteerToLeft);
  Destroy(square);
  Run(0.4f);
  EXPECT_FALSE(fan->isSensorActive);
  EXPECT_EQ(fan->isSensorsActive_Indx, 0);
  hub->_SteerAxis = 0.7f;
  GameObject* angled = Box({0, 1, 20}, 30, 1);
  Run(0.05f);
  const float x = fan->Sensor_Main_Middle_Normal;
  ASSERT_NE(x, 0);
  EXPECT_EQ(fan->IsMainMiddleRight, x > 0);
  EXPECT_EQ(fan->IsMainMiddleLeft, x < 0);
  Run(0.05f);
  EXPECT_TRUE(x > 0 ? fan->SteerToRight : fan->SteerToLeft);
  EXPECT_EQ(handler->IsSteerRight, fan->SteerToRight);
  EXPECT_NE(handler->SteeringAxis, 0);
  EXPECT_TRUE(fan->isSensorActive);
  EXPECT_EQ(fan->isSensorsActive_Indx, 1);
  EXPECT_FLOAT_EQ(hub->_SteerAxis, 0);  // the fan took the wheel straight as it armed
  hub->_SteerAxis = 0.7f;
  Run(0.15f);
  EXPECT_FLOAT_EQ(hub->_SteerAxis, 0.7f);  // armed: not again within 0.35 s
  Run(0.2f);
  EXPECT_FLOAT_EQ(hub->_SteerAxis, 0);
  Destroy(angled);
  Run(0.03f);
  EXPECT_FALSE(fan->IsMainMiddle);
  EXPECT_TRUE(fan->isSensorActive);
  Run(0.1f);
  EXPECT_FALSE(fan->isSensorActive);
}

TEST_F(AiAdvanceFanTest, SideFlagsNeedAMarkedObject) {
  GameObject* unmarked = Box({2.5f, 1, 0}, 0, -1);
  Run(0.05f);
  EXPECT_TRUE(fan->Sensor_Check_Side_Right_I->IsCollided);
  EXPECT_FALSE(fan->IsSide_Right);
  Destroy(unmarked);
  Box({2.5f, 1, 0}, 0, 1);
  Run(0.05f);
  EXPECT_TRUE(fan->IsSide_Right);
  EXPECT_FALSE(fan->IsSide_Left);
}

// The later variant steers away from the side a flag is on, left-side flags winning, and keeps
// its decision while only the middle flag stands; with no flag it lets go at once.
TEST_F(EngineFixture, LaterFanSteersAwayFromTheFlaggedSide) {
  auto* fan = GameObject::Create("Car")->AddComponent<Ai_Advance_Steering_Manager>();
  struct Case {
    bool middle, right, left;
    bool wasRight;
    bool toRight, toLeft;
  } cases[] = {{false, true, false, false, false, true}, {false, false, true, false, true, false},
               {false, true, true, false, true, false},  {true, false, false, true, true, false},
               {true, false, false, false, false, true}, {false, false, false, true, false, false}};
  for (const Case& c : cases) {
    fan->SteerToRight = c.wasRight;
    fan->SteerToLeft = !c.wasRight;
    fan->IsMainMiddle = c.middle;
    fan->IsAngledWideRight = c.right;
    fan->IsCriticalLeft = c.left;
    engine->Step(1.0f / 60.0f);
    EXPECT_EQ(fan->SteerToRight, c.toRight) << c.middle << c.right << c.left << c.wasRight;
    EXPECT_EQ(fan->SteerToLeft, c.toLeft) << c.middle << c.right << c.left << c.wasRight;
  }
}
