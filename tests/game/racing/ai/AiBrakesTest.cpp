#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "game/cars/physics/CarController.h"
#include "game/racing/ai/Ai_Brakes.h"
#include "game/racing/ai/CarSensor.h"
#include "game/world/markers/Obstacles.h"
#include "tests/support/EngineFixture.h"

using namespace velmora;

// A bare car: its input hub (no car simulation, so its speed is what the test sets) and the
// braking, with a check and action ray straight ahead in the middle pair.
class AiBrakesTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    GameObject* o = GameObject::Create("Car");
    hub = o->AddComponent<CarController>();
    brakes = o->AddComponent<Ai_Brakes>();
    for (Ref<CarSensor>* s : {&brakes->BrakeSensor_Check_Midde, &brakes->BrakeSensor_Midde}) {
      GameObject* ray = GameObject::Create("Ray");
      ray->transform()->SetParent(o->transform(), false);
      ray->transform()->SetLocalPosition({0, 1, 0});
      *s = ray->AddComponent<CarSensor>();
    }
    brakes->Sensors_Main_OffsetDistance = 5;
    brakes->Sensors_Main_DistanceMultiplier = 2;
    Run(0.05f);
  }
  // Something ahead at z metres, with its obstacle marker.
  GameObject* Ahead(float z, bool isStatic, bool isVehicle) {
    GameObject* o = GameObject::Create("Ahead");
    o->transform()->SetPosition({0, 1, z});
    o->AddComponent<BoxCollider>()->SetSize({4, 2, 1});
    auto* marker = o->AddComponent<Obstacles>();
    marker->is_static = isStatic;
    marker->is_vehicle = isVehicle;
    return o;
  }
  CarController* hub = nullptr;
  Ai_Brakes* brakes = nullptr;
};

TEST(AiBrakesStep, GoesToFullBrakeAtOnceWithTheAuthoredFactor) {
  struct Case {
    float throttle, brake, factor, throttleAfter, brakeAfter;
  } cases[] = {{1, 0, 45, 0, 1}, {0.5f, 0.5f, 0.25f, 0.25f, 0.75f}, {-0.2f, 1.3f, 0.25f, 0, 1}, {0.1f, 0.9f, 0.25f, 0, 1}};
  for (const Case& c : cases) {
    float throttle = c.throttle, brake = c.brake;
    Ai_Brakes::BrakeStep(throttle, brake, c.factor);
    EXPECT_FLOAT_EQ(throttle, c.throttleAfter) << c.throttle;
    EXPECT_FLOAT_EQ(brake, c.brakeAfter) << c.brake;
  }
}

// Braking on the alert for a car measured 30 m ahead, beyond its action ray: within the speed
// offset the car is let go.
TEST_F(AiBrakesTest, CarAheadBrakesOnlyBeyondTheSpeedOffset) {
  auto* otherHub = Ahead(30, false, true)->AddComponent<CarController>();
  struct Case {
    int slower;
    float throttle, brake;
  } cases[] = {{5, 1, 0}, {6, 0, 1}, {0, 1, 0}, {40, 0, 1}};
  hub->Speed = 100;
  Run(0.1f);
  for (const Case& c : cases) {
    hub->SetAiPedals(0.5f, 0.5f);
    hub->Speed = 100;
    otherHub->Speed = 100 - c.slower;
    brakes->OnHold = false;
    brakes->is_BrakeAlert = true;
    Run(0.02f);
    ASSERT_EQ(brakes->otherCarController.get(), otherHub);
    EXPECT_FALSE(brakes->BrakeSensor_Midde->IsCollided) << c.slower;
    EXPECT_FLOAT_EQ(hub->_ThrottleAxis, c.throttle) << c.slower;
    EXPECT_FLOAT_EQ(hub->_BrakeAxis, c.brake) << c.slower;
    EXPECT_TRUE(brakes->OnHold);
  }
}

