#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "game/cars/physics/CarController.h"
#include "game/racing/ai/Ai_Old_Brakes.h"
#include "game/racing/ai/CarSensor.h"
#include "game/world/markers/Obstacles.h"
#include "tests/support/EngineFixture.h"

using namespace velmora;

// A bare car (its speed is what the test sets) with the earliest braking and its middle pair.
class AiOldBrakesTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    GameObject* o = GameObject::Create("Car");
    hub = o->AddComponent<CarController>();
    brakes = o->AddComponent<Ai_Old_Brakes>();
    for (Ref<CarSensor>* s : {&brakes->AutoDriveSensor_Check_Midde, &brakes->AutoDriveSensor_Midde}) {
      GameObject* ray = GameObject::Create("Ray");
      ray->transform()->SetParent(o->transform(), false);
      ray->transform()->SetLocalPosition({0, 1, 0});
      *s = ray->AddComponent<CarSensor>();
    }
    brakes->Sensors_Main_Distance = 5;
    brakes->Sensors_Main_DistanceMultiplier = 2;
    Run(0.05f);
  }
  CarController* hub = nullptr;
  Ai_Old_Brakes* brakes = nullptr;
};

// Over a zone's speed the car eases off in steps of 0.025 each quarter second; the brake only
// comes on above 10 km/h; free, the throttle ramps back and the brake lets go.
TEST_F(AiOldBrakesTest, StepsOnTheQuarterSecondAndRampsBackWhenFree) {
  EXPECT_TRUE(hub->AiInput);
  for (int speed : {10, 11}) {
    hub->Speed = speed;
    hub->SetAiPedals(1, 0);
    brakes->OnHold = false;
    brakes->is_BrakeZone = true;
    brakes->minSpeed = 5;
    Run(0.05f);
    EXPECT_FLOAT_EQ(hub->_ThrottleAxis, 0.975f) << speed;
    EXPECT_FLOAT_EQ(hub->_BrakeAxis, speed > 10 ? 0.025f : 0) << speed;
    Run(0.25f);
    EXPECT_FLOAT_EQ(hub->_ThrottleAxis, 0.95f) << speed;
    brakes->is_BrakeZone = brakes->is_BrakeZoneActive = false;
    Run(0.3f);
    EXPECT_FLOAT_EQ(hub->_BrakeAxis, 0);
    EXPECT_GT(hub->_ThrottleAxis, 0.95f);
    Run(2);
    EXPECT_FLOAT_EQ(hub->_ThrottleAxis, 1);
  }
}

TEST_F(AiOldBrakesTest, ActionRayFromWhatTheCheckSees) {
  hub->Speed = 100;
  struct Case {
    int kind;  // 0 unmarked, 1 scenery, 2 loose obstacle, 3 marker without a flag
    float factor, action;
  } cases[] = {{1, 10, 5 + 100 / 2.0f}, {1, 20, 5 + 25 / 2.0f}, {2, 20, 5 + 100 / 2.0f}, {0, 10, 2.5f}, {3, 10, 2.5f}};
  for (const Case& c : cases) {
    brakes->Sensors_Main_DistanceFactor = c.factor;
    GameObject* box = GameObject::Create("Box");
    box->transform()->SetPosition({0, 1, 30});
    box->AddComponent<BoxCollider>()->SetSize({4, 2, 1});
    if (c.kind > 0) {
      auto* m = box->AddComponent<Obstacles>();
      m->is_static = c.kind == 1;
      m->is_obstacle = c.kind == 2;
    }
    Run(0.05f);
    EXPECT_FLOAT_EQ(brakes->AutoDriveSensor_Check_Midde->SensorDistance, 55);
    EXPECT_FLOAT_EQ(brakes->AutoDriveSensor_Midde->SensorDistance, c.action) << c.kind << " " << c.factor;
    Destroy(box);
    Run(0.05f);
    // Nothing seen leaves the action ray as it was.
    EXPECT_FLOAT_EQ(brakes->AutoDriveSensor_Midde->SensorDistance, c.action);
  }
}
