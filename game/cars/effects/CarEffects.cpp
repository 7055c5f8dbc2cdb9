/*
 * Turns the state of the Car above this object into what is seen on its body. Start finds the car,
 * saves the rest poses and raises the first exhaust request, which the next Update carries out. In
 * each Update the exhaust set-up comes first, because BackfireFlames pairs exhaustBackfire with
 * ExhaustsFlamePositions by index and so places new flames in the frame they are made. Sparks are
 * driven by the collision callbacks instead, using the one particle system made in Start.
 */
#include "game/cars/effects/CarEffects.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collision.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Animator.h"
#include "game/cars/mechanics/Car_Nitrous.h"
#include "game/cars/physics/Car.h"
#include "game/cars/physics/CarController.h"

namespace velmora {

VELMORA_COMPONENT(CarEffects);

void CarEffects::Start() {
  mainCamera = Camera::main();
  car = gameObject()->GetComponentInParent<Car>();
  carController = gameObject()->GetComponentInParent<CarController>();
  for (Rotatable& r : rotatable) r.Stamp();
  if (GameObject* d = driver.get()) driverSavedPosition = d->transform()->localPosition();
  // Driver builds each frame's neck rotation from this saved one, so the turns do not add up from
  // frame to frame.
  if (GameObject* n = neckBone.get()) neckBoneSavedRotation = n->transform()->localRotation();
  // Starts the chain in ExhaustSetup, where each finished request raises the next.
  ClearExhaustsBackfiresNow = true;
  Transform* t = transform();
  if (const Template* spark = sparkParticle.get())
    if (GameObject* s = Instantiate(spark, t->position(), t->rotation(), t)) sparks = s->GetComponent<ParticleSystem>();
}

void CarEffects::Update() {
  ExhaustSetup();
  TyreSmoke();
  Models();
  BackfireFlames();
  Rotatables();
  Driver();
}

// Three requests on one frame: clear the old flames, find the exhausts, make a flame at each.
// A car without exhausts keeps the last request raised and shows no flames.
void CarEffects::ExhaustSetup() {
  if (ClearExhaustsBackfiresNow) {
    for (const auto& flame : exhaustBackfire)
      if (ParticleSystem* f = flame.get()) Destroy(f->gameObject());
    exhaustBackfire.clear();
    ClearExhaustsBackfiresNow = false;
    UpdateExhaustsBackfirePositionsNow = true;
  }
  if (UpdateExhaustsBackfirePositionsNow) {
    ExhaustsFlamePositions.clear();
    for (ExhaustsFlamePosition* e : gameObject()->GetComponentsInChildren<ExhaustsFlamePosition>(true))
      ExhaustsFlamePositions.push_back(e);
    UpdateExhaustsBackfirePositionsNow = false;
    CreateExhaustsBackfirePositionsNow = true;
  }
  // While no exhaust is found the request stays up, but the search above does not run again until
  // its own flag is raised.
  if (CreateExhaustsBackfirePositionsNow && !ExhaustsFlamePositions.empty()) {
    const Template* flames = backFireParticle.get();
    for (const auto& marker : ExhaustsFlamePositions) {
      GameObject* flame = marker && flames ? Instantiate(flames, transform()) : nullptr;
      if (auto* system = flame ? flame->GetComponent<ParticleSystem>() : nullptr) exhaustBackfire.push_back(system);
    }
    // Raised only after the new flames are in the list, and also when no flame template is set.
    if (auto* nitrous = gameObject()->GetComponentInParent<Car_Nitrous>()) nitrous->Setup_Nitrous_ComponentsNow = true;
    CreateExhaustsBackfirePositionsNow = false;
  }
}

void CarEffects::TyreSmoke() {
  Car* c = car.get();
  if (!tireSmoke || !c) return;
  // Repeated each frame, so this smoke also replaces the one Car_GroundVFXManager gives a wheel
  // when its ground changes. Without a tireSmoke the wheels keep theirs.
  for (const auto& w : c->wheels) w->particle = tireSmoke;
}

void CarEffects::Models() {
  // A missing car counts as not in cockpit mode, which shows the chassis.
  const bool cockpit = car && car->cockpitMode;
  if (GameObject* o = cockpitObject.get()) o->SetActive(cockpit);
  if (GameObject* o = chassisObject.get()) o->SetActive(!cockpit);
}

// Each flame follows its exhaust, facing out of it; a backfire lights one exhaust at random.
void CarEffects::BackfireFlames() {
  static const glm::quat kBackwards = Transform::Euler({0, 180, 0});
  // The shorter list sets the bound, so neither is read past its end.
  const size_t n = std::min(exhaustBackfire.size(), ExhaustsFlamePositions.size());
  for (size_t i = 0; i < n; ++i) {
    ParticleSystem* flame = exhaustBackfire[i].get();
    ExhaustsFlamePosition* marker = ExhaustsFlamePositions[i].get();
    if (!flame || !marker) continue;
    // Multiplying on the right makes the half turn about the marker's own y axis, whichever way
    // the car faces.
    flame->transform()->SetPositionAndRotation(marker->transform()->position(),
                                               marker->transform()->rotation() * kBackwards);
  }
  Car* c = car.get();
  // With no flames or no car this returns before hitBackfire is lowered, so a request made too
  // early waits. keepHitBackfire is not lowered here and plays a flame each frame while it is up.
  if (n == 0 || !c || !(c->Backfire() || hitBackfire || keepHitBackfire)) return;
  // The integer Range leaves out its upper end: with two flames the index is 0 or 1.
  ParticleSystem* flame = exhaustBackfire[static_cast<size_t>(Random::Range(0, static_cast<int>(n)))].get();
  if (flame) {
    flame->simulationSpeed = Random::Range(0.5f, 3.0f);
    flame->Play();
  }
  hitBackfire = false;
}

void CarEffects::Rotatables() {
  if (Car* c = car.get())
    for (Rotatable& r : rotatable) r.Step(*c, Time::deltaTime());
}

// The driver steers with the car and looks into the turn, leaning with the g-forces.
void CarEffects::Driver() {
  Car* c = car.get();
  if (!c) return;
  // Maps steer from -1 .. 1 onto 1 .. 0, so straight ahead is 0.5 and a steer of 1 gives 0.
  if (Animator* a = animator.get(); a && a->isActiveAndEnabled()) a->SetFloat("Steer", 0.5f - c->steer * 0.5f);
  // Closes a share of the gap that grows with frame time. With steer 1, lookAmmount 25 and a 0.02
  // s frame, the look goes from 0 to 2.5 degrees, a tenth of the way. The clamp stops a frame
  // longer than 0.2 s from overshooting.
  smoothLook += (c->steer * lookAmmount - smoothLook) * std::clamp(Time::deltaTime() / 0.2f, 0.0f, 1.0f);
  if (GameObject* n = neckBone.get())
    n->transform()->SetLocalRotation(
        neckBoneSavedRotation *
        Transform::Euler(glm::vec3(c->gForce.z * gForceAmmount, smoothLook, gForceAmmount * c->gForce.x)));
}

// Enter and stay both lead to Sparks, so a long scrape keeps throwing them after the first touch.
void CarEffects::OnCollisionEnter(const Collision& c) { Sparks(c); }
void CarEffects::OnCollisionStay(const Collision& c) { Sparks(c); }

// At the first contact, along the way the bodies meet.
void CarEffects::Sparks(const Collision& c) {
  ParticleSystem* s = sparks.get();
  const float speed = glm::length(c.relativeVelocity);
  // The contact test guards front() below, and the speed test drops bodies resting on each other,
  // whose direction would be noise.
  if (!s || c.contacts.empty() || speed < 0.01f) return;
  const glm::vec3 direction = speed > 0.00001f ? c.relativeVelocity / speed : glm::vec3(0.0f);
  const ContactPoint& p = c.contacts.front();
  s->transform()->SetPosition(p.point);
  if (glm::length(direction) > 0.0f) s->transform()->LookAt(p.point + direction, p.normal);
  s->Play();
}

}  // namespace velmora
