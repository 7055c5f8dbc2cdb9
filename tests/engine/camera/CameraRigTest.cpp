#include <gtest/gtest.h>

#include <cmath>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/MultiChannelNoise.h"
#include "engine/camera/OrbitalFollow.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "support/EngineFixture.h"

using namespace velmora;

namespace {

void ExpectNear(glm::vec3 a, glm::vec3 b, float tolerance = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

// Moves its object in the late update, as a car's visuals would before the camera follows.
class LateMover : public Component {
 public:
  glm::vec3 step{0.0f};
  void LateUpdate() override { transform()->SetPosition(transform()->position() + step); }
};

class CameraRigTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    target = GameObject::Create("Car");
    GameObject* rig = GameObject::Create("FollowCamera");
    vcam = rig->AddComponent<VirtualCamera>();
    orbit = rig->AddComponent<OrbitalFollow>();
    orbit->verticalAxis = 0.0f;
    orbit->bottomOrbit = {2.0f, 5.0f};
    vcam->follow = target;
    vcam->lookAt = target;
    GameObject* eye = GameObject::Create("MainCamera");
    camera = eye->AddComponent<Camera>();
    brain = eye->AddComponent<CameraBrain>();
  }
  void Frame() { engine->Step(1.0f / 60); }

  GameObject* target = nullptr;
  VirtualCamera* vcam = nullptr;
  OrbitalFollow* orbit = nullptr;
  Camera* camera = nullptr;
  CameraBrain* brain = nullptr;
};

TEST_F(CameraRigTest, OrbitPlacesTheCameraBehindAndAroundItsTarget) {
  target->transform()->SetPosition(glm::vec3(10, 0, 20));
  Frame();
  ExpectNear(camera->transform()->position(), {10, 2, 15});
  ExpectNear(camera->transform()->forward(), glm::normalize(glm::vec3(0, -2, 5)));
  // The horizontal axis turns the camera around the target; the target's heading carries it.
  orbit->horizontalAxis.value = 90.0f;
  Frame();
  ExpectNear(camera->transform()->position(), {5, 2, 20});
  orbit->horizontalAxis.value = 0.0f;
  target->transform()->SetEulerAngles(glm::vec3(0, 90, 0));
  Frame();
  ExpectNear(camera->transform()->position(), {5, 2, 20});
  // A target offset raises the pivot and the aim point alike.
  orbit->targetOffset = glm::vec3(0, 1, 0);
  Frame();
  ExpectNear(camera->transform()->position(), {5, 3, 20});
  ExpectNear(camera->transform()->forward(), glm::normalize(glm::vec3(5, -2, 0)));
  // The vertical axis blends bottom, middle and top orbits.
  orbit->targetOffset = glm::vec3(0.0f);
  orbit->middleOrbit = {4.0f, 3.0f};
  orbit->verticalAxis = 0.25f;
  Frame();
  ExpectNear(camera->transform()->position(), {6, 3, 20});
}

TEST_F(CameraRigTest, AxisWrapsOrClampsToItsRange) {
  for (auto [value, wrap, expected] : {std::tuple{190.0f, true, -170.0f}, {-540.0f, true, -180.0f},
                                       {190.0f, false, 180.0f}, {-200.0f, false, -180.0f}}) {
    orbit->horizontalAxis.value = value;
    orbit->horizontalAxis.wrap = wrap;
    Frame();
    EXPECT_NEAR(orbit->horizontalAxis.value, expected, 1e-3f) << value;
  }
}

// The heading follows the target's turn with the yaw damping: 99 % of it after that time.
TEST_F(CameraRigTest, YawDampingLagsTheTargetsTurn) {
  orbit->yawDamping = 1.0f;
  Frame();
  target->transform()->SetEulerAngles(glm::vec3(0, 90, 0));
  Frame();
  EXPECT_GT(orbit->heading(), 0.0f);
  EXPECT_LT(orbit->heading(), 10.0f);
  Run(1.0f);
  EXPECT_NEAR(orbit->heading(), 90.0f, 1.0f);
  orbit->yawDamping = 0.0f;
  target->transform()->SetEulerAngles(glm::vec3(0, -135, 0));
  Frame();
  EXPECT_NEAR(orbit->heading(), -135.0f, 1e-3f);  // turned the short way round
}

TEST_F(CameraRigTest, RecentringWaitsThenTurnsBehindItsTarget) {
  orbit->horizontalAxis.recentering = {true, 1.0f, 0.5f};
  orbit->horizontalAxis.value = 60.0f;
  Run(0.9f);
  EXPECT_NEAR(orbit->horizontalAxis.value, 60.0f, 1e-3f);
  Run(0.7f);
  EXPECT_NEAR(orbit->horizontalAxis.value, 0.0f, 1.0f);
  // Behind another object: the axis settles where the orbit sits behind that object's heading.
  GameObject* other = GameObject::Create("Other");
  other->transform()->SetEulerAngles(glm::vec3(0, 30, 0));
  orbit->recenteringTarget = other;
  Run(2.0f);
  EXPECT_NEAR(orbit->horizontalAxis.value, 30.0f, 1.0f);
}

