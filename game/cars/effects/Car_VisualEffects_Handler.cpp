/*
 * Works out the player car's dirt, tyre radius, dirt drag, standstill exhaust pops and smoke
 * softness each frame, and plays a whoosh near AI traffic. The surface comes from the flags of
 * Car_GroundVFXManager, and the other inputs from components found on the object or its parents.
 * Dirt, tyre radius and drag also wait for a minimum speed. The whoosh is not limited to the
 * player: OnTriggerEnter raises newWhooshing, and Whoosh answers it in a later Update.
 */
#include "game/cars/effects/Car_VisualEffects_Handler.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/cars/effects/Car_GroundVFXManager.h"
#include "game/cars/mechanics/CarEffect_Master.h"
#include "game/cars/mechanics/Car_BrakeAssistant.h"
#include "game/cars/mechanics/Car_Handler.h"
#include "game/cars/mechanics/Car_LaunchController.h"
#include "game/cars/mechanics/SmoothedFrameRate.h"
#include "game/cars/physics/Car.h"
#include "game/cars/physics/CarController.h"
#include "game/cars/profiles/Car_Profile.h"
#include "game/cars/profiles/DriftingCar_PerformanceData.h"
#include "game/cars/profiles/NewStockPerformanceData.h"
#include "game/shell/session/NamedComponents.h"

