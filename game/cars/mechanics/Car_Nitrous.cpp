/*
 * Runs a car's nitrous as a small state machine stepped once per frame. PressToStart picks a full
 * jar and raises ActivateNitrous, Evaluate turns that into an active burst, and Burning moves
 * units from the jar into the car's horsepower once the lead-in is over. A second press, too
 * little speed or an empty jar ends the burst, and Idle then restores the base power and refills
 * the jars. Timers started with Invoke link the steps, so several flags exist only to carry a
 * state from one frame to a later one. Cars other than the player's never read the control, burn
 * or refill.
 */
#include "game/cars/mechanics/Car_Nitrous.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/cars/camera/Camera_Master.h"
#include "game/cars/effects/CarEffects.h"
#include "game/cars/mechanics/SmoothedFrameRate.h"
#include "game/cars/physics/Car.h"
#include "game/cars/profiles/Car_Profile.h"
#include "game/cars/profiles/DriftingCar_PerformanceData.h"
#include "game/cars/profiles/NewStockPerformanceData.h"
#include "game/shell/controls/General_Controllers_Master.h"
#include "game/shell/controls/MobileButton_Master.h"
#include "game/shell/controls/MobileButton_Ref.h"
#include "game/shell/saves/Paths_Master.h"
#include "game/shell/settings/GameThemes_Master.h"
#include "game/shell/ui/ButtonSwitcher.h"
#include "game/shell/ui/Shared_Ui_Master.h"
#include "game/cars/session/MapNitrousGauge.h"