TEST_F(CameraRigTest, NoiseShakesTheRenderCameraByItsGains) {
  target->transform()->SetPosition(glm::vec3(0, 0, 10));
  auto* noise = vcam->gameObject()->AddComponent<MultiChannelNoise>();
  noise->positionY = {{2.0f, 0.5f}};
  noise->amplitudeGain = 0.0f;
  Frame();
  const glm::vec3 still = camera->transform()->position();
  ExpectNear(still, {0, 2, 5});
  float largest = 0.0f;
  noise->amplitudeGain = 1.0f;
  for (int i = 0; i < 60; ++i) {
    Frame();
    largest = std::max(largest, glm::length(camera->transform()->position() - still));
    EXPECT_LE(glm::length(camera->transform()->position() - still), 0.5f + 1e-3f);
  }
  EXPECT_GT(largest, 0.1f);
  // The shake never builds up in the virtual camera's own transform.
  ExpectNear(vcam->transform()->position(), still);
  // A frequency gain of 0 holds the shake where it is.
  noise->frequencyGain = 0.0f;
  Frame();
  const glm::vec3 held = camera->transform()->position();
  Run(0.5f);
  ExpectNear(camera->transform()->position(), held);
}

TEST_F(CameraRigTest, LiveCameraByPriorityGivesItsLens) {
  vcam->lens.fieldOfView = 55.0f;
  GameObject* fixed = GameObject::Create("Fixed");
  fixed->transform()->SetPosition(glm::vec3(1, 2, 3));
  auto* other = fixed->AddComponent<VirtualCamera>();
  other->lens.fieldOfView = 80.0f;
  Frame();
  EXPECT_EQ(brain->liveCamera(), other);  // equal priority: the last enabled
  EXPECT_EQ(camera->fieldOfView, 80.0f);
  ExpectNear(camera->transform()->position(), {1, 2, 3});
  vcam->priority = 1;
  Frame();
  EXPECT_EQ(brain->liveCamera(), vcam);
  EXPECT_EQ(camera->fieldOfView, 55.0f);
  vcam->SetEnabled(false);
  Frame();
  EXPECT_EQ(brain->liveCamera(), other);
}

// The live camera as cameras come and go: a new one of equal priority takes over, a destroyed
// or hidden one hands back to the last enabled of the highest priority left.
TEST_F(CameraRigTest, LiveCameraFollowsCamerasAddedAndRemoved) {
  auto add = [](const char* name, int priority) {
    auto* v = GameObject::Create(name)->AddComponent<VirtualCamera>();
    v->priority = priority;
    return v;
  };
  Frame();
  EXPECT_EQ(brain->liveCamera(), vcam);
  VirtualCamera* high = add("High", 2);
  VirtualCamera* low = add("Low", 0);
  Frame();
  EXPECT_EQ(brain->liveCamera(), high);
  Destroy(high->gameObject());
  Frame();
  EXPECT_EQ(brain->liveCamera(), low) << "equal priority: the last enabled";
  VirtualCamera* later = add("Later", 0);
  later->gameObject()->SetActive(false);
  Frame();
  EXPECT_EQ(brain->liveCamera(), low) << "a hidden camera is not live";
  later->gameObject()->SetActive(true);
  Frame();
  EXPECT_EQ(brain->liveCamera(), later);
  low->SetEnabled(false);
  low->SetEnabled(true);
  Frame();
  EXPECT_EQ(brain->liveCamera(), low) << "enabled again: the last enabled";
}

// The render camera follows what the late updates moved, in the same frame.
TEST_F(CameraRigTest, FollowsLateMovesInTheSameFrame) {
  auto* mover = target->AddComponent<LateMover>();
  mover->step = glm::vec3(0, 0, 1);
  Frame();
  ExpectNear(camera->transform()->position(), {0, 2, -4});
  Frame();
  ExpectNear(camera->transform()->position(), {0, 2, -3});
  // Without a follow target the camera stays where its parent puts it.
  vcam->follow = nullptr;
  vcam->lookAt = nullptr;
  vcam->transform()->SetParent(target->transform(), false);
  vcam->transform()->SetLocalPosition(glm::vec3(0, 1, 0));
  Frame();
  ExpectNear(camera->transform()->position(), target->transform()->position() + glm::vec3(0, 1, 0));
}

}  // namespace
