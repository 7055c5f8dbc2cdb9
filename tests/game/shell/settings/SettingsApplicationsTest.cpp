/*
 * Checks that values handed to the settings hub reach the objects of a map: the car's tuning
 * record, controller and sound, the follow camera, the HUD, the on-screen controls, the listener
 * and the music. A test writes one of the hub's databases, raises the matching request flag
 * through Fetch, which runs a single frame, and then reads the fields of the receiving components.
 * The fixture's clock is shared by all steps and only moves forward, so delayed effects are
 * measured from a time noted in the test. Results persist between requests within a test, which is
 * why loops reset the fields they compare.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/camera/OrbitalFollow.h"
#include "engine/camera/VirtualCamera.h"
#include "game/cars/camera/Camera_Master.h"
#include "game/cars/physics/CarController.h"
#include "game/cars/profiles/Car_Profile.h"
#include "game/cars/profiles/NewStockPerformanceData.h"
#include "game/cars/sound/SoundController.h"
#include "game/shell/controls/General_Controllers_Master.h"
#include "game/shell/settings/Music_Master.h"
#include "game/shell/ui/Shared_Ui_Master.h"
#include "game/world/hud/Gameplay_HUD_Master.h"
#include "game/world/pause/GameplayPause_Master.h"
#include "game/world/start/Gameplay_Master.h"
#include "support/SettingsPagesFixture.h"

using namespace velmora;

namespace {

// The hub and pages with the map's player car, follow camera, HUD, pause and on-screen
// controls around them. The map's own components only hold their fields here: they are
// switched off, so what changes is what the applications wrote.
class SettingsApplications : public SettingsPagesFixture {
 protected:
  // The base SetUp and Build come first, since they provide the hub and pages. The map's objects
  // are then wired completely before RunTo plays the first frames, so no frame sees a half-built
  // map. Shared_Ui_Master is the one component here left enabled.
  void SetUp() override {
    SettingsPagesFixture::SetUp();
    Build();
    car = GameObject::Create("Car");
    record = Off(car->AddComponent<NewStockPerformanceData>());
    profile = Off(car->AddComponent<Car_Profile>());
    controller = Off(car->AddComponent<CarController>());
    sound = Off(car->AddComponent<SoundController>());
    map = Off(GameObject::Create("Map")->AddComponent<Gameplay_Master>());
    map->Player = car;
    GameObject* follow = GameObject::Create("FollowCamera");
    orbit = Off(follow->AddComponent<OrbitalFollow>());
    auto* cameras = Off(GameObject::Create("Cameras")->AddComponent<Camera_Master>());
    cameras->GameplayCamera = Off(follow->AddComponent<VirtualCamera>());
    hud = Off(GameObject::Create("Hud")->AddComponent<Gameplay_HUD_Master>());
    pause = Off(GameObject::Create("Pause")->AddComponent<GameplayPause_Master>());
    input = Off(GameObject::Create("Input")->AddComponent<General_Controllers_Master>());
    ui = GameObject::Create("Ui")->AddComponent<Shared_Ui_Master>();
    for (Ref<GameObject> Shared_Ui_Master::*o : kControls) ui->*o = GameObject::Create("Control");
    RunTo(0.1f);
  }
  // Disables a component and hands it back with its own type, so creation, switching off and
  // assignment fit in one expression. It runs before the first frame, while SetUp or a test is
  // still building the scene.
  template <class T>
  static T* Off(T* c) {
    c->SetEnabled(false);
    return c;
  }
  // Takes a pointer to one of the hub's request flags, so a single helper serves gameplay,
  // controls and audio. The database has to be filled before the call, because the frame that
  // consumes the request runs inside it. A request that cannot be applied yet is still raised on
  // return.
  void Fetch(bool Settings_Master::*request) {
    hub->*request = true;
    RunTo(clock + 1.0f / 60.0f);
  }

  // Order matters: the first six entries line up with the container, arrows, wheel, tilt, gas and
  // brake columns of the layout test, which indexes both with the same number. Gearbox and clutch
  // come last because they follow the gearbox type and are checked separately.
  static constexpr Ref<GameObject> Shared_Ui_Master::*kControls[] = {
      &Shared_Ui_Master::Controllers_Container, &Shared_Ui_Master::Arrows_Steering_ArrowsControl_Menu,
      &Shared_Ui_Master::Arrows_Steering_SteeringControl_Menu, &Shared_Ui_Master::Arrows_Steering_TiltBrake_Menu,
      &Shared_Ui_Master::Controller_Gas, &Shared_Ui_Master::Controller_Brake, &Shared_Ui_Master::Controller_Gearbox,
      &Shared_Ui_Master::Controller_Clutch};

  GameObject* car = nullptr;
  NewStockPerformanceData* record = nullptr;
  Car_Profile* profile = nullptr;
  CarController* controller = nullptr;
  SoundController* sound = nullptr;
  Gameplay_Master* map = nullptr;
  OrbitalFollow* orbit = nullptr;
  Gameplay_HUD_Master* hud = nullptr;
  GameplayPause_Master* pause = nullptr;
  General_Controllers_Master* input = nullptr;
  Shared_Ui_Master* ui = nullptr;
};

}  // namespace

// Traction control and launch control exclude each other on a road car; a drift car keeps its
// tuning and only its lamp follows. Anti-lock brakes reach drift cars too.
TEST_F(SettingsApplications, TractionAndAntiLockFollowTheSwitchesUnlessADriftCarKeepsItsTuning) {
  // The first three columns are the input, the other six what is expected afterwards. A road car
  // with tcs 1 ends with TCS on, launch control off and a setup request; a drift car with the same
  // switch ends with TCS false and launch control true, exactly the values it started with, and no
  // setup request.
  struct Case {
    bool drift;
    int tcs, abs;
    bool recordTcs, launch, recordAbs, tcsLamp, absLamp, setup;
  } cases[] = {
      {false, 1, 1, true, false, true, true, true, true},  {false, 0, 0, false, true, false, false, false, true},
      {true, 1, 1, false, true, true, true, true, false},  {true, 0, 0, false, true, false, false, false, false},
  };
  for (const Case& c : cases) {
    profile->isDriftCar = c.drift;
    // These starting values are the opposite of what a road car gets from tcs 1, so that case must
    // really write both. For a drift car they double as the expected result. ABS needs no reset,
    // since the cases alternate between 1 and 0.
    record->stockPerformanceProfile.TCS = false;
    record->stockPerformanceProfile.isLaunchControlEnable = true;
    record->SetupTractionBehaviorNow = false;
    // The lamp fields are one-way requests to the dashboard, and the disabled HUD never lowers
    // them. Without this reset, an Enable_TCS from the first case would still be up in the second.
    hud->Enable_TCS = hud->Disable_TCS = hud->Enable_ABS = hud->Disable_ABS = false;
    // The order is unit, ABS, TCS, sensitivity. Unit 1 stands for miles, which the isMile and
    // isMetric checks at the end of the loop rely on.
    hub->gameplaySettings_Database = {1, c.abs, c.tcs, 2};
    Fetch(&Settings_Master::Fetch_GameplaySettings);
    const std::string at = std::string(c.drift ? "drift " : "road ") + std::to_string(c.tcs);
    EXPECT_EQ(record->stockPerformanceProfile.TCS, c.recordTcs) << at;
    EXPECT_EQ(record->stockPerformanceProfile.isLaunchControlEnable, c.launch) << at;
    EXPECT_EQ(record->stockPerformanceProfile.ABS, c.recordAbs) << at;
    EXPECT_EQ(hud->Enable_TCS, c.tcsLamp) << at;
    EXPECT_EQ(hud->Disable_TCS, !c.tcsLamp) << at;
    EXPECT_EQ(hud->Enable_ABS, c.absLamp) << at;
    EXPECT_EQ(record->SetupTractionBehaviorNow, c.setup) << at;
    EXPECT_TRUE(hud->isMile);
    EXPECT_FALSE(hud->isMetric);
  }
}

// Each level adds 0.5 to a base of 1.0, so index 3 gives 2.5. The second half times a delayed step
// that the same request starts on the HUD.
TEST_F(SettingsApplications, SensitivitySetsTheFollowCamerasDampingAndTheCarDataStepComesAtHalfASecond) {
  const float damping[] = {1.0f, 1.5f, 2.0f, 2.5f, 3.0f};
  for (int i = 0; i < 5; ++i) {
    hub->gameplaySettings_Database = {0, 1, 1, i};
    Fetch(&Settings_Master::Fetch_GameplaySettings);
    EXPECT_FLOAT_EQ(orbit->yawDamping, damping[i]) << i;
  }
  // The loop ended on index 4, so 3.0 is the damping already in place. Clamping would give the
  // same number, as index 4 is the last level.
  hub->gameplaySettings_Database = {0, 1, 1, 7};
  Fetch(&Settings_Master::Fetch_GameplaySettings);
  EXPECT_FLOAT_EQ(orbit->yawDamping, 3.0f) << "an index outside the levels leaves it";

  // One second lets the delayed steps of the six earlier requests run out. Otherwise one of them
  // could raise Setup after it is cleared below and make the step look early.
  RunTo(clock + 1.0f);
  hud->Setup = false;
  Fetch(&Settings_Master::Fetch_GameplaySettings);
  const float asked = clock;
  RunTo(asked + 0.45f);
  EXPECT_FALSE(hud->Setup);
  RunTo(asked + 0.55f);
  EXPECT_TRUE(hud->Setup);
}

// Which on-screen controls each layout shows (1 shown, 0 hidden, -1 as it was).
TEST_F(SettingsApplications, EachLayoutShowsItsControlsAndSetsTheControllerFamily) {
  struct Case {
    int layout;
    int container, arrows, wheel, tilt, gas, brake;
    bool mobile, tiltSteering;
  } cases[] = {
      {0, 1, 1, 0, 0, 1, 1, true, false}, {1, 1, 0, 1, 0, 1, 1, true, false},
      {2, 1, 0, 0, 1, 1, 0, true, true},  {3, 0, -1, -1, -1, -1, -1, false, false},
      {4, -1, -1, -1, -1, -1, -1, false, false},
  };
  for (const Case& c : cases) {
    // Everything is made visible before each layout, so a hidden control was hidden by this
    // request. It also lets -1 be checked like 1: an untouched control is still active, and
    // shown[i] != 0 is true for both.
    for (Ref<GameObject> Shared_Ui_Master::*o : kControls) (ui->*o)->SetActive(true);
    // Starting from the PC family means layouts 0 to 2 have to switch both flags, while 3 and 4
    // must end with them as they are here.
    input->isMobile = false;
    input->isPC = true;
    controls->isTiltControlsActive = false;
    hub->controlsSettings_Database = {c.layout, 1.0f, 0, 1, 0};
    Fetch(&Settings_Master::Fetch_ControlsSettings);
    const int shown[] = {c.container, c.arrows, c.wheel, c.tilt, c.gas, c.brake};
    for (int i = 0; i < 6; ++i)
      EXPECT_EQ((ui->*kControls[i])->activeSelf(), shown[i] != 0) << "layout " << c.layout << " control " << i;
    EXPECT_EQ(input->isMobile, c.mobile) << c.layout;
    EXPECT_EQ(input->isPC, !c.mobile) << c.layout;
    EXPECT_EQ(controls->isTiltControlsActive, c.tiltSteering) << c.layout;
  }
  EXPECT_TRUE(controller->_AutoGearbox);
  EXPECT_TRUE(controller->_SetGearbox);
  EXPECT_TRUE(controls->isAutoGearbox);
  // The last pass made both controls visible again before asking for layout 4, so that request hid
  // them. An index outside the layouts therefore still applies its gearbox part, here type 1, the
  // automatic one.
  EXPECT_FALSE(ui->Controller_Gearbox->activeSelf());
  EXPECT_FALSE(ui->Controller_Clutch->activeSelf());
  // The order is layout, tilt sensitivity, horizon tilt, gearbox type, clutch. Type 0 is the
  // manual gearbox, which brings back the gearbox and clutch controls.
  hub->controlsSettings_Database = {0, 1.0f, 1, 0, 1};
  Fetch(&Settings_Master::Fetch_ControlsSettings);
  EXPECT_FALSE(controller->_AutoGearbox);
  EXPECT_TRUE(ui->Controller_Gearbox->activeSelf());
  EXPECT_TRUE(ui->Controller_Clutch->activeSelf());
  EXPECT_TRUE(controls->isTiltHorizonActive);
}

// A controls change made while paused, or with no car on the map yet, waits raised and is
// applied on the first frame it can be.
TEST_F(SettingsApplications, ControlsRequestedWhilePausedOrWithoutACarStayRaised) {
  pause->isPause = true;
  // Layout 3 hides the container, so its visibility tells whether the request has been applied.
  hub->controlsSettings_Database = {3, 1.0f, 0, 1, 0};
  Fetch(&Settings_Master::Fetch_ControlsSettings);
  RunTo(clock + 1.0f);
  EXPECT_TRUE(hub->Fetch_ControlsSettings);
  EXPECT_TRUE(ui->Controllers_Container->activeSelf());
  pause->isPause = false;
  RunTo(clock + 1.0f / 60.0f);
  EXPECT_FALSE(hub->Fetch_ControlsSettings);
  EXPECT_FALSE(ui->Controllers_Container->activeSelf());

  map->Player = nullptr;
  Fetch(&Settings_Master::Fetch_ControlsSettings);
  RunTo(clock + 1.0f);
  EXPECT_TRUE(hub->Fetch_ControlsSettings) << "no car to apply to yet";
}

TEST_F(SettingsApplications, AudioSetsTheCarsVolumesTheListenerAndTheMusic) {
  auto* music = Off(GameObject::Create("Music")->AddComponent<Music_Master>());
  GameObject* ears = GameObject::Create("Ears");
  ears->transform()->SetParent(Camera_Master::instance->GameplayCamera->transform(), false);
  auto* listener = Off(ears->AddComponent<AudioListener>());
  const float savedVolume = AudioListener::volume();
  // Ten different numbers, so a volume written to the wrong field shows up as a mismatch.
  hub->audioSettings_Database = {0.8f, 0.7f, 0.6f, 0.5f, 0.4f, 0.3f, 0.2f, 0.1f, 0.9f, 0.25f};
  // Noted before Fetch, so the frame inside it counts toward the seven seconds; the margin of 0.1
  // s on either side is wider than that frame.
  const float asked = clock;
  Fetch(&Settings_Master::Fetch_AudioSettings);
  EXPECT_FLOAT_EQ(sound->volume, 0.6f);
  EXPECT_FLOAT_EQ(sound->engineVolume, 0.5f);
  EXPECT_FLOAT_EQ(sound->gearWhineVolume, 0.4f);
  EXPECT_FLOAT_EQ(sound->turboVolume, 0.3f);
  EXPECT_FLOAT_EQ(sound->backfireVolume, 0.2f);
  EXPECT_FLOAT_EQ(sound->tireVolume, 0.1f);
  EXPECT_FLOAT_EQ(sound->collisionVolume, 0.9f);
  EXPECT_EQ(hub->Player.get(), car);
  EXPECT_FLOAT_EQ(AudioListener::volume(), 0.8f);
  EXPECT_FLOAT_EQ(music->Music_Master_Volume, 0.25f);
  EXPECT_TRUE(music->Music_Master_Setup);
  RunTo(asked + 6.9f);
  EXPECT_FALSE(listener->enabled());
  RunTo(asked + 7.1f);
  EXPECT_TRUE(listener->enabled()) << "the ears under the follow camera, 7 s on";
  // The listener volume is static and outlives the scene, so it is put back for the tests that
  // follow.
  AudioListener::SetVolume(savedVolume);
}
