/*
 * Checks the collider under each wheel and, when its ground marker differs from the wheel's
 * groundIndx, gives the wheel that ground's marks, smoke and slip limit. SetupNow, raised in
 * Start, holds this back until the car has wheels. The marks and smoke are picked from
 * CarEffect_Master's lists by the Ground value, so both lists must hold asphalt first and dirt
 * second.
 */
#include "game/cars/effects/Car_GroundVFXManager.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "game/cars/effects/Skidmarks.h"
#include "game/cars/mechanics/CarEffect_Master.h"
#include "game/cars/physics/Car.h"
#include "game/cars/profiles/Car_Profile.h"
#include "game/cars/markers/Markers.h"

namespace velmora {

VELMORA_COMPONENT(Car_GroundVFXManager);

void Car_GroundVFXManager::Start() {
  _Car = gameObject()->GetComponentInParent<Car>();
  _Car_Profile = gameObject()->GetComponentInParent<Car_Profile>();
  // Start overwrites both limits, so values loaded through the reflected fields do not last; tune
  // them here.
  Asphalt_minAbs_slipRatio = 0.4f;
  Dirt_minAbs_slipRatio = 0.0055f;
  SetupNow = true;
}

void Car_GroundVFXManager::Update() {
  Setup();
  ClassifyWheels();
}

void Car_GroundVFXManager::Setup() {
  if (SetupNow && _Car && !_Car->wheels.empty()) SetupNow = false;
}

void Car_GroundVFXManager::ClassifyWheels() {
  Car* car = _Car.get();
  const Car_Profile* profile = _Car_Profile.get();
  // SwitchGround uses the CarEffect_Master instance without a test, so it has to be checked here.
  if (SetupNow || !CarEffect_Master::instance || !car || !profile || !(profile->isPlayer || profile->isClone)) return;
  for (const auto& w : car->wheels) {
    Collider* ground = w->onGround ? w->hit.collider.get() : nullptr;
    // A wheel in the air keeps its last ground, so landing on the same one switches nothing.
    if (!ground) continue;
    GameObject* o = ground->gameObject();
    if (o->GetComponent<AsphaltRef>()) {
      isAsphalt = true;
      isDirt = false;
      if (w->groundIndx != Asphalt) SwitchGround(*w, Asphalt);
    } else if (o->GetComponent<DirtRef>()) {
      isAsphalt = false;
      isDirt = true;
      if (w->groundIndx != Dirt) SwitchGround(*w, Dirt);
    }
  }
}

// The wheel's strip ends where its ground changes. The marks already laid stay: clearing the
// ground's whole store would wipe every car's marks whenever one wheel came back onto it.
void Car_GroundVFXManager::SwitchGround(CarWheel& wheel, Ground ground) {
  CarEffect_Master* effects = CarEffect_Master::instance.get();
  wheel.particle = nullptr;
  if (auto* smoke = wheel.smoke_VFX.get()) smoke->Stop();
  // The object outlives the stop by 2.5 s, so smoke already in the air can fade instead of
  // vanishing.
  if (GameObject* old = wheel.smoke_VFXObj.get()) Destroy(old, 2.5f);
  wheel.smoke_VFXObj = nullptr;
  wheel.smoke_VFX = nullptr;
  wheel.hasParticle = false;
  wheel.lastSkid = -1;
  const auto k = static_cast<size_t>(ground);
  // A list too short for the ground gives an empty reference: with one entry in skidmarks, dirt
  // (1) leaves the wheel without marks.
  wheel.skid = k < effects->skidmarks.size() ? effects->skidmarks[k] : Ref<Skidmarks>();
  wheel.particle = k < effects->ParticleSystems.size() ? effects->ParticleSystems[k] : Ref<GameObject>();
  wheel.StreetSurface = true;
  // Recording the ground keeps the next frame from switching again.
  wheel.groundIndx = ground;
  wheel.minAbs_slipRatio = wheel.minSlip = ground == Asphalt ? Asphalt_minAbs_slipRatio : Dirt_minAbs_slipRatio;
}

}  // namespace velmora
