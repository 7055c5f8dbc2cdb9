/*
 * Records a driven car step by step, plays the record back and compares the car with it. SetUp
 * spawns one car and gives it a camera, a depth of field and a ReplayManager. RecordDrive fills
 * poses under the recorded step count, and PlayAndCompare looks them up by the CurrentFrame being
 * played, so a recording has to come before a comparison. Other tests call Record or Playback
 * directly to control the exact number of steps. Playback also changes the global time scale, the
 * input hub and the body's kinematic state, and the tests check that quitting gives these back.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include <functional>
#include <map>

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/input/Keyboard.h"
#include "engine/platform/InputEvents.h"
#include "engine/render/Camera.h"
#include "engine/render/DepthOfField.h"
#include "game/demo/CarCamera.h"
#include "game/demo/ReplayManager.h"
#include "game/cars/sound/SoundController.h"
#include "support/CarOnFlatGroundFixture.h"

using namespace velmora;

namespace {

// Counts the physics steps.
class StepCounter : public Component {
 public:
  void FixedUpdate() override { ++steps; }
  int steps = 0;
};

class ReplayManagerTest : public CarOnFlatGroundFixture {
 protected:
  void SetUp() override {
    CarOnFlatGroundFixture::SetUp();
    // The event queue is reached through static calls, so it is emptied before a test depends on
    // it.
    InputEvents::Clear();
    Spawn();
    GameObject* c = GameObject::Create("DemoCamera");
    c->AddComponent<Camera>();
    cam = c->AddComponent<CarCamera>();
    dof = c->AddComponent<DepthOfField>();
    // Starts switched off, so that the key test can see the replay turn it on and off again.
    dof->SetEnabled(false);
    cam->target = car->gameObject();
    replay = GameObject::Create("DemoReplay")->AddComponent<ReplayManager>();
    // One frame lets the new components start before a test calls them.
    Frame();
  }
  void TearDown() override {
    // The time scale is global and a test may end with it changed, as the first one does after
    // setting 2; the next test would inherit it.
    Time::SetTimeScale(1.0f);
    CarOnFlatGroundFixture::TearDown();
  }
  void Frame() { engine->Step(1.0f / 60); }
  void Tap(const std::string& key) {
    // Press and release are both queued before the one frame runs, so the key has to register even
    // when it goes down and up within a frame.
    for (bool down : {true, false}) {
      InputEvent e;
      e.type = down ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
      e.scancode = Keyboard::ScancodeOf(key);
      InputEvents::Push(e);
    }
    Frame();
  }
  // Drives a curve while recording; keeps the pose the car has at the end of each frame under
  // the number of steps recorded so far (the next step records that pose).
  void RecordDrive(float seconds) {
    replay->InitializeReplay();
    ASSERT_EQ(replay->replayState, ReplayState::Recording);
    Drive(1.0f, 0.0f, 0.3f);
    for (float t = 0; t < seconds; t += 1.0f / 60) {
      Frame();
      // A frame without a physics step leaves the count unchanged, so its pose overwrites the
      // entry under the same key.
      poses[replay->GetTotalFrames()] = car->transform()->position();
    }
    // Above 10 km/h the car covers at least 4.6 cm in a sixtieth of a second, far more than the 1
    // mm tolerance, so the pose of a wrong step stands out.
    ASSERT_GT(car->Speed, 10.0f);
  }
  // Plays for the given time; every frame that ends on a recorded step shows its pose.
  int PlayAndCompare(float seconds) {
    int compared = 0;
    for (float t = 0; t < seconds; t += 1.0f / 60) {
      Frame();
      auto it = poses.find(replay->CurrentFrame);
      // Frames that end on a step without a stored pose are skipped. The count is returned so that
      // callers can demand enough real comparisons; with none, the loop would pass without
      // checking anything.
      if (replay->CurrentFrame < 1 || it == poses.end()) continue;
      EXPECT_TRUE(glm::all(glm::epsilonEqual(car->transform()->position(), it->second, 1e-3f)))
          << "step " << replay->CurrentFrame;
      ++compared;
    }
    return compared;
  }
  // Reads the first racer's record. The index is not checked here: frame must lie between 0 and
  // GetTotalFrames() - 1. The reference points into the record, so take a copy if recording may go
  // on.
  const ReplayManager::VehicleState& State(int frame) const {
    return replay->racers[0].vehicleState[static_cast<size_t>(frame)];
  }

  CarCamera* cam = nullptr;
  DepthOfField* dof = nullptr;
  ReplayManager* replay = nullptr;
  std::map<int, glm::vec3> poses;
};

// The tolerance applies to each axis separately, so two points may lie up to about 1.7 times eps
// apart and still count as near.
bool Near(const glm::vec3& a, const glm::vec3& b, float eps = 1e-3f) {
  return glm::all(glm::epsilonEqual(a, b, eps));
}

}  // namespace

TEST_F(ReplayManagerTest, ARecordedDrivePlaysBackItsPositions) {
  RecordDrive(3.0f);
  EXPECT_TRUE(log->Contains("ReplayManager ---> Received 1 racers!"));
  ASSERT_EQ(replay->racers.size(), 1u);
  const int total = replay->GetTotalFrames();
  EXPECT_GT(total, 140);
  // There is one environment state per recorded car state, so one frame number fits both lists.
  EXPECT_EQ(static_cast<int>(replay->environment.envState.size()), total);

  replay->StartReplay();
  EXPECT_EQ(replay->replayState, ReplayState::Playing);
  EXPECT_EQ(replay->TotalFrames, total);
  EXPECT_GT(PlayAndCompare(1.0f), 30);
  EXPECT_TRUE(body->isKinematic);
  EXPECT_TRUE(hub->disableInput);
  // Despite its name the value is a fraction from 0 to 1: frame 30 of 150 gives 0.2.
  EXPECT_NEAR(replay->ReplayPercent, static_cast<float>(replay->CurrentFrame) / total, 1e-6f);
  // The read-outs follow the record.
  const ReplayManager::VehicleState& s = State(replay->CurrentFrame);
  EXPECT_EQ(car->gear, s.gear);
  EXPECT_TRUE(Near(body->velocity(), s.velocity, 0.05f));
  // The record holds metres per second and the read-out kilometres per hour: 10 m/s reads as 36.
  EXPECT_NEAR(car->Speed, glm::length(s.velocity) * 3.6f, 2.0f) << "the speed read-out follows the record";
  EXPECT_GT(s.power, 1.0f) << "recorded at full throttle";
  EXPECT_FLOAT_EQ(car->Power(), s.power) << "the telemetry's power follows the record";
  EXPECT_FLOAT_EQ(car->Torque(), s.torque);

  // SetPlaybackSpeed acts through the time scale. SpeedUp and SlowDown, tested further down,
  // change PlaybackSpeed and leave the scale at 1.
  replay->SetPlaybackSpeed(2);
  EXPECT_FLOAT_EQ(Time::timeScale(), 2.0f);
  // Two seconds at scale 2 cover about four seconds of the record. With one of its three seconds
  // already played, this stretch runs over the end, so poses after the restart are compared as
  // well.
  EXPECT_GT(PlayAndCompare(2.0f), 30);
  // Past the end it starts over.
  Run(3.0f);
  EXPECT_LT(replay->CurrentFrame, total);
  EXPECT_EQ(replay->replayState, ReplayState::Playing);
}

TEST_F(ReplayManagerTest, OneRecordedStepNeverPlaysAndResetsEveryStep) {
  replay->GetRacersAndStartRecording({car});
  // Called by hand with no frame in between, so that exactly one step is recorded.
  replay->Record();
  replay->StopRecording();
  ASSERT_EQ(replay->TotalFrames, 1);
  replay->StartReplay();
  EXPECT_EQ(replay->replayState, ReplayState::Playing);
  // Full throttle makes the resets visible, since a car left to itself would gather speed during
  // this second.
  Drive(1.0f, 0.0f);
  Run(1.0f);
  EXPECT_EQ(replay->CurrentFrame, 0);
  EXPECT_FALSE(body->isKinematic);
  // Every step's reset takes the speed the last step gave.
  EXPECT_LT(glm::length(body->velocity()), 0.5f);
}

TEST_F(ReplayManagerTest, SpeedTwoAdvancesTwoStepsAndSetsPosesDirectly) {
  RecordDrive(2.0f);
  replay->StartReplay();
  Run(0.2f);
  replay->AdjustPlaybackSpeed(2);
  auto* counter = GameObject::Create("Counter")->AddComponent<StepCounter>();
  // Read right after the counter is added, with no step in between, so both count the same steps.
  int from = replay->CurrentFrame;
  Frame();
  Run(0.3f);
  ASSERT_GT(counter->steps, 5);
  // For example, 15 counted steps move the playback 30 frames on.
  EXPECT_EQ(replay->CurrentFrame, from + 2 * counter->steps);

  // Outside a step: at speed 2 the pose is there at once; at speed 1 the body moves there in
  // the next step.
  from = replay->CurrentFrame;
  replay->Playback();
  EXPECT_EQ(replay->CurrentFrame, from + 2);
  EXPECT_TRUE(Near(car->transform()->position(), State(from + 2).position, 1e-5f));
  replay->AdjustPlaybackSpeed(1);
  const glm::vec3 before = car->transform()->position();
  replay->Playback();
  EXPECT_EQ(car->transform()->position(), before);
  // Playback went from from + 2 to from + 3. The recorded pose there has to differ from the
  // present one, or the unchanged position above would prove nothing.
  EXPECT_FALSE(Near(before, State(from + 3).position, 1e-3f));
}

TEST_F(ReplayManagerTest, PauseAndSpeedControls) {
  RecordDrive(1.0f);
  replay->StartReplay();
  Run(0.2f);
  replay->PauseReplay();
  EXPECT_EQ(replay->PlaybackSpeed, 0);
  EXPECT_EQ(Time::timeScale(), 0.0f);
  const int at = replay->CurrentFrame;
  Run(0.2f);
  EXPECT_EQ(replay->CurrentFrame, at);
  // The same call toggles: the first set speed and scale to 0, this one brings both back to 1.
  replay->PauseReplay();
  EXPECT_EQ(replay->PlaybackSpeed, 1);
  EXPECT_EQ(Time::timeScale(), 1.0f);

  const auto up = [this] { replay->SpeedUp(); };
  const auto down = [this] { replay->SlowDown(); };
  // ExitReplay sets the speed back to 1 here and does not end the playback; QuitReplay does that.
  const auto normal = [this] { replay->ExitReplay(); };
  // The order matters, as each row starts from the speed the last one left: 1 goes up to 2 and 3,
  // down to 2, back to 1, and a further SlowDown stays at 1.
  const std::pair<std::function<void()>, int> cases[] = {{up, 2}, {up, 3}, {down, 2}, {normal, 1}, {down, 1}};
  for (const auto& [action, speed] : cases) {
    action();
    EXPECT_EQ(replay->PlaybackSpeed, speed);
    EXPECT_EQ(Time::timeScale(), 1.0f);
  }
  replay->RestartReplay();
  EXPECT_EQ(replay->CurrentFrame, 0);
}

TEST_F(ReplayManagerTest, QuittingDrivesOnFromTheLastRecordedState) {
  RecordDrive(2.0f);
  // Copied, not referenced, because recording resumes after the quit and changes the list.
  const ReplayManager::VehicleState last = State(replay->GetTotalFrames() - 1);
  replay->StartReplay();
  Run(0.5f);
  // Quitting from scale 2 shows that the time scale is restored as well.
  replay->SetPlaybackSpeed(2);
  Run(0.1f);
  ASSERT_TRUE(body->isKinematic);
  replay->QuitReplay();
  EXPECT_EQ(replay->replayState, ReplayState::Recording);
  EXPECT_TRUE(replay->replayHasEnded);
  EXPECT_FALSE(body->isKinematic);
  EXPECT_FALSE(hub->disableInput);
  EXPECT_EQ(Time::timeScale(), 1.0f);
  EXPECT_TRUE(Near(car->transform()->position(), last.position));
  EXPECT_TRUE(Near(body->velocity(), last.velocity));
  // The body is released with the recorded speed, and the recording goes on.
  const int recorded = replay->GetTotalFrames();
  Run(0.2f);
  EXPECT_GT(glm::length(body->velocity()), 0.8f * glm::length(last.velocity));
  // More than 1 m in 0.2 s takes an average above 5 m/s, so the car must really be rolling on.
  EXPECT_GT(glm::length(car->transform()->position() - last.position), 1.0f);
  EXPECT_GT(replay->GetTotalFrames(), recorded);

  // A quit just after the loop went back to the start still hands the car back.
  replay->StartReplay();
  Run(0.2f);
  replay->RestartReplay();
  replay->QuitReplay();
  EXPECT_FALSE(body->isKinematic);
  EXPECT_FALSE(hub->disableInput);
}

TEST_F(ReplayManagerTest, KeysStartAndEndTheReplayWithTheSpectatorCamera) {
  // The other tests call the replay's methods directly; this one needs the keys to be read.
  replay->keyboardInput = true;
  Drive(1.0f, 0.0f);
  Run(1.0f);
  // Nothing in this test or in SetUp starts a recording, so it has to have begun by itself.
  ASSERT_TRUE(replay->isRecording);
  Tap("f4");
  EXPECT_TRUE(replay->ReplayActive());
  EXPECT_EQ(replay->replayState, ReplayState::Playing);
  EXPECT_TRUE(cam->trackMode);
  EXPECT_TRUE(replay->camIsSet);
  EXPECT_TRUE(dof->enabled());
  EXPECT_EQ(dof->focusTarget.get(), car->gameObject());
  Run(0.1f);
  auto* sound = car->gameObject()->GetComponentInChildren<SoundController>(true);
  ASSERT_NE(sound, nullptr);
  // An empty list would let both loops over the sources pass without a check.
  ASSERT_FALSE(sound->audioSource.empty());
  for (auto& s : sound->audioSource) {
    if (s) {
      EXPECT_EQ(s->velocityUpdateMode, AudioVelocityUpdateMode::Fixed);
    }
  }
  // The pause holds over the following frames.
  replay->PauseReplay();
  Run(0.2f);
  EXPECT_EQ(Time::timeScale(), 0.0f);

  // Pressed while the pause still holds the time scale at 0, so the key has to work without game
  // time passing, and the quit has to restore the scale.
  Tap("f4");
  EXPECT_FALSE(replay->ReplayActive());
  EXPECT_EQ(replay->replayState, ReplayState::Recording);
  EXPECT_FALSE(cam->trackMode);
  EXPECT_FALSE(dof->enabled());
  EXPECT_EQ(dof->focusTarget.get(), nullptr);
  EXPECT_EQ(Time::timeScale(), 1.0f);
  Run(0.1f);
  for (auto& s : sound->audioSource) {
    if (s) {
      EXPECT_EQ(s->velocityUpdateMode, AudioVelocityUpdateMode::Dynamic);
    }
  }
}

TEST_F(ReplayManagerTest, RecordingKeepsTheLatestStepsOnly) {
  replay->GetRacersAndStartRecording({car});
  // Three steps too many, with x numbering them from 0: steps 0, 1 and 2 drop out, so the oldest
  // left has x = 3 and the newest n - 1.
  const int n = ReplayManager::kMaxRecordedSteps + 3;
  for (int i = 0; i < n; ++i) {
    car->transform()->SetPosition({static_cast<float>(i), 0, 0});
    replay->Record();
  }
  EXPECT_EQ(replay->GetTotalFrames(), ReplayManager::kMaxRecordedSteps);
  EXPECT_EQ(static_cast<int>(replay->environment.envState.size()), ReplayManager::kMaxRecordedSteps);
  EXPECT_FLOAT_EQ(State(0).position.x, 3.0f);
  EXPECT_FLOAT_EQ(replay->racers[0].vehicleState.back().position.x, static_cast<float>(n - 1));
}
