/*
 * Drives the pause menu and slow motion frame by frame and checks what each does to time, to the
 * interface and to the other. The fixture adds the pause, gas station, garage and camera
 * components to a map world and steps it once. A test then sets state flags by hand, asks for a
 * pause, a resume or slow motion, and gives the engine at least one frame to act before it checks.
 * Waits are in unscaled seconds, so they last the same number of frames whatever the time scale
 * is.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/cars/camera/Camera_Master.h"
#include "game/shell/controls/ControlsSettings_Master.h"
#include "game/shell/controls/General_Controllers_Master.h"
#include "game/world/carswitch/Gameplay_PlayerCars_Master.h"
#include "game/world/pause/GameplayPause_Master.h"
#include "game/world/pause/Gameplay_Time_Master.h"
#include "game/world/start/Gameplay_Master.h"
#include "game/world/station/GameplayGasStation_Master.h"
#include "game/world/story/Objectives_Master.h"
#include "game/world/story/StoryDialogues_Master.h"
#include "support/MapWorldFixture.h"

using namespace velmora;

namespace {

class Pause : public MapWorldFixture {
 protected:
  void SetUp() override {
    MapWorldFixture::SetUp();
    pause = GameObject::Create("Pause")->AddComponent<GameplayPause_Master>();
    // Each button field gets a container of its own that starts shown, so a test can tell the
    // buttons apart and see which ones the pause hides.
    for (auto member : kButtons) pause->*member = Container(true);
    station = GameObject::Create("Station")->AddComponent<GameplayGasStation_Master>();
    garage = GameObject::Create("Garage")->AddComponent<Gameplay_PlayerCars_Master>();
    camera = GameObject::Create("Cameras")->AddComponent<Camera_Master>();
    ui->HUDContainer->SetActive(true);
    engine->Step(1.0f / 60.0f);
  }
  void Frame() { engine->Step(1.0f / 60.0f); }

  // Pointers to members let one loop fill the seven buttons here and reset them between the cases
  // of the menu test. A button left out of this list would keep its state from the case before.
  static constexpr Ref<GameObject> GameplayPause_Master::*kButtons[] = {
      &GameplayPause_Master::ResumeButton, &GameplayPause_Master::SettingsButton, &GameplayPause_Master::SkillsButton,
      &GameplayPause_Master::StoreButton,  &GameplayPause_Master::HomeButton,     &GameplayPause_Master::RestartButton,
      &GameplayPause_Master::QuitButton};
  GameplayPause_Master* pause = nullptr;
  GameplayGasStation_Master* station = nullptr;
  Gameplay_PlayerCars_Master* garage = nullptr;
  Camera_Master* camera = nullptr;
};

}  // namespace

// Pausing slows time to 0.05, not 0: the physics takes 50 steps per game second and a 1 s wait
// lasts 20 s; resuming brings normal time back.
TEST_F(Pause, PauseSlowsTimeAndResumeRestoresIt) {
  pause->GPPM_Pause();
  Frame();
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.05f);
  // The physics step shrinks with the time scale, 0.02 x 0.05 = 0.001, so the number of physics
  // steps per real second stays at 50.
  EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.001f);
  EXPECT_FLOAT_EQ(camera->cameraGainMultiplier, 0.0f);
  EXPECT_TRUE(Shown(ui->PauseContainer));
  EXPECT_TRUE(Shown(ui->BlurBackground));
  EXPECT_FALSE(Shown(ui->HUDContainer));
  bool fired = false;
  // The wait counts scaled time: after 19.9 s only 19.9 x 0.05 = 0.995 s have passed for it, and
  // after 0.2 s more 1.005 s, so it fires between the two checks.
  pause->Invoke(1.0f, [&] { fired = true; });
  Run(19.9f);
  EXPECT_FALSE(fired);
  Run(0.2f);
  EXPECT_TRUE(fired);

  pause->GPPM_Continue();
  Frame();
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
  EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
  EXPECT_FLOAT_EQ(camera->cameraGainMultiplier, 1.0f);
  EXPECT_FALSE(Shown(ui->PauseContainer));
  EXPECT_TRUE(Shown(ui->HUDContainer));
  // The blur is allowed 0.2 s longer than the pause container, which has to be gone one frame
  // after the resume.
  Run(0.2f);
  EXPECT_FALSE(Shown(ui->BlurBackground));
}

// Resuming shows the on-screen controls again, except with keyboard and pad controls chosen.
TEST_F(Pause, ResumeShowsOnScreenControlsOnlyForTouchLayouts) {
  auto* controls = GameObject::Create("ControlsPage")->AddComponent<ControlsSettings_Master>();
  // One settings page serves all four layouts, so each round also shows that the result of the
  // round before does not stick. Layout 3 is the one that keeps the controls hidden.
  for (int layout : {0, 1, 2, 3}) {
    controls->ActiveControls_Ui_Indx = layout;
    pause->GPPM_Pause();
    Frame();
    EXPECT_FALSE(Shown(ui->Controllers_Container));
    pause->GPPM_Continue();
    Frame();
    EXPECT_EQ(Shown(ui->Controllers_Container), layout != 3) << "layout " << layout;
  }
}

// The pause hides what was up and brings back only that: a prompt that was not showing stays
// hidden after the menu closes.
TEST_F(Pause, HidesAndRestoresOnlyTheLiveContainers) {
  struct Case {
    bool stationLive, garageLive;
  };
  // All four combinations are needed: with only both or neither live, a resume that used one flag
  // for both containers would still pass.
  for (Case c : {Case{true, false}, Case{false, true}, Case{true, true}, Case{false, false}}) {
    station->isGasStationOnHold = c.stationLive;
    garage->isGameplay_MyGarage_OnHold = c.garageLive;
    ui->GasStationInfoContainer->SetActive(c.stationLive);
    ui->Gameplay_Garage_InfoContainer->SetActive(c.garageLive);
    pause->GPPM_Pause();
    Frame();
    EXPECT_FALSE(Shown(ui->GasStationInfoContainer));
    EXPECT_FALSE(Shown(ui->Gameplay_Garage_InfoContainer));
    // The index is 1 while the pause holds the hidden containers and goes back to 0 once they are
    // restored, which makes the next pause able to start from the same state.
    EXPECT_EQ(pause->CheckOtherComponentsIndx, 1);
    pause->GPPM_Continue();
    Frame();
    EXPECT_EQ(Shown(ui->GasStationInfoContainer), c.stationLive);
    EXPECT_EQ(Shown(ui->Gameplay_Garage_InfoContainer), c.garageLive);
    EXPECT_EQ(pause->CheckOtherComponentsIndx, 0);
    // This outlasts the 0.2 s in which the blur has to vanish, so the next case does not pause
    // into a resume that is still finishing.
    Run(0.3f);
  }
}

// The objectives banner and the guide box come back after a pause only when their owners say they
// were up.
TEST_F(Pause, RestoresTheBannerAndTheGuideBoxWhenTheyWereUp) {
  auto* banner = GameObject::Create("Objectives")->AddComponent<Objectives_Master>();
  auto* runner = GameObject::Create("Story")->AddComponent<StoryDialogues_Master>();
  // The live round comes first, so in the second round a restore left over from it would bring up
  // a container that has to stay hidden.
  for (bool live : {true, false}) {
    banner->isObjectivesActive = runner->isGameGuideActive = live;
    ui->ObjectivesMessagesContainer->SetActive(live);
    ui->GameGuideContainer->SetActive(live);
    pause->GPPM_Pause();
    Frame();
    EXPECT_FALSE(Shown(ui->ObjectivesMessagesContainer) || Shown(ui->GameGuideContainer));
    pause->GPPM_Continue();
    Frame();
    EXPECT_EQ(Shown(ui->ObjectivesMessagesContainer), live);
    EXPECT_EQ(Shown(ui->GameGuideContainer), live);
    Run(0.3f);
  }
}

// The pause picks its buttons by the moment: a race hides Settings, Skills, Store and Home, the
// intro race hides Restart and Quit as well, and free drive hides only those last two. Resume is
// shown in all three.
TEST_F(Pause, MenuButtonsSuitTheMoment) {
  enum { Hidden, ShownB, Unchanged };
  struct Case {
    const char* moment;
    bool racingStage, intro;
    int settings, skills, store, home, restart, quit;
  };
  const Case cases[] = {
      {"intro race", true, true, Hidden, Hidden, Hidden, Hidden, Hidden, Hidden},
      {"other race", true, false, Hidden, Hidden, Hidden, Hidden, ShownB, ShownB},
      {"free drive", false, false, ShownB, Unchanged, Unchanged, ShownB, Hidden, Hidden},
  };
  for (const Case& c : cases) {
    // Skills and Store start up, so "unchanged" shows as up; everything else starts the other way.
    for (auto member : kButtons) (pause->*member)->SetActive(true);
    // Settings and Home start opposite to what is wanted: in free drive both start hidden and must
    // appear, in a race both start shown and must go. A pause that left them alone would fail
    // either way.
    pause->SettingsButton->SetActive(c.settings != ShownB);
    pause->HomeButton->SetActive(c.home != ShownB);
    // Both flags are set before the pause because the buttons are checked one frame after it.
    pause->inRacingStage = c.racingStage;
    profile->is_OnIntroGameplay = c.intro;
    pause->GPPM_Pause();
    Frame();
    auto expect = [&](const Ref<GameObject>& b, int want, const char* name) {
      // Unchanged counts as shown here, which holds only because Skills and Store were switched on
      // before the pause.
      EXPECT_EQ(Shown(b), want != Hidden) << c.moment << " " << name;
    };
    expect(pause->SettingsButton, c.settings, "Settings");
    expect(pause->SkillsButton, c.skills, "Skills");
    expect(pause->StoreButton, c.store, "Store");
    expect(pause->HomeButton, c.home, "Home");
    expect(pause->RestartButton, c.restart, "Restart");
    expect(pause->QuitButton, c.quit, "Quit");
    EXPECT_TRUE(Shown(pause->ResumeButton)) << c.moment;
    pause->GPPM_Continue();
    Frame();
  }
}

// Leaving through Home undoes the pause at once, but the scene load follows later, and the car is
// gone once the new scene is active.
TEST_F(Pause, HomeLeavesForTheHomeSceneAndDestroysTheCar) {
  auto* driver = GameObject::Create("Gameplay")->AddComponent<Gameplay_Master>();
  Ref<GameObject> player = SpawnPlayerCar();
  driver->Player = player;
  pause->GPPM_Pause();
  Frame();
  pause->GPPM_Home();
  Frame();
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
  EXPECT_EQ(loading->LoadingSceneName, "Garage");
  EXPECT_FALSE(Shown(ui->PauseContainer));
  // The count is taken before the wait, so only loads from here on matter: none after 1.4 s and
  // exactly one after 1.6 s.
  long before = engine->sceneLoadsRequested();
  Run(1.4f);
  EXPECT_EQ(engine->sceneLoadsRequested(), before);
  Run(0.2f);
  EXPECT_EQ(engine->sceneLoadsRequested(), before + 1);
  EXPECT_EQ(engine->activeSceneName(), "Garage");
  EXPECT_FALSE(player) << "the car was carried over only for the map";
}

// Entry from normal time reaches the slow scale in its first frame; leaving glides back to 1 in
// about 120 frames and clears every slow-motion flag.
TEST_F(Pause, SlowMotionEntersAtOnceAndGlidesBack) {
  auto* time = GameObject::Create("Time")->AddComponent<Gameplay_Time_Master>();
  Frame();
  time->EnableSlowMotion = true;
  Frame();
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.05f);
  EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f * 0.05f);
  EXPECT_TRUE(time->isSlowMotionActicve);
  // The request flag is used up by the entry, while the active flag stays up until slow motion has
  // been left.
  EXPECT_FALSE(time->EnableSlowMotion);

  time->DisableSlowMotion = true;
  int frames = 0;
  float last = Time::timeScale();
  // The request flag stays up for the whole glide and so marks its end. The limit of 400 frames
  // keeps the test from hanging if it is not cleared.
  while (time->DisableSlowMotion && frames < 400) {
    Frame();
    ++frames;
    EXPECT_GE(Time::timeScale(), last) << "the glide only rises";
    last = Time::timeScale();
  }
  EXPECT_NEAR(frames, 120, 5);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
  EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
  EXPECT_FALSE(time->isSlowMotionActicve);

  // A control pressed in slow motion leaves it too; a leave request at normal time ends at once.
  auto* controls = GameObject::Create("Controls")->AddComponent<General_Controllers_Master>();
  time->EnableSlowMotion = true;
  Frame();
  controls->isPlayerInput_DisableSlowMotion = true;
  RunUntil([&] { return !controls->isPlayerInput_DisableSlowMotion; }, 200.0f);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
  // The glide has already cleared both flags, so they are raised by hand. With the scale at 1
  // there is nothing to glide through, and one frame has to clear them.
  time->DisableSlowMotion = true;
  time->isSlowMotionActicve = true;
  Frame();
  EXPECT_FALSE(time->DisableSlowMotion);
  EXPECT_FALSE(time->isSlowMotionActicve);
}

// Paused while slow motion glides back, time stays at the pause's scale behind the menu; the
// glide ends once the pause closes.
TEST_F(Pause, APauseInTheGlideBackHoldsTime) {
  auto* time = GameObject::Create("Time")->AddComponent<Gameplay_Time_Master>();
  Frame();
  time->EnableSlowMotion = true;
  Frame();
  time->DisableSlowMotion = true;
  // Ten frames are well short of the roughly 120 the glide takes, so the pause arrives in the
  // middle of it.
  for (int i = 0; i < 10; ++i) Frame();
  pause->GPPM_Pause();
  // 200 frames are more than a full glide, so a glide that went on behind the menu would have
  // reached 1 and dropped its flag by now.
  for (int i = 0; i < 200; ++i) Frame();
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.05f);
  EXPECT_TRUE(time->DisableSlowMotion) << "the glide waits";
  pause->GPPM_Continue();
  // Resuming puts the scale back to 1, so the waiting glide finds itself at its goal and needs a
  // few frames, not another 120.
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
  EXPECT_FALSE(time->DisableSlowMotion);
}
