/*
 * Raises or clears the drag of the player's rigid body and flags the front brake discs that should
 * heat up. Half a second after Awake, a timer sets the flags that let SetupStep cache the parent
 * components and Discs collect the discs. Each Update then sets the drag factors by role and
 * refreshes ground and gear state before Drag and Discs read them.
 */
#include "game/cars/mechanics/Car_BrakeAssistant.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "game/cars/effects/Car_GroundVFXManager.h"
#include "game/cars/effects/Car_VisualEffects_Handler.h"
#include "game/cars/mechanics/Car_Handler.h"
#include "game/cars/physics/CarController.h"
#include "game/cars/profiles/Car_Profile.h"
#include "game/cars/wheels/Car_FrontBrakeDisk.h"

namespace velmora {

VELMORA_COMPONENT(Car_BrakeAssistant);

namespace {
constexpr float kPlayerDrag = 0.00025f;
constexpr float kAiDrag = 0.0075f;
}  // namespace

void Car_BrakeAssistant::Awake() {
  Invoke(0.5f, [this] { BrakeAssistant_Active = BrakeAssistant_Setup = BrakeDisks_Setup = true; });
}

void Car_BrakeAssistant::Update() {
  RoleFactors();
  SetupStep();
  Refresh();
  Drag();
  Discs();
}

void Car_BrakeAssistant::RoleFactors() {
  const Car_Profile* p = _Car_Profile.get();
  if (!p) p = gameObject()->GetComponentInParent<Car_Profile>();
  if (!p) return;
  // A player's drift car that is not also AI matches neither branch and keeps the factors it has.
  if (p->isPlayer && !p->isDriftCar) BaseBrakingDragFactor = BrakingDragFactor = kPlayerDrag;
  else if (p->isAi) BaseBrakingDragFactor = BrakingDragFactor = kAiDrag;
}

void Car_BrakeAssistant::SetupStep() {
  if (!BrakeAssistant_Setup) return;
  _Car_Profile = gameObject()->GetComponentInParent<Car_Profile>();
  _CarController = gameObject()->GetComponentInParent<CarController>();
  _Rigidbody = gameObject()->GetComponentInParent<RigidBody>();
  BrakeAssistant_Setup = false;
}

void Car_BrakeAssistant::Refresh() {
  GameObject* car = gameObject();
  if (auto* handler = car->GetComponentInParent<Car_Handler>()) isOnGround = handler->isCarOnGround;
  if (auto* ground = car->GetComponentInParent<Car_GroundVFXManager>()) isOnDirtGround = ground->isDirt;
  if (CarController* hub = _CarController.get()) currentGear = static_cast<float>(hub->Gear);
}

void Car_BrakeAssistant::Drag() {
  const Car_Profile* profile = _Car_Profile.get();
  CarController* hub = _CarController.get();
  RigidBody* body = _Rigidbody.get();
  if (!BrakeAssistant_Active || !profile || !profile->isPlayer || !hub || !body) return;
  float& D = body->drag;
  // At 30 frames per second the player's step is 0.00025 * 1/30 * 60 = 0.0005, at 60 it is
  // 0.00025; both add 0.015 per second.
  const float F = BrakingDragFactor * Time::deltaTime() * kTunedFrameRate;
  const float G = currentGear;
  if (!isOnGround) {
    D = 0.0f;
  } else if (isOnDirtGround) {
    auto* effects = gameObject()->GetComponentInParent<Car_VisualEffects_Handler>();
    if (effects) D = effects->Active_Dirt_Drag;
  } else if (isDrifting) {
    if (hub->_ThrottleAndBrakeAxis <= 0.0f && hub->_ThrottleAxis <= 0.0f && G >= 0.0f) {
      // The limit is tested before the step is added, so the last step may end slightly above it.
      if (D < kMostDriftDrag) D += F;
    } else {
      D = 0.0f;
    }
  } else if (hub->_BrakeAxis > 0.0f) {
    // In gear 0 neither branch applies, so braking in neutral leaves the drag as it was.
    if (G >= 1.0f) D += F;
    else if (G < 0.0f && D > 0.0f) D = 0.0f;
  } else if (hub->_BrakeAxis == 0.0f) {
    if (G >= 1.0f && D > 0.0f) D = 0.0f;
  }
}

// Hard braking from speed heats the front discs; a disc already hot keeps heating while the brake
// stays on at lower speed.
void Car_BrakeAssistant::Discs() {
  if (BrakeDisks_Setup) {
    FrontBrakesDisks.clear();
    for (Car_FrontBrakeDisk* disc : gameObject()->GetComponentsInChildren<Car_FrontBrakeDisk>()) FrontBrakesDisks.emplace_back(disc);
    BrakeDisks_Setup = false;
  }
  const CarController* hub = _CarController.get();
  if (!hub) return;
  for (const Ref<Car_FrontBrakeDisk>& disc : FrontBrakesDisks) {
    // The list is filled once, so a disc destroyed since then shows up as a null reference.
    if (!disc) continue;
    bool& hit = disc->HitBrake;
    if (!isOnGround) hit = false;
    else if (hub->Speed > 100 && hub->_BrakeAxis > 0.0f && hub->Gear >= 1) hit = true;
    else if (hub->_BrakeAxis <= 0.0f) hit = false;
    else if (hub->Speed > 2 && hub->Gear == -1) hit = false;
  }
}

}  // namespace velmora
