/*
 * Runs the intro race as a chain of steps polled each frame and gated by flags. activate_AiPlayer
 * puts the player's car on autopilot and starts the other cars, activatePlayer takes the autopilot
 * off and hands the car over, and only after that can the closing dialogue's trigger end the
 * intro. A step clears or latches its flag once its work is done, so one that still lacks its
 * objects tries again next frame.
 */
#include "game/racing/intro/GameIntro.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/physics/RigidBody.h"
#include "engine/spline/SplineController.h"
#include "game/cars/mechanics/Car_BrakeAssistant.h"
#include "game/cars/mechanics/Car_Gas.h"
#include "game/cars/mechanics/Car_Nitrous.h"
#include "game/cars/physics/CarController.h"
#include "game/cars/profiles/Car_ComponentsProfile.h"
#include "game/cars/profiles/Car_Profile.h"
#include "game/cars/sound/SoundController.h"
#include "game/racing/ai/Ai_AutoDrive_I.h"
#include "game/racing/ai/Ai_New_Brakes.h"
#include "game/racing/ai/Ai_Profile.h"
#include "game/racing/ai/Ai_Steering_Handler.h"
#include "game/racing/ai/Ai_Steering_Manager.h"
#include "game/racing/progress/ProgressSplineController.h"
#include "game/racing/progress/SplineInfo.h"
#include "game/racing/template/Markers.h"
#include "game/shell/controls/General_Controllers_Master.h"
#include "game/shell/saves/Wallet.h"
#include "game/shell/session/NamedComponents.h"
#include "game/shell/settings/Settings_Master.h"
#include "game/world/pause/GameplayPause_Master.h"
#include "game/world/pause/Gameplay_Time_Master.h"
#include "game/world/start/Gameplay_Master.h"
#include "game/world/story/StoryDialogueTrigger.h"
#include "game/world/tutorial/Tutorial_Master.h"