namespace velmora {

VELMORA_COMPONENT(Car_Nitrous);

namespace {

// Needed to start a burst, and also the speed below which TooSlow ends a running one.
constexpr float kStartSpeed = 20.0f;
constexpr float kEvaluateSpeed = 3.0f;
// Used twice: as the wait before the components are set up, and as the time between the start of a
// burst and its sound, camera look and power.
constexpr float kLeadIn = 0.65f;
constexpr float kSoundVolume = 0.15f;
constexpr const char* kDefaultSoundPath = "Cars/Nitrous_Components/Nitrous_SoundEffect";

// The two flags are kept opposite, so the camera is told either to show the look or to take it
// off.
void SetCameraLook(bool on) {
  if (auto* camera = Camera_Master::instance.get()) {
    camera->isCameraEffect_OnNitroActive = on;
    camera->isCameraEffect_OnNitroOff = !on;
  }
}

CarEffects* EffectsOf(GameObject* car) { return car->GetComponentInChildren<CarEffects>(true); }

}  // namespace

// A default Control has neither touch nor keys set and therefore reads as not pressed, which is
// what cars other than the player's pass around.
bool Car_Nitrous::Control::pressed() const {
  if (touch) return button && button->isPressed;
  auto* controls = General_Controllers_Master::instance.get();
  return keys && controls && controls->_Nitrous > 0.0f;
}

// Whether the control is displayed as switched on, which is separate from being pressed. Start and
// stop tell their presses apart by it.
bool Car_Nitrous::Control::showsOn() const {
  if (touch) return look && look->enableSelectionIndx == 1;
  auto* controls = General_Controllers_Master::instance.get();
  return keys && controls && controls->_NitrousIndx == 1;
}

void Car_Nitrous::Awake() { _Car = gameObject()->GetComponentInParent<Car>(); }

void Car_Nitrous::Update() {
  SetupStep();
  InputStep();
}

// A chain of flags and timers: the components come 0.65 s after the request, the audio source
// about 0.35 s after that, and the specs at 2.5 s. Each flag is lowered as soon as its timer is
// started, so a request queues its timer once.
void Car_Nitrous::SetupStep() {
  if (Setup_Nitrous_ComponentsNow) {
    Invoke(kLeadIn, [this] { ComponentSetup(); });
    Invoke(2.5f, [this] { Getting_CarSpecsNow = true; });
    Setup_Nitrous_ComponentsNow = false;
  }
  if (Clear_Nitrous_ComponentsNow) {
    Invoke(0.35f, [this] { Getting_Nitrous_ComponentsNow = true; });
    Clear_Nitrous_ComponentsNow = false;
  }
  if (Getting_Nitrous_ComponentsNow) GettingNitrousComponents();
  if (Getting_CarSpecsNow) GettingCarSpecs();
}

void Car_Nitrous::ComponentSetup() {
  // A repeated setup request ends here, so the later links of the chain are not started again.
  if (isNitrousComponentsReady) return;
  auto* paths = Paths_Master::instance.get();
  // The clip has to be fetched in this step, because GettingNitrousComponents hands it to the
  // audio source later. An empty or absent path falls back to the built-in one.
  NitrousSound = AudioClips::Get(paths && !paths->inGame_Components_Nitrous_SoundEffects_Path.empty()
                                     ? paths->inGame_Components_Nitrous_SoundEffects_Path
                                     : std::string(kDefaultSoundPath));
  if (auto* effects = EffectsOf(gameObject())) ExhaustsPositionsObject = effects->ExhaustsFlamePositions;
  if (auto* profile = gameObject()->GetComponentInParent<Car_Profile>()) isPlayer = profile->isPlayer;
  Clear_Nitrous_ComponentsNow = true;
  isNitrousComponentsReady = true;
}

void Car_Nitrous::GettingNitrousComponents() {
  Getting_Nitrous_ComponentsNow = false;
  // One source per component: a second call keeps the one already made.
  if (NitrousAudioSource) return;
  Car* car = _Car.get();
  GameObject* holder = GameObject::Create("NitrousAudioSource");
  holder->transform()->SetParent(car ? car->transform() : transform(), false);
  holder->transform()->SetLocalPosition(glm::vec3(0.0f, 0.5f, -2.0f));
  holder->transform()->SetLocalRotation(glm::quat(1, 0, 0, 0));
  auto* source = holder->AddComponent<AudioSource>();
  source->playOnAwake = false;
  // The sound repeats until Idle stops it.
  source->loop = true;
  source->spatialBlend = 1.0f;
  source->clip = NitrousSound;
  NitrousAudioSource = holder;
}

// The horsepower of the record of the car's role. A car without one keeps the power it has:
// nitrous would otherwise take every horsepower away from it while idle.
void Car_Nitrous::GettingCarSpecs() {
  Getting_CarSpecsNow = false;
  GameObject* o = gameObject();
  const auto* profile = o->GetComponentInParent<Car_Profile>();
  const auto* stock = o->GetComponentInParent<NewStockPerformanceData>();
  const auto* drift = o->GetComponentInParent<DriftingCar_PerformanceData>();
  // The race record goes before the drift record, and the car's present maxHP is the fallback.
  // With a base of 400 and 100 nitrous units, the ceiling in TotalNewHorsePower becomes 500.
  if (profile && profile->isRaceCar && stock) BaseEngineHorsePower = stock->stockPerformanceProfile.HorsePower;
  else if (profile && profile->isDriftCar && drift) BaseEngineHorsePower = drift->driftPerformanceProfile.HorsePower;
  else if (Car* car = _Car.get()) BaseEngineHorsePower = car->maxHP;
  NewEngineHorsePower = BaseEngineHorsePower;
  NitrousPower = BaseNitrousPower;
  TotalNewHorsePower = BaseNitrousPower + BaseEngineHorsePower;
}

// Built afresh for each use, so its raw pointers are not kept from one frame to the next. Touch
// takes precedence when the controls report both mobile and PC.
Car_Nitrous::Control Car_Nitrous::ReadControl() const {
  Control c;
  auto* controls = General_Controllers_Master::instance.get();
  if (!controls) return c;
  c.touch = controls->isMobile;
  c.keys = !c.touch && controls->isPC;
  if (auto* ui = Shared_Ui_Master::instance.get()) {
    if (GameObject* b = ui->Controller_Nitrous.get()) {
      c.buttonObject = b;
      c.button = b->GetComponentInChildren<MobileButton_Master>(true);
      c.look = b->GetComponentInChildren<ButtonSwitcher>(true);
    }
  }
  return c;
}

// Only the player's car reads the player's control: another car's component would share the
// control's flags and could start, block or end the player's burst.
void Car_Nitrous::InputStep() {
  // Starting comes before Evaluate, so a press can begin its burst in the same frame. PressToStop
  // also runs for other cars, since SwitchOffNitrous can end a burst without a control.
  Control c = isPlayer ? ReadControl() : Control{};
  if (isPlayer) {
    PressToStart(c);
    Release(c);
  }
  PressToStop(c);
  Evaluate();
  Empty(c);
  if (isPlayer) {
    if (NitrousActive) Burning();
    else Idle(c);
  }
  TooSlow();
}

void Car_Nitrous::PressToStart(const Control& c) {
  bool press = false;
  if (c.touch) press = c.button && c.button->isPressed && !c.showsOn();
  else if (c.keys) press = c.pressed() && !c.showsOn();
  if (!press || ActivateNitrous || isNitrousInputPressed || Speed() < kStartSpeed) return;
  if (c.look) c.look->enableBySystem = true;
  // Takes the first full jar: with jars of 40, 100 and 100 it is index 1. A partly filled jar
  // cannot start a burst.
  for (size_t i = 0; i < Nitrous_Jars.size(); ++i) {
    if (Nitrous_Jars[i] < 100.0f) continue;
    ActiveNitrousJar = static_cast<int>(i);
    NitrousPower = Nitrous_Jars[i];
    ActivateNitrous = isNitrousInputPressed = true;
    if (auto* controls = General_Controllers_Master::instance.get()) controls->_NitrousIndx = 1;
    ReCalculate_NitrousJarsIndx = 0;
    return;
  }
}

// The press that starts a burst must not end it too, so stopping is allowed only 0.05 s after the
// control has been let go.
void Car_Nitrous::Release(const Control& c) {
  bool released = c.touch ? (c.button && !c.button->isPressed) : (c.keys && !c.pressed());
  if (!released || !isNitrousInputPressed || isNitrousInputReadyToStop) return;
  Invoke(0.05f, [this] { isNitrousInputReadyToStop = true; });
}

void Car_Nitrous::PressToStop(const Control& c) {
  bool byControl = c.pressed() && c.showsOn() && isNitrousInputReadyToStop && isNitrousInputPressed;
  if (!byControl && !SwitchOffNitrous) return;
  Invoke(0.05f, [this] { StopNitrous(); });
  SwitchOffNitrous = false;
}

// Lowers the pressed flag and then raises ActivateNitrous, so that the next Evaluate finds a
// request without a press and takes its ending branch.
void Car_Nitrous::StopNitrous() {
  NitrousActive = NitrousActive_Ready = isNitrousInputPressed = isNitrousInputReadyToStop = false;
  ActivateNitrous = true;
}

// Consumes one request per call. NitrousInputIndx is 0 when a burst may start and 1 while one is
// running, and the busy flag has to agree with it in both branches.
void Car_Nitrous::Evaluate() {
  if (!ActivateNitrous) return;
  ActivateNitrous = false;
  if (Speed() <= kEvaluateSpeed) return;
  if (NitrousInputIndx == 0 && !isNitrousInputBusy && isNitrousInputPressed && NitrousPower > 0.0f) {
    NitrousActive = true;
    if (auto* hud = MapNitrousGauge::current.get()) hud->isCarNitrousActive = true;
    isNitrousInputBusy = true;
    // Sets the flag again in case a delayed clear queued by ControlReset falls in between; without
    // the flag the ending branch could not be taken.
    Invoke(0.1f, [this] { isNitrousInputBusy = true; });
    NitrousInputIndx = 1;
  } else if (NitrousInputIndx == 1 && isNitrousInputBusy && !isNitrousInputPressed) {
    NitrousActive = false;
    NitrousInputIndx = 0;
    isNitrousInputBusy = false;
    // This later clear lands after the delayed set from the start of the burst, however short the
    // burst was, so the flag ends up false.
    Invoke(0.1f, [this] { isNitrousInputBusy = false; });
  }
}

void Car_Nitrous::Empty(const Control& c) {
  // NitrousPower stays at or below zero until PressToStart loads a new jar, so this cut repeats
  // each frame until then.
  if (NitrousPower > 0.0f) return;
  NitrousActive = isNitrousInputPressed = isNitrousInputReadyToStop = NitrousActive_Ready = false;
  NitrousInputIndx = 0;
  if (c.showsOn()) ControlReset();
}

void Car_Nitrous::Burning() {
  FillNitrous = false;
  // Lets the first frame of a burst fire one backfire and queue one lead-in; Idle resets the index
  // for the next burst.
  if (NitrousCameraEffectDelayIndx == 0) {
    if (auto* effects = EffectsOf(gameObject())) effects->hitBackfire = true;
    Invoke(kLeadIn, [this] { LeadIn(); });
    NitrousCameraEffectDelayIndx = 1;
  }
  if (!NitrousActive_Ready || NitrousPower <= 0.0f || NewEngineHorsePower >= TotalNewHorsePower) return;
  // A rate per second made into a step per frame: 25 at 60 fps is about 0.42. The same step leaves
  // the jar and joins the horsepower, so 100 units last about 4 s while the power climbs by 100.
  float d = NitrousPowerReduceFactor / SmoothedFrameRate::fps();
  NewEngineHorsePower += d;
  NitrousPower -= d;
  // The index is a recorded field and may not fit the list, so it is checked before use.
  if (ActiveNitrousJar >= 0 && ActiveNitrousJar < static_cast<int>(Nitrous_Jars.size()))
    Nitrous_Jars[static_cast<size_t>(ActiveNitrousJar)] -= d;
  if (Car* car = _Car.get()) car->maxHP = NewEngineHorsePower;
}

// Before the specs are read the base is unknown: writing it would leave the car without power.
void Car_Nitrous::Idle(const Control& c) {
  FillNitrous = true;
  if (auto* hud = MapNitrousGauge::current.get()) hud->isCarNitrousActive = false;
  if (BaseEngineHorsePower > 0.0f) {
    NewEngineHorsePower = BaseEngineHorsePower;
    // Written in every idle frame, so a change made to maxHP elsewhere does not last on the
    // player's car unless BaseEngineHorsePower changes too.
    if (Car* car = _Car.get()) car->maxHP = BaseEngineHorsePower;
  }
  AudioSource* sound = Sound();
  // The index shows that LeadIn started the sound, so it is stopped once per burst.
  if (sound && sound->isPlaying() && isNitrousPlayingIndx == 1) {
    sound->Stop();
    isNitrousPlayingIndx = 0;
  }
  NitrousCameraEffectDelayIndx = 0;
  if (ReCalculate_NitrousJarsIndx == 0) {
    if (auto* hud = MapNitrousGauge::current.get()) hud->ReCalculate_NitrousJarsNow = true;
    ReCalculate_NitrousJarsIndx = 1;
  }
  SetCameraLook(false);
  if (!OnGasStationStop) {
    for (float& jar : Nitrous_Jars) {
      if (jar < 100.0f) {
        // All jars fill at the same time, by default 5 units a second, so an empty one needs about
        // 20 s. The small overshoot past 100 is set back to the base amount in the next frame.
        jar += NitrousPowerIncreaseFactor / SmoothedFrameRate::fps();
        TintButton(c, false);
      } else {
        jar = BaseNitrousPower;
        TintButton(c, true);
        NitrousInputIndx = 0;
      }
    }
  }
  // The control still shows on although no burst is running, either because one has just ended or
  // because Evaluate refused the press. Both are brought back to the resting state here.
  if (c.showsOn()) {
    ControlReset();
    ActivateNitrous = true;
    isNitrousInputPressed = isNitrousInputReadyToStop = false;
  }
}

void Car_Nitrous::TooSlow() {
  // Only raises the request: PressToStop sees it in the next frame and stops the burst 0.05 s
  // later.
  if (NitrousActive && Speed() < kStartSpeed) SwitchOffNitrous = true;
}

void Car_Nitrous::LeadIn() {
  // The burst may have ended during the 0.65 s wait, and then nothing may be switched on.
  if (!NitrousActive) return;
  AudioSource* sound = Sound();
  if (sound && !sound->isPlaying() && isNitrousPlayingIndx == 0) {
    sound->volume = kSoundVolume;
    sound->Play();
    isNitrousPlayingIndx = 1;
  }
  SetCameraLook(true);
  if (auto* effects = EffectsOf(gameObject())) effects->keepHitBackfire = true;
  // Opens the gate in Burning; until now the burst has used no units.
  NitrousActive_Ready = true;
}

// Puts the shared control back to off and ends the lasting backfire. The busy flag falls 0.1 s
// later, which holds off a new start for that time.
void Car_Nitrous::ControlReset() {
  Invoke(0.1f, [this] { isNitrousInputBusy = false; });
  if (auto* effects = EffectsOf(gameObject())) effects->keepHitBackfire = false;
  Control c = ReadControl();
  if (c.look) c.look->disableBySystem = true;
  if (auto* controls = General_Controllers_Master::instance.get()) controls->_NitrousIndx = 0;
}

void Car_Nitrous::TintButton(const Control& c, bool full) {
  auto* theme = GameThemes_Master::instance.get();
  if (!c.buttonObject || !theme) return;
  for (auto* ref : c.buttonObject->GetComponentsInChildren<MobileButton_Ref>(true)) {
    if (auto* image = ref->gameObject()->GetComponent<Image>())
      image->color = full ? theme->WhiteColor : theme->WhiteColor_Transparent;
    // Only the first marked part of the button is tinted, even when it has no image.
    return;
  }
}

// Null until the setup chain has made the holder, so callers have to test it.
AudioSource* Car_Nitrous::Sound() const {
  GameObject* holder = NitrousAudioSource.get();
  return holder ? holder->GetComponent<AudioSource>() : nullptr;
}

float Car_Nitrous::Speed() const {
  Car* car = _Car.get();
  // Without a car the speed is 0, which is below the starting speed, so no burst can begin.
  return car ? car->Speed : 0.0f;
}

}  // namespace velmora
