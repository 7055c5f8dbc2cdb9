/*
 * Carries out requests that other code raises as flags on a car. Each Update first handles the
 * reflection probe, then disable, enable, pause and freeze, and last the map arrow and the sounds.
 * Enable picks between a player branch and a marker branch, which differ in the arrow's colour,
 * size and parent. Most components are reached by type name, and one the car lacks is skipped.
 * Flags are cleared once handled, except FreezeCarNow, which holds the car until someone else
 * lowers it.
 */
#include "game/cars/profiles/Car_ComponentsProfile.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Documents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/cars/markers/Markers.h"
#include "game/cars/mechanics/CarEffect_Master.h"
#include "game/cars/mechanics/Car_Nitrous.h"
#include "game/cars/physics/CarController.h"
#include "game/cars/profiles/Car_Profile.h"
#include "game/shell/session/NamedComponents.h"
#include "game/cars/sound/SoundController.h"
#include "game/shell/saves/Paths_Master.h"
#include "game/shell/saves/PlayerDataProfile.h"
#include "game/shell/settings/AudioSettings_Master.h"
#include "game/shell/settings/GameThemes_Master.h"

namespace velmora {

VELMORA_COMPONENT(Car_ComponentsProfile);

namespace {

// What an enable switches on, in this order; a disable switches the first six off.
constexpr const char* kRoleComponents[] = {
    "CarEffects", "Car_ActionsTrigger", "Car_RacingTrigger", "Car_World_Integrations", "Car_GroundVFXManager",
    "Car_VisualEffects_Handler", "Car_Nitrous", "Car_Handler", "Car_Lights"};
// Counts from the front of the table, so a new entry among the first six must raise it. The last
// three stay outside because Disable treats them by name: Car_Nitrous has a ready flag to clear
// first, and Car_Lights goes off only on a player's car.
constexpr int kSwitchedOffByDisable = 6;

}  // namespace

void Car_ComponentsProfile::Awake() {
  // The callback only raises the flag; the probe itself is made in the next Update that sees it.
  Invoke(2.0f, [this] { SetupComponentsNow = true; });
}

// The order matters: Enable raises SetAudioComponents, which AudioStep then handles in the same
// frame, and the arrow is placed after a freeze has put the car back.
void Car_ComponentsProfile::Update() {
  ReflectionProbeStep();
  SwitchStep();
  AudioStep();
}

// A player's arrow left the car for the scene root; it goes with the car.
void Car_ComponentsProfile::OnDestroy() {
  GameObject* arrow = spriteRendererObject.get();
  if (arrow && !arrow->transform()->IsChildOf(transform())) Destroy(arrow);
}

// Searches below the car only, so a player's arrow that has moved to the scene root is no longer
// found. Returns null when no mesh is on the layer.
MeshRenderer* Car_ComponentsProfile::FindArrow(bool activeOnly) const {
  const int layer = Layers::NameToLayer("Minimap");
  for (MeshRenderer* r : gameObject()->GetComponentsInChildren<MeshRenderer>(!activeOnly))
    if (r->gameObject()->layer() == layer) return r;
  return nullptr;
}

void Car_ComponentsProfile::TakeArrow(MeshRenderer* arrow, bool player) {
  spriteRenderer = arrow;
  spriteRendererObject = arrow->gameObject();
  GameObject* o = arrow->gameObject();
  o->SetActive(true);
  if (const GameThemes_Master* themes = GameThemes_Master::instance.get())
    arrow->material()->SetMainColor(player ? themes->RedColor : themes->BlueColor);
  const float scale = player ? kPlayerArrowScale : kMarkerArrowScale;
  o->transform()->SetLocalScale(glm::vec3(scale));
  // The player's arrow leaves the car so that AudioStep can set its position and angles without
  // the car's pitch and roll. A marker arrow stays a child, is turned flat once and then moves
  // with the car.
  if (player) o->transform()->SetParent(nullptr, true);
  else o->transform()->SetLocalEulerAngles(glm::vec3(90, 0, 0));
}

Car_Profile* Car_ComponentsProfile::Profile() const { return gameObject()->GetComponent<Car_Profile>(); }

Component* Car_ComponentsProfile::Find(const char* type) const { return gameObject()->GetComponentByName(type); }

void Car_ComponentsProfile::Switch(const char* type, bool on) const {
  if (Component* c = Find(type)) c->SetEnabled(on);
}

void Car_ComponentsProfile::Raise(const char* type, const char* field, bool value) const {
  NamedComponents::SetFlag(Find(type), field, value);
}

void Car_ComponentsProfile::ShowDriver(bool on) const {
  // Inactive objects are searched too, or Enable could not find the driver that Disable has
  // hidden.
  if (auto* driver = gameObject()->GetComponentInChildren<Car_Driver>(true)) driver->gameObject()->SetActive(on);
}

bool Car_ComponentsProfile::IntroRunning() { return NamedComponents::FindInScene("GameIntro") != nullptr; }

void Car_ComponentsProfile::ReflectionProbeStep() {
  if (!SetupComponentsNow) return;
  // Lowered before the checks, so this is a single attempt: if the paths are not ready yet,
  // nothing is made until the flag is raised again. AI cars and clones get no probe.
  SetupComponentsNow = false;
  Paths_Master* paths = Paths_Master::instance.get();
  Car_Profile* profile = Profile();
  if (!paths || !paths->isPathsReady || (profile && (profile->isAi || profile->isClone))) return;
  GameObject* probe = Instantiate(Resources::Load(paths->inGame_Cars_Database_Path + "CarReflection"));
  if (!probe) return;
  probe->transform()->SetParent(transform(), false);
  probe->transform()->SetLocalPosition(glm::vec3(0.0f, 2.0f, 0.0f));
  probe->SetActive(false);
  reflectionProbe = probe;
}

// Disable runs before Enable, so with both flags up the car ends enabled. A pause runs through
// several frames: Pause stores the position, the freeze flag follows 0.05 seconds later, each
// frozen frame writes the position back, and once the flag is lowered from outside Resume runs.
void Car_ComponentsProfile::SwitchStep() {
  if (DisableComponentsNow) Disable();
  if (EnableComponentsNow) Enable();
  if (PauseCarNow && PauseCarIndx == 0) Pause();
  if (FreezeCarNow) {
    transform()->SetPosition(CarPositionspriteRendererObject);
    frozen_ = true;
    // Leaving here keeps Resume from running while the car is still held.
    return;
  }
  // A pause resumes once its freeze has been lifted, not on the frame it began.
  if (PauseCarIndx == 1 && frozen_) Resume();
}

// Parks the car: handbrake full on, foot brake released, steering held at _SteerAxis. The
// CarController stays enabled so that these inputs have something to act on.
void Car_ComponentsProfile::Disable() {
  Car_Profile* profile = Profile();
  if (profile) profile->isCarActive = false;
  if (auto* hub = gameObject()->GetComponent<CarController>()) {
    hub->AiInput = true;
    hub->_BrakeAxis = 0;
    hub->_HandbrakeAxis = 1;
    hub->_SteerAxis = _SteerAxis;
  }
  if (auto* sound = gameObject()->GetComponent<SoundController>()) sound->volume = 0;
  for (int i = 0; i < kSwitchedOffByDisable; ++i) Switch(kRoleComponents[i], false);
  if (auto* nitrous = gameObject()->GetComponent<Car_Nitrous>()) nitrous->isNitrousComponentsReady = false;
  Switch("Car_Nitrous", false);
  Switch("Car_Handler", false);
  // Fuel, cameras and lights are switched off only for a player; other cars keep theirs as they
  // were.
  if (profile && profile->isPlayer) {
    Switch("Car_Gas", false);
    Switch("Car_CamsProfile", false);
    Switch("Car_Lights", false);
    Raise("Car_Lights", "TurnOffCar", true);
  }
  if (Component* skills = NamedComponents::FindBelow(gameObject(), "Car_Skills", false)) skills->SetEnabled(false);
  ShowDriver(false);
  if (MeshRenderer* arrow = FindArrow(true)) {
    spriteRenderer = arrow;
    arrow->gameObject()->SetActive(false);
  }
  Activate_PlayerSpriteRenderer = false;
  DisableComponentsNow = false;
}

void Car_ComponentsProfile::Enable() {
  // Only a request: AudioStep hands over the sounds and enables the SoundController later in this
  // same frame.
  SetAudioComponents = true;
  Car_Profile* profile = Profile();
  if (profile) profile->isCarActive = true;
  ShowCustomisationHolders();
  if (auto* hub = gameObject()->GetComponent<CarController>()) {
    hub->AiInput = false;
    hub->SetEnabled(true);
  }
  // All nine go on here, including the three that Disable switches by name.
  for (const char* type : kRoleComponents) Switch(type, true);
  Raise("Car_Lights", "TurnOffCar", false);
  Raise("Car_Lights", "TurnOnCar", true);
  // While a GameIntro is in the scene, even the player's car takes the marker branch.
  if (profile && profile->isPlayer && !IntroRunning()) PlayerBranch();
  else MarkerBranch();
  ShowDriver(true);
  EnableComponentsNow = false;
}

// AI cars are left alone, and so is everything while the intro gameplay runs. A clone shows its
// own customisation holder and gets no skills; other cars show the normal holder and get their
// skills two seconds later.
void Car_ComponentsProfile::ShowCustomisationHolders() {
  PlayerDataProfile* player = PlayerDataProfile::instance.get();
  Car_Profile* profile = Profile();
  if (!player || player->is_OnIntroGameplay || !profile || profile->isAi) return;
  if (!profile->isClone) {
    Invoke(2.0f, [this] {
      // Looked up when the delay ends rather than before it, so no pointer has to stay valid for
      // two seconds.
      Component* skills = NamedComponents::FindBelow(gameObject(), "Car_Skills", false);
      if (!skills) return;
      NamedComponents::SetFlag(skills, "Enable_CarsSkills", true);
      skills->SetEnabled(true);
    });
    if (auto* own = gameObject()->GetComponentInChildren<Customizations_Ref>(true)) own->gameObject()->SetActive(true);
  } else if (auto* twin = gameObject()->GetComponentInChildren<Customizations_Clone_Ref>(true)) {
    twin->gameObject()->SetActive(true);
  }
}

void Car_ComponentsProfile::PlayerBranch() {
  Car_Profile* profile = Profile();
  if (profile && !profile->act_AsPlayer && CarFuelIndx == 0) {
    Switch("Car_Gas", true);
    CarFuelIndx = 1;
  }
  Switch("Car_CamsProfile", true);
  // An arrow already held is kept, since a detached one could not be found below the car again.
  if (!spriteRendererObject)
    if (MeshRenderer* arrow = FindArrow(false)) TakeArrow(arrow, true);
  Activate_PlayerSpriteRenderer = true;
}

void Car_ComponentsProfile::MarkerBranch() {
  if (MeshRenderer* arrow = FindArrow(false)) TakeArrow(arrow, false);
  Raise("Car_Lights", "TurnOn_Off_DayLights", true);
}

void Car_ComponentsProfile::Pause() {
  if (auto* sound = gameObject()->GetComponent<SoundController>()) sound->volume = 0;
  // Stored at once although the freeze starts 0.05 seconds later, so the car is put back to where
  // the pause was asked for.
  CarPositionspriteRendererObject = transform()->position();
  Invoke(0.05f, [this] { FreezeCarNow = true; });
  PauseCarNow = false;
  // Blocks a second pause, which would overwrite the stored position. A PauseCarNow raised
  // meanwhile stays up and takes effect after Resume.
  PauseCarIndx = 1;
}

void Car_ComponentsProfile::Resume() {
  PauseCarIndx = 0;
  frozen_ = false;
  auto* sound = gameObject()->GetComponent<SoundController>();
  if (!sound) return;
  const AudioSettings_Master* audio = AudioSettings_Master::instance.get();
  // Takes the volume from the settings, or full volume where no settings object exists.
  sound->volume = audio ? audio->CarVolume : 1.0f;
}

void Car_ComponentsProfile::AudioStep() {
  // The detached arrow lies flat over the car, pointing where it heads.
  if (GameObject* arrow = spriteRendererObject.get(); arrow && Activate_PlayerSpriteRenderer) {
    arrow->transform()->SetPosition(transform()->position());
    // Only the car's heading is used: a yaw of 90 gives the arrow a yaw of 0, whatever the car's
    // pitch and roll.
    arrow->transform()->SetLocalEulerAngles(glm::vec3(90, transform()->localEulerAngles().y - 90, -90));
  }
  if (!SetAudioComponents) return;
  auto* sound = gameObject()->GetComponent<SoundController>();
  if (sound) {
    if (CarEffect_Master* shared = CarEffect_Master::instance.get()) {
      // The shared sounds are assigned before the component is enabled, so it does not start
      // without them. With no CarEffect_Master it keeps the sounds it has.
      sound->rollingDirt_Audio = shared->rollingDirt;
      sound->skid_Asphalt_Audio = shared->AsphaltSkid;
      sound->skid_Dirt_Audio = shared->DirtSkid;
      sound->scrub_Audio = shared->Scrup_Audio;
      sound->BrakesHiss_Audio = shared->BrakesHiss_Audio;
      sound->Windrush_Audio = shared->Windrush_Audio;
    }
    sound->SetEnabled(true);
    sound->volume = 1;
  }
  SetAudioComponents = false;
}

}  // namespace velmora