namespace velmora {

VELMORA_COMPONENT(Car_VisualEffects_Handler);

namespace {

constexpr float kEffectsSpeed = 20.0f;
constexpr float kWhooshSpeed = 100.0f;

// The walk starts at the object itself, so a wheel model that carries its own renderer counts as
// within the wheel.
bool Within(const GameObject* o, const GameObject* root) {
  for (const Transform* t = o->transform(); t; t = t->parent())
    if (t->gameObject() == root) return true;
  return false;
}

}  // namespace

void Car_VisualEffects_Handler::Start() {
  GameObject* o = gameObject();
  _Car = o->GetComponentInParent<Car>();
  _CarController = o->GetComponentInParent<CarController>();
  _Car_LaunchController = o->GetComponentInParent<Car_LaunchController>();
  _Car_BrakeAssistant = o->GetComponentInParent<Car_BrakeAssistant>();
  _Car_Handler = o->GetComponentInParent<Car_Handler>();
}

// Found once and kept; searched again only while missing.
template <class T>
T* Car_VisualEffects_Handler::Above(Ref<T>& kept) const {
  if (!kept) kept = gameObject()->GetComponentInParent<T>();
  return kept.get();
}

// The flag stays as the last classified wheel left it, so a car in the air keeps its surface.
// Without a Car_GroundVFXManager neither OnAsphalt nor OnDirt holds.
bool Car_VisualEffects_Handler::OnAsphalt() {
  auto* g = Above(ground_);
  return g && g->isAsphalt;
}

bool Car_VisualEffects_Handler::OnDirt() {
  auto* g = Above(ground_);
  return g && g->isDirt;
}

// The first-run intro drive's car shows none of this.
void Car_VisualEffects_Handler::Update() {
  const auto* profile = Above(profile_);
  Car* car = _Car.get();
  if (car && profile && profile->isPlayer && !NamedComponents::FindInScene("GameIntro")) {
    // Set before DirtDrag, which tests it in the same frame.
    if (Car_Handler* h = _Car_Handler.get()) isOnGround = h->isCarOnGround;
    if (car->Speed > kEffectsSpeed) {
      Dirt();
      TyreAirValue();
      DirtDrag();
    }
    StandStillBackfire();
    SmokeDensity();
  }
  Whoosh();
}

// timeToDirtMask is one clock for both surfaces, and DirtValue moves a step only when it has run
// out. Dirt waits 1 / 1.65 of the asphalt time and its step is twice as big, so a car gets dirty
// about 3.3 times as fast as it cleans. Cleaning stops once the value is 0.5 or less.
void Car_VisualEffects_Handler::Dirt() {
  const float step = Time::deltaTime() * kDirtClockRate;
  if (OnAsphalt()) {
    if (timeToDirtMask < baseTimeToDirtMask) {
      timeToDirtMask += step;
    } else if (DirtValue > 0.5f) {
      DirtValue -= DirtValueFactor * 0.5f;
      timeToDirtMask = 0.0f;
    }
  } else if (OnDirt()) {
    if (timeToDirtMask < baseTimeToDirtMask / 1.65f) {
      timeToDirtMask += step;
    } else if (DirtValue < MaxDirtValue) {
      DirtValue += DirtValueFactor;
      timeToDirtMask = 0.0f;
    }
  } else {
    return;
  }
  WriteDirt();
}

// The body takes half the dirt value, the wheels a quarter. The car's renderers are gathered
// once, and again when one of them is gone (a part swapped).
void Car_VisualEffects_Handler::WriteDirt() {
  // The loop below uses each renderer without a test, so a list with one gone must be gathered
  // again first.
  if (!dirtPartsFound_ || std::any_of(dirtParts_.begin(), dirtParts_.end(), [](const DirtPart& p) { return !p.renderer; }))
    CollectDirtParts();
  static const std::string kDirtStrength = "_Dirt_Strength";
  for (DirtPart& p : dirtParts_) {
    // A DirtValue of 0.8 gives 0.4 on the body and 0.2 on a wheel.
    const float value = DirtValue * p.share;
    MeshRenderer* renderer = p.renderer.get();
    // Once written, the renderer's materials are its own copies: its list, unchanged, is what was written.
    const auto& listed = renderer->sharedMaterials;
    // Skips the write only if both the value and the materials are unchanged. DirtValue stands
    // still between clock steps, so most frames end here, while a material swapped in is still
    // written at once.
    if (value == p.written && std::equal(listed.begin(), listed.end(), p.wrote.begin(), p.wrote.end(),
                                         [](const auto& m, const Material* w) { return m.get() == w; }))
      continue;
    const auto& materials = renderer->materials();
    p.wrote.clear();
    for (const auto& m : materials) {
      if (m) m->SetFloat(kDirtStrength, value);
      // Empty slots are recorded as null, so the list keeps the same length and order as
      // sharedMaterials for the next comparison.
      p.wrote.push_back(m.get());
    }
    p.written = value;
  }
}

// A renderer under one of the car's wheelModel objects counts as wheel, and the rest under the car
// as body.
void Car_VisualEffects_Handler::CollectDirtParts() {
  Car* car = _Car.get();
  std::vector<GameObject*> wheels;
  for (const auto& w : car->wheelModel)
    if (w) wheels.push_back(w.get());
  dirtParts_.clear();
  for (MeshRenderer* r : car->gameObject()->GetComponentsInChildren<MeshRenderer>(true)) {
    bool wheel = std::any_of(wheels.begin(), wheels.end(), [&](GameObject* w) { return Within(r->gameObject(), w); });
    dirtParts_.push_back({r, wheel ? 0.25f : 0.5f});
  }
  dirtPartsFound_ = true;
}

// Kept as designed: the tyres sit lower on dirt, which changes the gearing, the ride height and
// the slip the skills see, not only the look.
void Car_VisualEffects_Handler::TyreAirValue() {
  // Zero stands for no known ground and leaves the radii alone.
  const float share = OnAsphalt() ? 0.975f : OnDirt() ? 0.85f : 0.0f;
  if (share == 0.0f) return;
  Car& car = *_Car;
  // Scales the profile's radius, not the car's current one, so running each frame does not shrink
  // the tyre further. A profile radius of 0.34 gives 0.3315 on asphalt and 0.289 on dirt. A radius
  // of zero or less leaves that axle as it is.
  auto apply = [&](float front, float rear) {
    if (front > 0.0f) car.wheelsFront.radius = front * share;
    if (rear > 0.0f) car.wheelsRear.radius = rear * share;
  };
  GameObject* o = gameObject();
  if (auto* stock = o->GetComponentInParent<NewStockPerformanceData>())
    apply(stock->stockPerformanceProfile.FrontWheelsRadius, stock->stockPerformanceProfile.RearWheelsRadius);
  // Applied second, so a drift profile wins over a stock one when the car has both.
  if (auto* drift = o->GetComponentInParent<DriftingCar_PerformanceData>())
    apply(drift->driftPerformanceProfile.FrontWheelsRadius, drift->driftPerformanceProfile.RearWheelsRadius);
}

// The car's tyres are road tyres: the tyre data that would name offroad ones is not on the car.
void Car_VisualEffects_Handler::DirtDrag() {
  if (!Car_BodyLinerDamping_Manager_Active || !isOnGround || !OnDirt()) return;
  Active_Dirt_Drag = NonOffroadTires_Dirt_Drags;
  if (RigidBody* body = _Car->rigidbody.get()) body->drag = Active_Dirt_Drag;
}

// Lifting off after revving to the limit at a standstill pops the exhaust four times in five.
void Car_VisualEffects_Handler::StandStillBackfire() {
  CarController* hub = _CarController.get();
  if (!hub) return;
  // Full throttle at a standstill arms the pop again on each frame it lasts. The draw below waits
  // for the first frame the throttle is under 1.
  if (hub->_ThrottleAxis >= 1.0f && hub->isCarFullyStopped) {
    newBackfireIndx = prepareNewBackfireIndx = 0;
    prepareNewBackfire = true;
  } else if (!hub->isCarFullyStopped) {
    // Moving off cancels an armed pop.
    newBackfireIndx = prepareNewBackfireIndx = 0;
    prepareNewBackfire = newBackfire = false;
  } else if (prepareNewBackfire && prepareNewBackfireIndx == 0) {
    // Draws 0 to 4, where 0 means no pop. Disarming right after keeps it to one draw per release;
    // otherwise a new draw each frame would soon make the pop certain.
    newBackfireIndx = Random::Range(0, 5);
    if (newBackfireIndx != 0) newBackfire = true;
    prepareNewBackfire = false;
    prepareNewBackfireIndx = 1;
  }
  if (newBackfire) {
    _Car->SetBackfire(true);
    newBackfire = false;
  }
}

void Car_VisualEffects_Handler::SmokeDensity() {
  if (Car_LaunchController* l = _Car_LaunchController.get()) isBurnout = l->isBurnout;
  if (Car_BrakeAssistant* b = _Car_BrakeAssistant.get()) isDrifting = b->isDrifting;
  // Off asphalt the density is frozen and the wheels' smoke is left alone.
  if (!OnAsphalt()) return;
  if (isBurnout || isDrifting) {
    if (smokeDesity < 1.0f) smokeDesity += newSmokeDensityFactor;
  } else if (smokeDesity > 0.0f) {
    // Dividing by the frame rate keeps the fade about equally long at different rates: with
    // smokeLerpDesity at 3 and 60 fps each frame takes 5 percent. The clamp stops a very low rate
    // from taking more than is left.
    smokeDesity -= smokeDesity * std::clamp(smokeLerpDesity / SmoothedFrameRate::fps(), 0.0f, 1.0f);
    // A fall by shares would only creep towards zero, so the tail is cut off here.
    if (smokeDesity <= 0.0025f) smokeDesity = 0.0f;
  }
  // Written each frame on asphalt even when the density is unchanged, so smoke a wheel gained
  // after a ground switch takes the value too.
  for (const auto& w : _Car->wheels)
    if (ParticleSystem* smoke = w->smoke_VFX.get()) smoke->SetFloat("Soft Particle Fade Distance", baseSmokeDesity + smokeDesity);
}

void Car_VisualEffects_Handler::OnTriggerEnter(Collider* other) {
  Car* car = _Car.get();
  if (!other || !car || car->Speed < kWhooshSpeed) return;
  // The traffic component may sit on a parent of the collider that was touched, so the whole chain
  // is searched.
  for (Transform* t = other->transform(); t; t = t->parent())
    if (t->gameObject()->GetComponentByName("AiTraffic_CarManager")) {
      newWhooshing = true;
      return;
    }
}

// One whoosh at a time: the request is cleared when the sound's object goes, a second later.
void Car_VisualEffects_Handler::Whoosh() {
  CarEffect_Master* effects = CarEffect_Master::instance.get();
  Car* car = _Car.get();
  if (!newWhooshing || whoosh_ || !effects || !car) return;
  GameObject* temp = GameObject::Create("TempWhoosh");
  temp->transform()->SetParent(car->transform(), false);
  auto* source = temp->AddComponent<AudioSource>();
  source->playOnAwake = false;
  source->spatialBlend = 0.0f;
  source->maxDistance = 5.0f;
  source->volume = 0.25f;
  // Without a clip the silent object is still made, and the request is still cleared by the timer
  // below.
  if (effects->Whooshing_Audio) source->PlayOneShot(effects->Whooshing_Audio);
  whoosh_ = temp;
  Invoke(1.0f, [this] {
    if (GameObject* o = whoosh_.get()) Destroy(o);
    // A trigger during that second raises a flag that is already up, so it is dropped here with
    // the first and not queued.
    newWhooshing = false;
  });
}

}  // namespace velmora