// In a zone of 60 km/h: 66 brakes; 65 lets the zone go, the brake coming off 0.1 s later.
TEST_F(AiBrakesTest, BrakeZoneBrakesAboveItsSpeedAndReleasesAfterATenth) {
  brakes->is_BrakeZone = true;
  brakes->minSpeed = 60;
  hub->Speed = 66;
  hub->SetAiPedals(1, 0);
  Run(0.05f);
  EXPECT_TRUE(brakes->is_BrakeZoneActive);
  EXPECT_FLOAT_EQ(hub->_BrakeAxis, 1);
  EXPECT_FLOAT_EQ(hub->_ThrottleAxis, 0);
  hub->Speed = 65;
  Run(0.25f);  // out of the brake step's hold
  EXPECT_FALSE(brakes->is_BrakeZoneActive);
  EXPECT_FLOAT_EQ(hub->_BrakeAxis, 0);
  EXPECT_FLOAT_EQ(hub->_ThrottleAxis, 1);
}

// A free car lets its brake go 0.67 s after braking ends, not at once and not while it brakes.
TEST_F(AiBrakesTest, FreeCarReleasesAfterTwoThirdsOfASecond) {
  hub->Speed = 80;
  brakes->is_BrakeZone = true;
  brakes->minSpeed = 40;
  Run(0.1f);
  ASSERT_FLOAT_EQ(hub->_BrakeAxis, 1);
  brakes->is_BrakeZone = false;
  brakes->is_BrakeZoneActive = false;
  Run(0.55f);
  EXPECT_FLOAT_EQ(hub->_BrakeAxis, 1);
  Run(0.25f);
  EXPECT_FLOAT_EQ(hub->_BrakeAxis, 0);
  EXPECT_FLOAT_EQ(hub->_ThrottleAxis, 1);
  // Releases started while free are void once the car brakes again.
  brakes->is_BrakeZone = true;
  Run(0.1f);
  brakes->is_BrakeZone = false;
  brakes->is_BrakeZoneActive = false;
  hub->SetAiPedals(0, 1);
  brakes->is_BrakeAlert = true;
  Run(0.8f);
  EXPECT_FLOAT_EQ(hub->_BrakeAxis, 1);
}

// Scenery ahead is measured by the car's stopping length; a car ahead by the gap its speed
// difference needs, plus the safe distance. Unmarked objects are never measured.
TEST_F(AiBrakesTest, RaysMeasureWhatTheMarkerSays) {
  hub->Speed = 100;
  hub->SetAiPedals(1, 0);
  GameObject* wall = Ahead(20, true, false);
  Run(0.1f);
  EXPECT_FLOAT_EQ(brakes->BrakeSensor_Check_Midde->SensorDistance, 5 + 100 / 2.0f);
  EXPECT_FLOAT_EQ(brakes->BrakeSensor_Midde->SensorDistance, 50);
  EXPECT_TRUE(brakes->is_Brake);
  EXPECT_FLOAT_EQ(hub->_BrakeAxis, 1);
  Destroy(wall);
  GameObject* car = Ahead(20, false, true);
  auto* other = car->AddComponent<CarController>();
  other->Speed = 40;
  Run(0.1f);
  EXPECT_EQ(brakes->otherCarController.get(), other);
  EXPECT_FLOAT_EQ(brakes->Sensors_Main_BrakeDistance, 5 + 60 * 60 / 200.0f);
  EXPECT_FLOAT_EQ(brakes->BrakeSensor_Midde->SensorDistance, 5 + 18 + 3.5f);
  Destroy(car);
  Run(0.05f);
  EXPECT_EQ(brakes->otherCarController.get(), nullptr);  // the car ahead left the rays
  EXPECT_FLOAT_EQ(brakes->BrakeSensor_Midde->SensorDistance, 0);
  GameObject* unmarked = Ahead(10, false, false);
  Destroy(unmarked->GetComponent<Obstacles>());
  Run(0.1f);
  EXPECT_FLOAT_EQ(brakes->BrakeSensor_Midde->SensorDistance, 0);
  EXPECT_FALSE(brakes->is_BrakeToStatic);
}
