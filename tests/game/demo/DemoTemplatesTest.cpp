/*
 * Instantiates the demo's camera and replay templates and checks that their components, camera
 * spots and buttons are wired together. The camera test measures each spot against the circuit's
 * shape, while the replay test clicks the real panel buttons and reads the effect on ReplayManager
 * and the global time scale. Both step the engine one frame after instantiating and before using
 * what the template set up.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/core/Documents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/ColorGrading.h"
#include "engine/render/DepthOfField.h"
#include "engine/render/MotionBlur.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "game/demo/CarCamera.h"
#include "game/demo/ReplayManager.h"
#include "support/EngineFixture.h"

using namespace velmora;

using DemoTemplates = EngineFixture;

TEST_F(DemoTemplates, CameraCarriesItsEffectsAndSpotsAroundTheCircuit) {
  GameObject* o = Instantiate(Resources::Load("Demo/Camera"));
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(o->name, "DemoCamera");
  EXPECT_EQ(o->tag, "MainCamera");
  auto* cam = o->GetComponent<CarCamera>();
  ASSERT_NE(cam, nullptr);
  EXPECT_EQ(CarCamera::instance.get(), cam);
  EXPECT_TRUE(o->GetComponent<Camera>() && o->GetComponent<AudioListener>() && o->GetComponent<ColorGrading>() &&
              o->GetComponent<MotionBlur>());
  ASSERT_TRUE(o->GetComponent<DepthOfField>() && o->GetComponent<Animator>());
  // Depth of field and the animator are present but start switched off, unlike a missing
  // component, which the line above would catch.
  EXPECT_FALSE(o->GetComponent<DepthOfField>()->enabled());
  EXPECT_FALSE(o->GetComponent<Animator>()->enabled());
  engine->Step(1.0f / 60);
  ASSERT_EQ(cam->cameraPositions.size(), 12u);
  // The demo circuit: straights of 160 m along x joined by bends of 70 m radius, 12 m of road.
  // Every spot stands beside the road, outside its edge.
  for (auto& s : cam->cameraPositions) {
    const glm::vec3 p = s->transform()->position();
    const float ax = std::abs(p.x);
    // Distance outside the centre line: |z| beside a straight, or the distance from the bend's
    // centre at x = 80, less the radius of 70. Taking absolute values folds all four quarters into
    // one. A spot at (100, 4, 80) gives hypot(20, 80) - 70 = 12.5, which lies between the limits
    // of 11 and 31.
    const float outward = (ax <= 80.0f ? std::abs(p.z) : std::hypot(ax - 80.0f, p.z)) - 70.0f;
    EXPECT_GT(outward, 6.0f + 5.0f) << s->name;
    EXPECT_LT(outward, 6.0f + 25.0f) << s->name;
    EXPECT_NEAR(p.y, 4.0f, 1e-3f) << s->name;
  }
}

TEST_F(DemoTemplates, ReplayPanelButtonsReachTheReplay) {
  GameObject* o = Instantiate(Resources::Load("Demo/Replay"));
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(o->name, "DemoReplay");
  auto* replay = o->GetComponent<ReplayManager>();
  ASSERT_NE(replay, nullptr);
  EXPECT_TRUE(replay->keyboardInput);
  engine->Step(1.0f / 60);
  auto click = [&](const std::string& name) {
    Transform* t = o->transform()->Find("ReplayPanel/" + name);
    ASSERT_NE(t, nullptr) << name;
    auto* b = t->gameObject()->GetComponent<Button>();
    ASSERT_NE(b, nullptr) << name;
    EXPECT_TRUE(b->Click()) << name;
  };
  click("PlayPauseButton");
  EXPECT_EQ(replay->PlaybackSpeed, 0);
  EXPECT_EQ(Time::timeScale(), 0.0f);
  click("PlayPauseButton");
  EXPECT_EQ(Time::timeScale(), 1.0f);
  // From normal speed 1, two clicks give 3; one click on the slower button then gives 2.
  click("FasterButton");
  click("FasterButton");
  EXPECT_EQ(replay->PlaybackSpeed, 3);
  click("SlowerButton");
  EXPECT_EQ(replay->PlaybackSpeed, 2);
  click("NormalSpeedButton");
  EXPECT_EQ(replay->PlaybackSpeed, 1);
  // A frame other than 0, so that the restart has something to reset.
  replay->CurrentFrame = 7;
  click("RestartButton");
  EXPECT_EQ(replay->CurrentFrame, 0);
  // Both flags are set to the opposite of what the exit button must leave behind.
  replay->SetReplayActive(true);
  replay->replayHasEnded = false;
  click("ExitButton");
  EXPECT_TRUE(replay->replayHasEnded);
  EXPECT_FALSE(replay->ReplayActive());
}
