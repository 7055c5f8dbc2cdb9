/*
 * Brings a hub's caliper and disc to the place the fitted rim asks for. Raising GetBrakeHUBNow
 * starts it: Get copies the rim marker's position to the hub's own marker, finds the parts and
 * raises SetupBrakeHUBNow, and Setup hangs them in the same Update. Each step clears its flag, so
 * one request runs once.
 */
#include "game/cars/wheels/BrakeHUBComponent.h"

#include "engine/core/ComponentRegistry.h"
#include "game/cars/wheels/Car_BrakeHUBPosition.h"
#include "game/cars/wheels/Car_FrontBrakeDisk.h"
#include "game/cars/wheels/WheelParts.h"

namespace velmora {

VELMORA_COMPONENT(BrakeHUBComponent);

namespace {
template <class Marker>
GameObject* Below(GameObject* o) {
  Marker* m = o ? o->GetComponentInChildren<Marker>(true) : nullptr;
  return m ? m->gameObject() : nullptr;
}

void HangUnder(GameObject* part, GameObject* holder) {
  if (!part || !holder) return;
  part->transform()->SetParent(holder->transform(), false);
  part->transform()->SetLocalPosition(glm::vec3(0.0f));
  part->transform()->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}
}  // namespace

// Hubs carry a WheelComponent too, so when the first one found is this hub's own the answer is
// null.
GameObject* BrakeHUBComponent::RimWheel() const {
  Transform* parent = transform()->parent();
  auto* wheel = parent ? parent->gameObject()->GetComponentInChildren<WheelComponent>(true) : nullptr;
  return wheel && wheel->gameObject() != gameObject() ? wheel->gameObject() : nullptr;
}

void BrakeHUBComponent::Awake() { authoredScale_ = transform()->localScale(); }

// Works from the authored scale, so repeated calls don't compound: (1, 1, 1) with share 0.9 gives
// (1, 0.9, 0.9) each time. Awake must have run first.
void BrakeHUBComponent::ScaleAcross(float share) {
  transform()->SetLocalScale(glm::vec3(authoredScale_.x, authoredScale_.y * share, authoredScale_.z * share));
}

void BrakeHUBComponent::Update() {
  Get();
  Setup();
}

// Both markers are needed: without the rim's, the hub can't know where the brake goes.
void BrakeHUBComponent::Get() {
  if (!GetBrakeHUBNow) return;
  GetBrakeHUBNow = false;
  GameObject* rimMarker = Below<Car_BrakeHUBPosition>(RimWheel());
  GameObject* own = Below<Car_BrakeHUBPosition>(gameObject());
  if (own && rimMarker) {
    own->transform()->SetLocalPosition(rimMarker->transform()->localPosition());
    BrakeHUBPosition = own;
    _Rim_BrakeHUB_Position = rimMarker->transform()->localPosition();
    _BrakeHUB_Position = own->transform()->localPosition();
  }
  // Found parts are kept: after a setup the disc hangs under the wheel, where a search below the
  // hub would miss it.
  if (!BrakeCaliper) BrakeCaliper = Below<Car_BrakeCaliper>(gameObject());
  if (!FrontBrakeDisk) FrontBrakeDisk = Below<Car_FrontBrakeDisk>(gameObject());
  if (!RearBrakeDisk) RearBrakeDisk = Below<Car_RearBrakeDisk>(gameObject());
  ActiveBrakeDisk = RearBrakeDisk ? RearBrakeDisk : FrontBrakeDisk;
  SetupBrakeHUBNow = true;
}

void BrakeHUBComponent::Setup() {
  // Without a marker the request stays raised and waits.
  if (!SetupBrakeHUBNow || !BrakeHUBPosition) return;
  SetupBrakeHUBNow = false;
  HangUnder(BrakeCaliper.get(), BrakeHUBPosition.get());
  HangUnder(ActiveBrakeDisk.get(), BrakeHUBPosition.get());
  if (GameObject* wheel = RimWheel(); wheel && ActiveBrakeDisk) ActiveBrakeDisk->transform()->SetParent(wheel->transform(), true);
  // The caliper is looked up when the delay ends, so it may be gone by then.
  Invoke(kCaliperBack, [this] {
    if (BrakeCaliper) BrakeCaliper->transform()->SetParent(transform(), true);
  });
}

}  // namespace velmora
