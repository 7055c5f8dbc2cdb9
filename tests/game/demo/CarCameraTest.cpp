/*
 * Checks how the demo car camera places, aims and zooms itself. The fixture builds a camera, a car
 * for it to follow and a parent for the spectator spots. Tests then set fields or push key events
 * and step the engine, or call one camera method directly where a single step has to be measured.
 * Results are read from the camera's transform and from the Camera component on the same object.
 * Key events are only queued, so a frame must run before their effect can be checked.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Keyboard.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/InputEvents.h"
#include "engine/render/Camera.h"
#include "game/demo/CarCamera.h"
#include "support/EngineFixture.h"

using namespace velmora;

namespace {

class CarCameraTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // The event queue is static, so events left by an earlier test could otherwise reach this
    // one's first frame.
    InputEvents::Clear();
    GameObject* o = GameObject::Create("DemoCamera");
    o->tag = "MainCamera";
    view = o->AddComponent<Camera>();
    cam = o->AddComponent<CarCamera>();
    car = GameObject::Create("Car");
    cam->target = car;
    locations = GameObject::Create("CameraLocations");
    // The parent of the spots starts as a child of the camera object, which lets a spectator test
    // see that the camera detaches it.
    locations->transform()->SetParent(o->transform());
    cam->cameraLocations = locations;
  }
  GameObject* AddSpot(const glm::vec3& at) {
    GameObject* s = GameObject::Create("Spot");
    s->transform()->SetParent(locations->transform());
    s->transform()->SetPosition(at);
    return s;
  }
  void Key(const std::string& name, bool down) {
    InputEvent e;
    e.type = down ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
    e.scancode = Keyboard::ScancodeOf(name);
    InputEvents::Push(e);
  }
  // Queues press and release before one step, so a toggle has to react to the press itself, not to
  // a key still held when the frame ends.
  void Tap(const std::string& name) {
    Key(name, true);
    Key(name, false);
    Frame();
  }
  void Frame() { engine->Step(1.0f / 60); }

  Camera* view = nullptr;
  CarCamera* cam = nullptr;
  GameObject* car = nullptr;
  GameObject* locations = nullptr;
};

// The tolerance applies to each axis separately, not to the distance between the points.
bool Near(const glm::vec3& a, const glm::vec3& b, float eps = 1e-3f) {
  return glm::all(glm::epsilonEqual(a, b, eps));
}

}  // namespace

TEST_F(CarCameraTest, SpectatorWithoutSpotsLeavesTheCameraWhereItIs) {
  cam->transform()->SetPosition({3, 4, 5});
  cam->trackMode = true;
  Run(0.2f);
  EXPECT_EQ(cam->camMode, CamMode::Tracking);
  EXPECT_TRUE(Near(cam->transform()->position(), {3, 4, 5}));
  EXPECT_FLOAT_EQ(view->fieldOfView, 60.0f);
}

TEST_F(CarCameraTest, SpectatorZoomsByTheDistanceFromTheNearestSpot) {
  AddSpot({0, 0, 0});
  AddSpot({500, 0, 0});
  cam->trackMode = true;
  // The field of view falls evenly from 20 at the spot to 2 at 70 m and stays there: 35 m gives 20
  // - 18 * 35 / 70 = 11.
  struct Case {
    float distance, fov;
  } cases[] = {{0, 20}, {35, 11}, {70, 2}, {120, 2}};
  for (const Case& c : cases) {
    car->transform()->SetPosition({0, 0, c.distance});
    Run(0.05f);
    EXPECT_TRUE(Near(cam->transform()->position(), {0, 0, 0})) << c.distance;
    EXPECT_NEAR(view->fieldOfView, c.fov, 1e-3f) << c.distance;
  }
  // The spots stay in the world while the camera moves.
  EXPECT_EQ(locations->transform()->parent(), nullptr);
  // Now 490 m from the first spot and 10 m from the second, so the camera has to change spots.
  car->transform()->SetPosition({490, 0, 0});
  Run(0.05f);
  EXPECT_TRUE(Near(cam->transform()->position(), {500, 0, 0}));
  EXPECT_TRUE(cam->closestPosition);
}

TEST_F(CarCameraTest, SpectatorLookAheadGrowsFromFiftyToOneHundredFiftyKmh) {
  Frame();
  GameObject* o = GameObject::Create("Body");
  auto* body = o->AddComponent<RigidBody>();
  body->useGravity = false;
  // A fresh Tracking for each speed keeps one reading from influencing the next. Dividing by 3.6
  // turns km/h into the m/s that the body takes.
  auto ahead = [&](float kmh) {
    body->SetVelocity({0, 0, kmh / 3.6f});
    CarCamera::Tracking t;
    return t.GetPosition(*body);
  };
  // The look-ahead at 150 km/h serves as the yardstick: 100 km/h gives (100 - 50) / (150 - 50) =
  // half of it, and 250 km/h no more than all of it.
  const glm::vec3 full = ahead(150);
  ASSERT_GT(full.z, 1.0f);
  EXPECT_EQ(ahead(20), glm::vec3(0.0f));
  EXPECT_EQ(ahead(50), glm::vec3(0.0f));
  EXPECT_TRUE(Near(ahead(100), full * 0.5f));
  EXPECT_TRUE(Near(ahead(250), full));
  CarCamera::Tracking off;
  off.enabled = false;
  EXPECT_EQ(off.GetPosition(*body), glm::vec3(0.0f));
}

TEST_F(CarCameraTest, SpringStartsAtTheDesiredPointThenAccelerates) {
  // A step has to run first so that deltaTime holds a frame's length.
  Frame();
  const float dt = Time::deltaTime();
  CarCamera::Spring s;
  EXPECT_EQ(s.GetPosition({1, 2, 3}), glm::vec3(1, 2, 3));
  // One step toward a point 1 m along x: v = k·1/m·dt, then p += v·dt.
  const float v = s.stiffness / s.mass * dt;
  glm::vec3 p = s.GetPosition({2, 2, 3});
  EXPECT_NEAR(s.velocity.x, v, 1e-3f);
  EXPECT_NEAR(p.x, 1.0f + v * dt, 1e-4f);
  // After a reset the next call jumps straight to the desired point, as the very first call did.
  s.Reset();
  EXPECT_EQ(s.GetPosition({9, 9, 9}), glm::vec3(9, 9, 9));
  s.enabled = false;
  EXPECT_EQ(s.GetPosition({4, 0, 0}), glm::vec3(4, 0, 0));
}

TEST_F(CarCameraTest, ChaseAndFixedPosesFollowTheOffsets) {
  // The car faces +x; both modes end 5 m behind it and 2 m up, looking along it.
  car->transform()->SetPosition({10, 0, 5});
  car->transform()->SetEulerAngles({0, 90, 0});
  cam->rotationOffset = glm::vec3(0.0f);
  struct Case {
    CamMode mode;
    glm::vec3 offset;
  } cases[] = {{CamMode::Chase, {0, 2, -5}}, {CamMode::Fixed, {0, 2, 5}}};
  for (const Case& c : cases) {
    // The pose is chosen through prevCamMode, not camMode. Chase reads z as a signed local offset,
    // so behind is -5, while Fixed takes +5 as the distance behind.
    cam->prevCamMode = c.mode;
    cam->positionOffset = c.offset;
    Run(0.05f);
    EXPECT_TRUE(Near(cam->transform()->position(), {5, 2, 5})) << static_cast<int>(c.mode);
    EXPECT_TRUE(Near(cam->transform()->forward(), {1, 0, 0})) << static_cast<int>(c.mode);
  }
  // The chase turns by the rotation offset too.
  cam->prevCamMode = CamMode::Chase;
  cam->positionOffset = {0, 0, -5};
  // The car's 90 degrees and the offset's 90 add up to a heading of 180, so local -5 on z becomes
  // world +5: z = 5 + 5 = 10.
  cam->rotationOffset = {0, 90, 0};
  Run(0.05f);
  EXPECT_TRUE(Near(cam->transform()->position(), {10, 0, 10}));
  EXPECT_TRUE(Near(cam->transform()->forward(), {0, 0, -1}));
}

// The free camera starts where the chase camera sits, with the demo scene's offset too.
TEST_F(CarCameraTest, FreeCameraStartsBehindTheCarWhereTheChaseCameraSits) {
  car->transform()->SetPosition({10, 0, 5});
  car->transform()->SetEulerAngles({0, 90, 0});
  cam->positionOffset = {0, 1.6f, -5};
  cam->rotationOffset = glm::vec3(0.0f);
  Run(0.05f);
  const glm::vec3 chase = cam->transform()->position();
  EXPECT_TRUE(Near(chase, {5, 1.6f, 5}));
  Tap("g");
  Run(0.05f);
  ASSERT_TRUE(cam->freeMode);
  EXPECT_TRUE(Near(cam->transform()->position(), chase));
}

TEST_F(CarCameraTest, FreeCameraTogglesOnceAndMovesByTheKeys) {
  Frame();
  Tap("g");
  Run(0.05f);
  EXPECT_TRUE(cam->freeMode);
  Tap("numpad5");
  Run(0.05f);
  EXPECT_FALSE(cam->freeMode);
  Tap("g");
  Run(0.05f);
  ASSERT_TRUE(cam->freeMode);

  // With leftCtrl held, numpad6 shifts the camera and leaves its rotation at zero. Half a second
  // gives about 0.5 of shift and -5 degrees of view, and the tolerances allow for a few frames
  // more or less.
  Key("leftCtrl", true);
  Key("numpad6", true);
  Key("numpadPlus", true);
  Run(0.5f);
  Key("leftCtrl", false);
  Key("numpad6", false);
  Key("numpadPlus", false);
  // The releases need a frame of their own, or the keys would still count as held.
  Frame();
  EXPECT_NEAR(cam->keypadOffset.x, 0.5f, 0.05f);
  EXPECT_EQ(cam->keypadRotation, glm::vec3(0.0f));
  EXPECT_NEAR(cam->keypadFov, -5.0f, 0.5f);
  EXPECT_NEAR(view->fieldOfView, 60.0f + cam->keypadFov, 1e-4f);
  EXPECT_TRUE(Near(cam->transform()->position(), {cam->keypadOffset.x, 2, -5}));

  // Leaving free mode gives the stored field of view back; V switches to the spectator.
  Tap("g");
  Run(0.05f);
  EXPECT_FALSE(cam->freeMode);
  EXPECT_FLOAT_EQ(view->fieldOfView, 60.0f);
  Tap("v");
  EXPECT_TRUE(cam->trackMode);
}

TEST_F(CarCameraTest, PointVisibleOnlyInsideTheView) {
  cam->SetEnabled(false);
  // The sideways and vertical points lie 10 ahead but 100 off the axis, about 84 degrees, so being
  // in front is not enough to be visible.
  struct Case {
    glm::vec3 point;
    bool visible;
  } cases[] = {{{0, 0, 10}, true},     {{0, 0, -10}, false},  {{100, 0, 10}, false},
               {{-100, 0, 10}, false}, {{0, 100, 10}, false}, {{0, -100, 10}, false}};
  for (const Case& c : cases)
    EXPECT_EQ(cam->PointVisible(c.point), c.visible) << c.point.x << " " << c.point.y << " " << c.point.z;
}

TEST_F(CarCameraTest, ControlAiVehicleAndResetFov) {
  cam->SetControlAiVehicle(true);
  EXPECT_TRUE(cam->ControlAiVehicle());
  AddSpot({0, 0, 0});
  car->transform()->SetPosition({0, 0, 35});
  cam->trackMode = true;
  Run(1.0f);
  EXPECT_LT(cam->fov, 60.0f);
  cam->ResetFov();
  EXPECT_FLOAT_EQ(cam->fov, 60.0f);
}

TEST_F(CarCameraTest, DampedChaseTurnsTheShortWayRound) {
  Frame();
  const float dt = Time::deltaTime();
  cam->positionOffset = {0, 0, -5};
  cam->rotationOffset = glm::vec3(0.0f);
  // From 10 to 350 degrees the short way is -20, not +340. One call covers 2 * dt of it, so at
  // 1/60 s the yaw becomes about 9.33.
  cam->rotationAngles = {0, 10, 0};
  car->transform()->SetEulerAngles({0, 350, 0});
  cam->ChaseCam();
  EXPECT_NEAR(cam->rotationAngles.y, 10.0f - 20.0f * 2.0f * dt, 1e-3f);
  const glm::quat r = Transform::Euler(cam->rotationAngles);
  EXPECT_TRUE(Near(cam->transform()->position(), r * glm::vec3(0, 0, -5)));
}

TEST_F(CarCameraTest, LookAtChaseComesInFrontOfWallsOnHigherLayers) {
  car->SetLayer(6);
  // Without the spring, a single call puts the camera at its final place.
  cam->spring.enabled = false;
  cam->collisionDetection = true;
  cam->lookPoint = {0, 2, 0};
  cam->positionOffset = {0, 2, 5};
  // The wall's near face is at -3.5 + 0.5 = -3.0 and the camera stops 0.2 in front of it, at -2.8.
  // A wall on layer 0, below the car's layer 6, is ignored.
  struct Case {
    int wallLayer;  // -1: no wall
    float z;
  } cases[] = {{-1, -5.0f}, {8, -2.8f}, {0, -5.0f}};
  for (const Case& c : cases) {
    GameObject* wall = nullptr;
    if (c.wallLayer >= 0) {
      wall = GameObject::Create("Wall");
      wall->SetLayer(c.wallLayer);
      wall->AddComponent<BoxCollider>()->SetSize({20, 20, 1});
      wall->transform()->SetPosition({0, 0, -3.5f});
      Frame();
    }
    // Set after the wall's frame, because stepping the engine also updates the enabled camera and
    // would change the starting pose.
    cam->transform()->SetPosition({0, 2, -10});
    cam->transform()->LookAt({0, 2, 0});
    cam->ChaseCam2();
    EXPECT_TRUE(Near(cam->transform()->position(), {0, 2, c.z})) << c.wallLayer;
    EXPECT_TRUE(Near(cam->transform()->forward(), {0, 0, 1})) << c.wallLayer;
    if (wall) {
      Destroy(wall);
      Frame();
    }
  }
}
