#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "game/cars/physics/Car.h"
#include "game/racing/ai/Ai_New_Brakes.h"
#include "game/racing/ai/Ai_Steering_Handler.h"
#include "game/racing/ai/Ai_Steering_Manager.h"
#include "game/racing/ai/CarSensor.h"
#include "game/racing/template/RaceLineRoom.h"
#include "tests/game/racing/ai/AiCircuitFixture.h"

using namespace velmora;

// Counted from the root's enable: braking at 1.5 s, the driver at 2.5 s (set up in its next
// step), the avoidance handler 1 s after the set-up.
TEST_F(AiCircuitFixture, StagedStartSwitchesTheDrivingSetOnInTurn) {
  GameObject* o = Instantiate(Resources::Load("Cars/OtherCars/Original-Ai/Velmora/Sandstorm"),
                              layout.Point(0) + glm::vec3(0, 0.3f, 0), glm::angleAxis(kPi / 2, glm::vec3(0, 1, 0)));
  ASSERT_NE(o, nullptr);
  auto* driver = o->GetComponentInChildren<Ai_AutoDrive_I>(true);
  auto* brakes = o->GetComponentInChildren<Ai_New_Brakes>(true);
  auto* handler = o->GetComponentInChildren<Ai_Steering_Handler>(true);
  auto* follow = GameObject::Create("Follower")->AddComponent<SplineController>();
  follow->spline = line;
  follow->position = 20;
  driver->splineController = follow;
  driver->Setup = true;
  EXPECT_FALSE(driver->enabled() || brakes->enabled() || handler->enabled());
  o->GetComponentInChildren<Ai_Profile>(true)->SetEnabled(true);
  struct Stage {
    float at;
    bool brakes, driver, autoDrive, handler;
  } stages[] = {{1.4f, false, false, false, false}, {1.6f, true, false, false, false},
                {2.4f, true, false, false, false},  {2.6f, true, true, true, false},
                {3.4f, true, true, true, false},    {3.7f, true, true, true, true}};
  float t = 0;
  for (const Stage& s : stages) {
    Run(s.at - t);
    t = s.at;
    EXPECT_EQ(brakes->enabled(), s.brakes) << s.at;
    EXPECT_EQ(driver->enabled(), s.driver) << s.at;
    EXPECT_EQ(driver->AutoDrive, s.autoDrive) << s.at;
    EXPECT_EQ(handler->enabled(), s.handler) << s.at;
  }
  EXPECT_GT(brakes->maxSpeed, 200);  // the car's own top speed, known by then
  // The driver drives with traction control and hands the car back with its own setting.
  auto* car = o->GetComponent<Car>();
  EXPECT_TRUE(car->TCS);
  driver->SetEnabled(false);
  EXPECT_FALSE(car->TCS);
}

// A car that drives into a wall and stands pressed against it is put back behind its controller
// 5 s later, at rest, and drives on; a car never stuck is never put back.
TEST_F(AiCircuitFixture, AStuckCarIsPutBackOnceAndDrivesOn) {
  Driver d = StartCar(10, 0, 25);
  auto* wall = GameObject::Create("Wall");
  wall->transform()->SetPosition(layout.Point(22) + glm::vec3(0, 1, 0));
  wall->AddComponent<BoxCollider>()->SetSize({1, 2, 14});
  Run(4.0f);
  Release(d);
  Run(3.0f);
  auto* body = d.car->GetComponent<RigidBody>();
  EXPECT_LT(glm::length(body->velocity()), 1.0f);  // against the wall
  EXPECT_EQ(d.driver->Resets, 0);
  Run(5.0f);
  EXPECT_EQ(d.driver->Resets, 1);
  float s, across;
  Locate(body->position(), s, across);
  EXPECT_GT(s, 22);
  Run(3.0f);
  EXPECT_EQ(d.driver->Resets, 1);
  EXPECT_GT(glm::length(body->velocity()), 5.0f);
}

// Both laws size their side checks every step but read only the others: those cast nothing,
// while every ray a law reads sees the wall ahead.
TEST_F(AiCircuitFixture, OnlyTheRaysTheLawsReadAreCast) {
  Driver d = StartCar(10);
  Run(2.0f);  // braking and avoidance at work, the car held on its slot
  auto* brakes = d.car->GetComponentInChildren<Ai_New_Brakes>(true);
  auto* avoid = d.car->GetComponentInChildren<Ai_Steering_Manager>(true);
  Transform* nose = brakes->BrakeSensor_Check_Midde->transform();
  auto* wall = GameObject::Create("Wall");
  wall->transform()->SetPositionAndRotation(nose->position() + nose->forward() * 2.5f, nose->rotation());
  wall->AddComponent<BoxCollider>()->SetSize({14, 3, 1});
  Run(0.1f);
  for (const Ref<CarSensor>* s : {&brakes->BrakeSensor_Check_Midde, &avoid->Sensor_Check_Middle,
                                  &avoid->Sensor_Check_Right_I, &avoid->Sensor_Check_Left_I,
                                  &avoid->Sensor_Action_Right, &avoid->Sensor_Action_Left})
    EXPECT_TRUE((*s)->IsCollided) << (*s)->gameObject()->name;
  for (const Ref<CarSensor>* s : {&brakes->BrakeSensor_Check_Right_I, &brakes->BrakeSensor_Check_Left_I,
                                  &brakes->BrakeSensor_Check_Right_II, &brakes->BrakeSensor_Check_Left_II,
                                  &avoid->Sensor_Check_Right, &avoid->Sensor_Check_Left}) {
    EXPECT_GE((*s)->SensorDistance, 3) << (*s)->gameObject()->name;
    EXPECT_FALSE((*s)->IsCollided) << (*s)->gameObject()->name;
  }
}

// A swerve toward the road's edge stops where the line's room ends, less the car's half width;
// the other side keeps its full reach, and a held swerve comes in where the road narrows.
TEST_F(AiCircuitFixture, ASwerveKeepsWithinTheRoomBesideTheLine) {
  auto* room = line->gameObject()->AddComponent<RaceLineRoom>();
  room->right.assign(line->points.size(), 2.0f);
  room->left.assign(line->points.size(), 6.0f);
  Driver d = StartCar(10);
  auto* manager = d.car->GetComponentInChildren<Ai_Steering_Manager>(true);
  Run(4.0f);
  Release(d);
  Run(3.0f);
  ASSERT_GT(d.car->GetComponent<Car>()->Speed, 30.0f);
  manager->SetEnabled(false);
  manager->SteerToRight = true;
  Run(1.0f);
  EXPECT_FLOAT_EQ(d.follower->offsetRadius, 1.0f);
  manager->SteerToRight = false;
  manager->SteerToLeft = true;
  Run(1.5f);
  EXPECT_FLOAT_EQ(d.follower->offsetRadius, -3.0f);
  room->left.assign(line->points.size(), 2.5f);
  Run(0.05f);
  EXPECT_FLOAT_EQ(d.follower->offsetRadius, -1.5f);
}
