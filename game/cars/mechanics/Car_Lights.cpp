/*
 * Drives a car's lamps by writing values into each lamp's own material. Each frame Update handles
 * a request to switch the car on or off, then reverse, and Show turns the values into glow and
 * switches the road spotlights. If both requests are up, the on branch wins and drops the off
 * request. The order matters: Reverse comes after BrakeLights so that it can darken the rear
 * lamps, and Show comes last so that it reads what the earlier steps wrote.
 */
#include "game/cars/mechanics/Car_Lights.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mesh.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "game/cars/physics/CarController.h"
#include "game/cars/profiles/Car_Profile.h"
#include "game/cars/sound/SoundController.h"
#include "game/shell/settings/AudioSettings_Master.h"
#include "game/shell/settings/GameThemes_Master.h"
#include "game/shell/settings/GameplaySettings_Master.h"
#include "game/cars/session/MapHud.h"
#include "game/shell/session/MapSession.h"

namespace velmora {

VELMORA_COMPONENT(Car_Lights);

namespace {

// At or below this speed the car counts as standing for the brake lights.
constexpr float kStanding = 2.0f;
// The lamp kind cast to int picks the entry, so this order has to match the enum's values.
constexpr const char* kLampValue[] = {"_FrontLights", "_RearLights", "_ReverseLights"};
using Kind = Car_Lights_Ref::Lamp;

// Sets a value through the place kept for it, finding that place on the first write.
void Put(Material& m, float*& slot, const char* property, float value) {
  // The first write goes by name, so the value exists before its place is asked for. The kept
  // pointer belongs to that one material, and MaterialOf clears it when the material changes.
  if (!slot) {
    m.SetFloat(property, value);
    slot = m.FloatSlot(property);
  } else {
    *slot = value;
  }
}

}  // namespace

void Car_Lights::Update() {
  FirstFrame();
  if (TurnOnCar) {
    SwitchedOn();
    FrontLights();
    BrakeLights();
  } else if (TurnOffCar) {
    SwitchOff();
  }
  Reverse();
  Show();
}

// The lamps ahead also get a spot light each, on while the front lights are.
void Car_Lights::FirstFrame() {
  // The lamps are collected once, so a lamp added to the car later is not picked up.
  if (found_) return;
  found_ = true;
  idleBrakeEmissionValue = BrakeMinEmissionValue = 0.0f;
  for (Car_Lights_Ref* lamp : gameObject()->GetComponentsInChildren<Car_Lights_Ref>(true)) {
    lamps_.emplace_back().ref = lamp;
    if (lamp->lamp != Car_Lights_Ref::Lamp::Front) continue;
    auto* filter = lamp->gameObject()->GetComponent<MeshFilter>();
    GameObject* beam = GameObject::Create("Headlight");
    beam->transform()->SetParent(lamp->transform(), false);
    if (filter && filter->mesh()) beam->transform()->SetLocalPosition(filter->mesh()->bounds.center());
    beam->transform()->SetLocalRotation(Transform::Euler(glm::vec3(6.0f, 0.0f, 0.0f)));
    auto* light = beam->AddComponent<Light>();
    light->type = Light::Spot;
    light->color = Color(1.0f, 0.95f, 0.82f);
    light->intensity = 3.0f;
    light->range = 45.0f;
    light->spotAngle = 55.0f;
    light->shadows = false;
    // The beam starts dark, and Show sets it from DayLightsActive in the same frame.
    light->SetEnabled(false);
    headlights_.push_back(light);
  }
}

void Car_Lights::SwitchedOn() {
  TurnOffCar = false;
  if (auto* hub = gameObject()->GetComponentInParent<CarController>()) {
    Speed = static_cast<float>(hub->Speed);
    _Gear = static_cast<float>(hub->Gear);
    _ThrottleAxis = hub->_ThrottleAxis;
    _BrakeAxis = hub->_BrakeAxis;
  }
  // The index lets the volume be set once per switch-on, and only in a running map session;
  // SwitchOff puts it back to 0 for the next time.
  if (MapSession::Running() && TurnOnCarIndx == 0) {
    auto* sound = gameObject()->GetComponentInParent<SoundController>();
    auto* audio = AudioSettings_Master::instance.get();
    if (sound && audio) sound->volume = audio->CarVolume;
    TurnOnCarIndx = 1;
  }
}

// A request within 0.15 s of the last toggle waits for the block to end.
void Car_Lights::FrontLights() {
  const auto* profile = gameObject()->GetComponentInParent<Car_Profile>();
  if (!profile || !(profile->isPlayer || profile->isClone) || !TurnOn_Off_DayLights || TurnOn_Off_DayLightsIndx == 1)
    return;
  const bool on = !DayLightsActive;
  SetOnAll(Kind::Front, on ? 1.0f : 0.0f);
  // A clone's lamps switch too, but only the player's car may colour the indicators on the HUD and
  // the settings page.
  if (profile->isPlayer) {
    if (auto* theme = GameThemes_Master::instance.get()) {
      MapHud* hud = MapHud::current.get();
      auto* page = GameplaySettings_Master::instance.get();
      if (hud && hud->LightsIndicator) hud->LightsIndicator->color = on ? theme->HUD_OnColor : theme->HUD_OffColor;
      if (page && page->LightsIndicator) page->LightsIndicator->color = on ? theme->WhiteColor : theme->HUD_OffColor;
    }
  }
  DayLightsActive = on;
  TurnOn_Off_DayLights = false;
  TurnOn_Off_DayLightsIndx = 1;
  Invoke(0.15f, [this] { TurnOn_Off_DayLightsIndx = 0; });
}

// A standing car shows its brake lights.
void Car_Lights::BrakeLights() {
  const bool rise = (Speed > kStanding && _BrakeAxis > 0.0f && _Gear > 0.0f) || (Speed <= kStanding && _BrakeAxis == 0.0f);
  const bool fall = Speed > kStanding && _BrakeAxis == 0.0f;
  // With the default factor of 0.1 the glow takes about ten frames from 0 to 1. It is counted in
  // frames, so a higher frame rate fades faster.
  if (rise) BrakeEmissionValue = std::min(BrakeEmissionValue + BrakeEmissionFactor, 1.0f);
  else if (fall)
    BrakeEmissionValue = BrakeEmissionValue > idleBrakeEmissionValue ? BrakeEmissionValue - BrakeEmissionFactor
                                                                     : idleBrakeEmissionValue;
  SetOnAll(Kind::Rear, BrakeEmissionValue);
}

// Clears its own request at the end, so it runs for one frame. With TurnOnCar down as well,
// BrakeLights no longer rewrites the rear value and the lamps stay dark.
void Car_Lights::SwitchOff() {
  if (auto* sound = gameObject()->GetComponentInParent<SoundController>()) sound->volume = 0.0f;
  for (Kind k : {Kind::Front, Kind::Rear, Kind::Reverse}) SetOnAll(k, 0.0f);
  DayLightsActive = false;
  TurnOnCarIndx = 0;
  TurnOnCar = TurnOffCar = false;
}

// While the gear is negative this overrides the rear value each frame. isReversing remembers that
// the reverse lamps were lit, so they are cleared once on leaving reverse; BrakeLights restores
// the rear value by itself while the car is on.
void Car_Lights::Reverse() {
  auto* hub = gameObject()->GetComponentInParent<CarController>();
  if (hub && hub->Gear < 0) {
    SetOnAll(Kind::Rear, 0.0f);
    SetOnAll(Kind::Reverse, 1.0f);
    isReversing = 1;
  } else if (isReversing == 1) {
    SetOnAll(Kind::Reverse, 0.0f);
    isReversing = 0;
  }
}

// Each lamp glows by the value of its kind; the headlights shine while the front lights are on.
void Car_Lights::Show() {
  for (Lamp& lamp : lamps_) {
    Material* m = MaterialOf(lamp);
    if (!m) continue;
    const int own = static_cast<int>(lamp.ref->lamp);
    // Only looks the place up without creating it; a material that lacks the value counts as 0.
    if (!lamp.values[own]) lamp.values[own] = m->FloatSlot(kLampValue[own]);
    const float value = std::clamp(lamp.values[own] ? *lamp.values[own] : 0.0f, 0.0f, 1.0f);
    // The strength runs from 1 up to the lamp's glow: with glow 3 and value 0.5 it is 1 + 2 * 0.5
    // = 2. A glow below 1 counts as 1, so such a lamp stays at strength 1.
    Put(*m, lamp.strength, "_EmissionStrength", 1.0f + (std::max(lamp.ref->glow, 1.0f) - 1.0f) * value);
  }
  for (const auto& light : headlights_)
    if (light) light->SetEnabled(DayLightsActive);
}

// Writes the value to every lamp's material, whatever the lamp's own kind; Show later reads just
// the value of the lamp's kind.
void Car_Lights::SetOnAll(Car_Lights_Ref::Lamp kind, float value) {
  const int k = static_cast<int>(kind);
  for (Lamp& lamp : lamps_)
    if (Material* m = MaterialOf(lamp)) Put(*m, lamp.values[k], kLampValue[k], value);
}

// A lamp's own copy of its material, as the renderer hands it out; null once the lamp or its
// renderer is gone.
Material* Car_Lights::MaterialOf(Lamp& lamp) {
  if (!lamp.ref) return nullptr;
  if (!lamp.renderer) lamp.renderer = lamp.ref->gameObject()->GetComponent<MeshRenderer>();
  if (!lamp.renderer) return nullptr;
  const auto& list = lamp.renderer->sharedMaterials;
  // True on the first call and whenever something else replaced the renderer's first material. The
  // renderer then makes the lamp's copy, and the kept places are dropped because they point into
  // the old material.
  if (!lamp.material || list.empty() || list[0] != lamp.material) {
    lamp.renderer->material();
    lamp.material = lamp.renderer->sharedMaterials[0];
    lamp.values[0] = lamp.values[1] = lamp.values[2] = lamp.strength = nullptr;
  }
  return lamp.material.get();
}

}  // namespace velmora
