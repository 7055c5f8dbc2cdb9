/*
 * Checks that a camera master takes hold of the player's car and drives an orbiting virtual camera
 * from the car's speed, gear and nitrous flags. The fixture builds the controls, the gameplay
 * object, the camera rig and then the car, and runs one frame. A test calls SetUpCamera first,
 * writes flags or read-outs straight into the components, steps the engine and reads the outcome
 * from the virtual camera, its orbit and its noise. A flag takes effect when a frame runs, so a
 * step comes between a write and its check.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/camera/MultiChannelNoise.h"
#include "engine/camera/OrbitalFollow.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/cars/camera/Camera_Master.h"
#include "game/cars/camera/Car_CamsProfile.h"
#include "game/cars/markers/Markers.h"
#include "game/cars/physics/Car.h"
#include "game/cars/physics/CarController.h"
#include "game/shell/controls/General_Controllers_Master.h"
#include "game/world/start/Gameplay_Master.h"
#include "support/EngineFixture.h"

using namespace velmora;

namespace {

class FollowCamera : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    controls = GameObject::Create("Controls")->AddComponent<General_Controllers_Master>();
    driver = GameObject::Create("Gameplay")->AddComponent<Gameplay_Master>();
    master = GameObject::Create("Cameras")->AddComponent<Camera_Master>();
    GameObject* rig = GameObject::Create("GameplayCamera");
    rig->transform()->SetParent(master->transform(), false);
    vcam = rig->AddComponent<VirtualCamera>();
    vcam->SetEnabled(false);
    orbit = rig->AddComponent<OrbitalFollow>();
    noise = rig->AddComponent<MultiChannelNoise>();
    // The car's read-outs are set by hand: its simulation and input hub stay off.
    player = GameObject::Create("Car");
    simulation = player->AddComponent<Car>();
    simulation->SetEnabled(false);
    hub = player->AddComponent<CarController>();
    hub->SetEnabled(false);
    cams = player->AddComponent<Car_CamsProfile>();
    mount = GameObject::Create("HoodMount");
    mount->transform()->SetParent(player->transform(), false);
    // The first two entries orbit the car; the third names the hood mount and has false in its
    // last field, which the tests see as FreezeCam. The first distance is negative on purpose: -5
    // must come out as an orbit radius of 5.
    cams->CamsRefsObjs = {{nullptr, {0.0f, 1.6f, -5.0f}, true}, {nullptr, {0.0f, 2.4f, 7.5f}, true},
                          {mount, {0.0f, 0.0f, 0.0f}, false}};
    driver->Player = player;
    engine->Step(1.0f / 60.0f);
  }
  void SetUpCamera() {
    master->Setup = true;
    // The virtual camera comes on 1 s after set-up, so a run of less than that would leave it
    // disabled for the tests.
    Run(1.1f);
  }
  General_Controllers_Master* controls = nullptr;
  Gameplay_Master* driver = nullptr;
  Camera_Master* master = nullptr;
  VirtualCamera* vcam = nullptr;
  OrbitalFollow* orbit = nullptr;
  MultiChannelNoise* noise = nullptr;
  GameObject* player = nullptr;
  GameObject* mount = nullptr;
  Car* simulation = nullptr;
  CarController* hub = nullptr;
  Car_CamsProfile* cams = nullptr;
};

}  // namespace

TEST_F(FollowCamera, SetsUpOnTheCarAndEasesToItsFirstPosition) {
  SetUpCamera();
  EXPECT_FALSE(master->Setup);
  EXPECT_TRUE(vcam->enabled()) << "on 1 s after set-up";
  EXPECT_EQ(vcam->follow.get(), player);
  EXPECT_EQ(vcam->lookAt.get(), player);
  EXPECT_EQ(orbit->recenteringTarget.get(), player);
  EXPECT_NE(player->GetComponentInChildren<PlayerCam_Ref>(), nullptr);
  EXPECT_FLOAT_EQ(master->Car_CameraPosition.z, 5.0f) << "the sign of the distance is ignored";
  // The move to the position is eased, so the radius is compared after two more seconds and within
  // a tolerance.
  Run(2.0f);
  EXPECT_FALSE(master->isCameraTransition);
  EXPECT_NEAR(orbit->bottomOrbit.radius, 5.0f, 0.02f);
  EXPECT_FLOAT_EQ(orbit->bottomOrbit.height, 1.6f);
  EXPECT_FLOAT_EQ(master->cameraMaxNitroDistance, 5.25f);
}

TEST_F(FollowCamera, TheCameraButtonCyclesTheCarsPositions) {
  SetUpCamera();
  std::vector<int> seen;
  for (int press = 0; press < 4; ++press) {
    controls->_ChangeCamera = true;
    engine->Step(1.0f / 60.0f);
    seen.push_back(master->CamIndx);
    EXPECT_EQ(cams->CamIndx, master->CamIndx);
  }
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 0, 1}));
  // The loop ended on index 1, so this fifth press reaches index 2, the entry that names the
  // mount.
  controls->_ChangeCamera = true;
  engine->Step(1.0f / 60.0f);
  EXPECT_TRUE(master->FreezeCam) << "the hood mount is a fixed position";
  EXPECT_EQ(vcam->transform()->parent(), mount->transform());
  EXPECT_FLOAT_EQ(master->cameraGainMultiplier, 0.0f);

  // The list shrinks while index 2 is current, so the press has to come back to 0 instead of
  // reading past the end. The parent returning to the master shows that the position was applied
  // again.
  cams->CamsRefsObjs.resize(1);
  controls->_ChangeCamera = true;
  engine->Step(1.0f / 60.0f);
  EXPECT_EQ(master->CamIndx, 0) << "one position stays 0 and is applied again";
  EXPECT_EQ(vcam->transform()->parent(), master->transform());
}

TEST_F(FollowCamera, ShakeGrowsWithSpeedAndStopsWhenPaused) {
  SetUpCamera();
  struct Case {
    int speed;
    float multiplier, frequency, amplitude;
  };
  // Shake is proportional to speed up to a cap: 100 gives 1.5 and 0.06, 200 gives twice that, and
  // 260 gives no more than 200. A multiplier of 0, as the hood mount sets it, silences both gains.
  for (Case c : {Case{100, 1, 1.5f, 0.06f}, Case{200, 1, 3.0f, 0.12f}, Case{260, 1, 3.0f, 0.12f},
                 Case{100, 0, 0.0f, 0.0f}}) {
    hub->Speed = c.speed;
    master->cameraGainMultiplier = c.multiplier;
    engine->Step(1.0f / 60.0f);
    EXPECT_NEAR(noise->frequencyGain, c.frequency, 1e-5f) << c.speed;
    EXPECT_NEAR(noise->amplitudeGain, c.amplitude, 1e-5f) << c.speed;
  }
}

TEST_F(FollowCamera, NitrousWidensTheViewExceptOnAFixedMount) {
  SetUpCamera();
  Run(2.0f);
  simulation->Speed = 120.0f;
  master->isCameraEffect_OnNitroActive = true;
  Run(2.0f);
  EXPECT_GE(vcam->lens.fieldOfView, 80.0f);
  EXPECT_NEAR(orbit->bottomOrbit.radius, master->cameraMaxNitroDistance, 1e-3f);
  master->isCameraEffect_OnNitroActive = false;
  float widened = vcam->lens.fieldOfView;
  master->isCameraEffect_OnNitroOff = true;
  // Half a second has to land part way, below the widened view but still above 60; the 3 s run
  // after it completes the return.
  Run(0.5f);
  EXPECT_LT(vcam->lens.fieldOfView, widened);
  EXPECT_GT(vcam->lens.fieldOfView, 60.0f) << "it narrows at half the rate it widened";
  Run(3.0f);
  EXPECT_FLOAT_EQ(vcam->lens.fieldOfView, 60.0f);
  EXPECT_NEAR(orbit->bottomOrbit.radius, 5.0f, 1e-3f);

  // Writing index 1 by hand makes a single press land on the hood mount at index 2.
  master->CamIndx = 1;
  controls->_ChangeCamera = true;
  engine->Step(1.0f / 60.0f);
  ASSERT_TRUE(master->FreezeCam);
  master->isCameraEffect_OnNitroActive = true;
  Run(1.0f);
  EXPECT_FLOAT_EQ(vcam->lens.fieldOfView, 60.0f);
}

TEST_F(FollowCamera, ReversingSwingsToTheFrontAndAResetPutsItBehind) {
  SetUpCamera();
  simulation->Speed = 20.0f;
  hub->Gear = -1;
  master->isCameraEffect_OnNitroOff = true;
  Run(1.0f);
  EXPECT_NEAR(orbit->horizontalAxis.value, -180.0f, 1.0f);
  // The car stops reading as reversing before the reset is asked for, so the swing to the front
  // does not compete with it.
  hub->Gear = 1;
  simulation->Speed = 0.0f;
  master->Trigger_CameraResetAngle = true;
  // One frame is enough: the angle jumps from about -180 to 0 and is not eased.
  engine->Step(1.0f / 60.0f);
  EXPECT_FLOAT_EQ(orbit->horizontalAxis.value, 0.0f);
  EXPECT_TRUE(hub->_ResetGearbox);
  EXPECT_FALSE(master->CameraResetAngle);
}

// The minimap camera turns with the car's exact heading, as the minimap's edge icons do, so the
// picture and the icons agree in the middle of a turn.
TEST_F(FollowCamera, TheMinimapCameraTakesTheCarsHeadingAtOnce) {
  master->MinimapCamera = GameObject::Create("MinimapCamera")->AddComponent<Camera>();
  SetUpCamera();
  // Each heading gets a single frame, so a camera that eased towards it would still be behind at
  // the jumps to 90 and -135.
  for (float heading : {0.0f, 90.0f, -135.0f}) {
    player->transform()->SetRotation(Transform::Euler(glm::vec3(0.0f, heading, 0.0f)));
    engine->Step(1.0f / 60.0f);
    const glm::quat expected = Transform::Euler(glm::vec3(90.0f, heading, 0.0f));
    // A quaternion and its negative are the same rotation, hence the absolute value. A dot product
    // of 0.9999 allows an error of about 1.6 degrees.
    EXPECT_GT(std::fabs(glm::dot(master->MinimapCamera->transform()->rotation(), expected)), 0.9999f) << heading;
  }
}
