/*
 * Follows an obstacle from a trigger volume, through the body it gets when touched, to its
 * removal. The first test raises the interaction flag by hand, which gives exact control of the
 * time since the touch; the second lets a driven car do it through Car_World_Integrations. In
 * both, the reaction is read only after the engine has stepped.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "game/cars/markers/Car_World_Integrations.h"
#include "game/cars/markers/WorldObstacle_Ref.h"
#include "support/CarOnFlatGroundFixture.h"

using namespace velmora;

namespace {

class Obstacle : public CarOnFlatGroundFixture {
 protected:
  // Placed at y = 0.4 with a height of 0.8, the box has its base at y = 0. The fixture's collider
  // pointer follows the latest cone.
  WorldObstacle_Ref* Cone(glm::vec3 at) {
    GameObject* o = GameObject::Create("Cone");
    o->transform()->SetPosition(at);
    collider = o->AddComponent<BoxCollider>();
    collider->SetSize(glm::vec3(0.6f, 0.8f, 0.6f));
    auto* w = o->AddComponent<WorldObstacle_Ref>();
    w->ObjectWeight = 4.0f;
    return w;
  }
  BoxCollider* collider = nullptr;
};

}  // namespace

// Cars pass through an untouched obstacle; the first touch gives it a body of its weight, later
// touches change nothing, and it is gone 10 s after the first.
TEST_F(Obstacle, FallsOverOnceAndVanishesTenSecondsLater) {
  WorldObstacle_Ref* cone = Cone(glm::vec3(0.0f, 0.4f, 0.0f));
  Ref<GameObject> obj = cone->gameObject();
  engine->Step(1.0f / 60.0f);
  EXPECT_TRUE(collider->isTrigger());
  EXPECT_EQ(obj->GetComponent<RigidBody>(), nullptr);

  cone->InteractWithObject_Now = true;
  engine->Step(1.0f / 60.0f);
  auto* body = obj->GetComponent<RigidBody>();
  ASSERT_NE(body, nullptr);
  EXPECT_FLOAT_EQ(body->mass, 4.0f);
  EXPECT_EQ(body->collisionDetectionMode, CollisionDetectionMode::Continuous);
  EXPECT_FALSE(collider->isTrigger());
  // The request is used up by the step, while the index stays at 1 to record that the touch has
  // happened.
  EXPECT_EQ(cone->InteractWithObject_Indx, 1);
  EXPECT_FALSE(cone->InteractWithObject_Now);

  Run(5.0f);
  cone->InteractWithObject_Now = true;
  engine->Step(1.0f / 60.0f);
  EXPECT_EQ(obj->GetComponents<RigidBody>().size(), 1u) << "a second touch is no knock-over";
  // This makes 5 + 1/60 + 4.8, about 9.82 s since the first touch, and the next 0.2 s pass the
  // ten. Had the second touch restarted the clock, the cone would still be there.
  Run(4.8f);
  EXPECT_TRUE(obj);
  Run(0.2f);
  EXPECT_FALSE(obj);
}

TEST_F(Obstacle, ACarDrivingThroughKnocksItOver) {
  Spawn();
  car->gameObject()->AddComponent<Car_World_Integrations>();
  WorldObstacle_Ref* cone = Cone(glm::vec3(0.0f, 0.4f, 12.0f));
  Ref<GameObject> obj = cone->gameObject();
  Run(0.5f);
  Drive(1.0f, 0.0f);
  Run(4.0f);
  EXPECT_EQ(cone->InteractWithObject_Indx, 1);
  ASSERT_TRUE(obj);
  auto* body = obj->GetComponent<RigidBody>();
  ASSERT_NE(body, nullptr);
  // Adding speed and distance covers a cone still on the move as well as one that has come to rest
  // elsewhere.
  EXPECT_GT(glm::length(body->velocity()) + glm::distance(obj->transform()->position(), glm::vec3(0, 0.4f, 12.0f)),
            0.5f)
      << "the car's hit moves it";
}