namespace velmora {

VELMORA_COMPONENT(GameIntro);

namespace {

// A null car or a car without a T is passed over, so callers can list components that a given car
// may not carry.
template <class T>
void Switch(GameObject* car, bool on) {
  if (T* c = car ? car->GetComponentInChildren<T>(true) : nullptr) c->SetEnabled(on);
}

SplineController* FollowerOf(const Component* marker) {
  return marker ? marker->gameObject()->GetComponent<SplineController>() : nullptr;
}

}  // namespace

void GameIntro::Awake() {
  if (!instance) instance = this;
}

// ActivatePlayer comes before FetchControlsSettings and FinishIntro, so the settings request and
// PlayerActive it raises can be acted on in the same frame.
void GameIntro::Update() {
  GameIntro_Manaager();
  SlowMotionInput();
  ActivatePlayer();
  FetchControlsSettings();
  IntroCars_Manager();
  FinishIntro();
}

void GameIntro::RaceLines(bool on) {
  for (SplineInfo* info : gameObject()->GetComponentsInChildren<SplineInfo>(true)) info->SplineInfoActive = on;
  for (ProgressSplineController* runner : gameObject()->GetComponentsInChildren<ProgressSplineController>(true))
    runner->ProgressSplineControllerActive = on;
}

// While the request stands, the switching part repeats each frame; the part below the index check
// runs once. With the default times the request ends after 2 s and the controls guide is asked for
// after 3 s.
void GameIntro::GameIntro_Manaager() {
  if (!activate_AiPlayer) return;
  GameObject* car = PlayerCar.get();
  if (!car) return;
  // A spline the driver already has is kept; the marker's spline only fills an empty one.
  if (auto* driver = car->GetComponentInChildren<Ai_AutoDrive_I>(true)) {
    if (!driver->splineController)
      driver->splineController = FollowerOf(gameObject()->GetComponentInChildren<PlayerSplineController_Ref>(true));
    driver->Setup = true;
  }
  Switch<Ai_Profile>(car, true);
  Switch<Ai_AutoDrive_I>(car, true);
  Switch<Ai_New_Brakes>(car, true);
  Switch<Ai_Steering_Handler>(car, true);
  Switch<Ai_Steering_Manager>(car, true);
  Switch<Car_ComponentsProfile>(car, true);
  // The progress runner puts back a car that misses its waypoints, so it only watches a car
  // whose race trigger keeps them.
  if (NamedComponents::SetFlag(NamedComponents::FindBelow(car, "Car_RacingTrigger", true), "inRacing", true))
    RaceLines(true);
  // The index leaves 0 on the first pass, so the other cars are started and both timers queued a
  // single time.
  if (timerToControlPlayerCarIndx != 0) return;
  timerToControlPlayerCarIndx = 1;
  StartIntroCarDrivers();
  Invoke(timerToControlPlayerCar, [] {
    if (auto* tutorials = Tutorial_Master::instance.get()) tutorials->Setup_CarControls_Tutorial = true;
  });
  // The handover has to come after this: while the request stands, each frame switches the
  // autopilot's components back on.
  Invoke(kAutopilotRequestSeconds, [this] { activate_AiPlayer = false; });
}

// Car i takes the line of follower i. A null car still uses up its index, so the cars after it
// keep their own lines; with three cars and two followers the third is not started.
void GameIntro::StartIntroCarDrivers() {
  auto followers = gameObject()->GetComponentsInChildren<SplineController_Ref>(true);
  for (size_t i = 0; i < IntroCars.size(); ++i) {
    GameObject* car = IntroCars[i].get();
    auto* driver = car ? car->GetComponentInChildren<Ai_AutoDrive_I>(true) : nullptr;
    if (!driver || i >= followers.size()) continue;
    driver->splineController = FollowerOf(followers[i]);
    driver->Setup = true;
    driver->SetEnabled(true);
  }
}

// Any driving input ends the intro's slow motion, from the screen's controls or from the keys
// and pads of a desktop, which have no on-screen button to press.
void GameIntro::SlowMotionInput() {
  Gameplay_Time_Master* time = Gameplay_Time_Master::instance.get();
  General_Controllers_Master* controls = General_Controllers_Master::instance.get();
  if (!time || !controls || !time->isSlowMotionActicve) return;
  // Steering runs both ways from zero, so its size is tested: -0.2 counts as a touch just as 0.2
  // does.
  const bool touched = controls->_Throttle > 0 || controls->_Brake > 0 || controls->_Handbrake > 0 ||
                       std::abs(controls->_SteeringDirections.x) > 0;
  if (!touched) return;
  controls->isPlayerInput_DisableSlowMotion = true;
  time->isSlowMotionActicve = false;
}

// The request stays up until there is a car to hand over, and PlayerActive then keeps a second
// request from repeating the handover.
void GameIntro::ActivatePlayer() {
  if (!activatePlayer || PlayerActive) return;
  GameObject* car = PlayerCar.get();
  if (!car) return;
  Switch<Ai_AutoDrive_I>(car, false);
  Switch<Ai_New_Brakes>(car, false);
  Switch<Ai_Steering_Handler>(car, false);
  Switch<Ai_Steering_Manager>(car, false);
  Switch<Car_Gas>(car, false);
  Switch<Ai_Profile>(car, false);
  if (auto* profile = car->GetComponent<Car_Profile>()) {
    profile->isPlayer = true;
    profile->act_AsPlayer = true;
    profile->isAi = false;
  }
  if (auto* nitrous = car->GetComponent<Car_Nitrous>()) {
    nitrous->isPlayer = true;
    nitrous->Setup_Nitrous_ComponentsNow = true;
  }
  // Leaves the car off AI input with the handbrake released, so no value left on that axis holds
  // it at the handover.
  if (auto* hub = car->GetComponent<CarController>()) {
    hub->AiInput = false;
    hub->_HandbrakeAxis = 0;
  }
  car->transform()->SetParent(nullptr, true);
  if (auto* controls = General_Controllers_Master::instance.get()) controls->isMobile = true;
  if (auto* pause = GameplayPause_Master::instance.get()) pause->inRacing = true;
  // The progress runner measures from this Player. While none is set its distances read 0, which
  // counts as near.
  if (auto* driver = Gameplay_Master::instance.get()) driver->Player = car;
  Fetch_ControlsSettings = true;
  activatePlayer = false;
  PlayerActive = true;
}

// The request is held until the settings report ready, then passed on once.
void GameIntro::FetchControlsSettings() {
  if (!Fetch_ControlsSettings) return;
  Settings_Master* settings = Settings_Master::instance.get();
  if (!settings || !settings->isSettingsReady) return;
  settings->Fetch_ControlsSettings = true;
  Fetch_ControlsSettings = false;
}

// Three cases, by the player's throttle and speed. Throttle 0.6 gives the others 0.6 with no drag.
// Off the throttle at 50 km/h they get 0.85 against a drag of 0.25. At exactly 20 km/h they no
// longer coast: throttle 0 and drag 1.
void GameIntro::IntroCars_Manager() {
  const auto* player = PlayerCar ? PlayerCar->GetComponent<CarController>() : nullptr;
  if (!player) return;
  PlayerCar_Throttle = player->_ThrottleAxis;
  PlayerCarSpeed = player->Speed;
  const bool following = PlayerCar_Throttle > 0;
  const bool coasting = !following && PlayerCarSpeed > kCoastKmh;
  for (const Ref<GameObject>& ref : IntroCars) {
    GameObject* car = ref.get();
    auto* hub = car ? car->GetComponent<CarController>() : nullptr;
    if (!hub) continue;
    hub->AiInput = true;
    hub->_ThrottleAxis = following ? PlayerCar_Throttle : (coasting ? kCoastThrottle : 0.0f);
    // Brake and handbrake are held at 0, so slowing these cars is left to the drag set below.
    hub->_BrakeAxis = 0;
    hub->_HandbrakeAxis = 0;
    if (auto* assistant = car->GetComponent<Car_BrakeAssistant>()) assistant->SetEnabled(following);
    if (auto* body = car->GetComponent<RigidBody>())
      body->drag = following ? 0.0f : (coasting ? kCoastDamping : kRestDamping);
  }
}

// The player's car has reached the closing dialogue's trigger, which starts its pages itself.
void GameIntro::FinishIntro() {
  // Without PlayerActive, a car still on autopilot could end the intro by reaching the trigger.
  if (isIntroFinished || !PlayerActive) return;
  const auto* end = IntroEnd ? IntroEnd->GetComponent<StoryDialogueTrigger>() : nullptr;
  // Either sign will do, a standing request or an index that has left 0, so the end is still
  // noticed when the request has already been cleared by the time this runs.
  if (!end || (!end->activateStoryDialogueNow && end->activateStoryDialogueIndx == 0)) return;
  isIntroFinished = true;
  if (GameObject* car = PlayerCar.get()) {
    Switch<Car_BrakeAssistant>(car, false);
    if (auto* sound = car->GetComponent<SoundController>()) sound->volume = 0;
    if (auto* body = car->GetComponent<RigidBody>()) body->drag = kFinishDamping;
  }
  if (auto* tutorials = Tutorial_Master::instance.get()) {
    tutorials->IntroRaceTutorialsIndx = 1;
    tutorials->Tutorial_SaveNow = true;
  }
  // Paid once, because isIntroFinished was latched above.
  Wallet::Post({.money = kReward});
  // With the lines off, the progress runner stops watching, so no missed waypoint or off-track
  // respawn is acted on during the closing dialogue.
  RaceLines(false);
}

}  // namespace velmora
