/*
 * Tracks how a car meets the ground and passes an AI car's contacts on to its driver and braking.
 * Update does nothing but retry Setup until the car has wheels; then GroundContact decides whether
 * the car is airborne, and Levelling and DrivingDistance use that result in the same frame. The
 * collision and trigger callbacks arrive outside Update and depend on the references that Setup
 * found.
 */
#include "game/cars/mechanics/Car_Handler.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "game/cars/effects/Car_GroundVFXManager.h"
#include "game/cars/mechanics/Car_AiBrakeReports.h"
#include "game/cars/mechanics/Car_AiDriverReports.h"
#include "game/cars/markers/Markers.h"
#include "game/cars/physics/Car.h"
#include "game/cars/physics/CarController.h"
#include "game/cars/profiles/Car_Profile.h"

namespace velmora {

VELMORA_COMPONENT(Car_Handler);

namespace {
constexpr float kCountInterval = 0.5f;
constexpr float kMovingSpeed = 3.0f;
}  // namespace

void Car_Handler::Update() {
  Setup();
  if (SetupNow) return;
  GroundContact();
  Levelling();
  DrivingDistance();
  Gearbox();
}

// SetupNow is cleared only at the end, so a car without wheels repeats the lookups on the next
// frame.
void Car_Handler::Setup() {
  if (!SetupNow) return;
  GameObject* car = gameObject();
  _Car = car->GetComponentInParent<Car>();
  _CarController = car->GetComponentInParent<CarController>();
  _Car_Profile = car->GetComponentInParent<Car_Profile>();
  GameObject* root = _Car ? _Car->gameObject() : car;
  // The search is by interface, but the result is kept as a Component so that a Ref can hold it;
  // AiContact and AiBrakeZone cast it back. A null result stays null.
  _AutoDrive_I = dynamic_cast<Component*>(root->GetComponentInChildren<Car_AiDriverReports>(true));
  _Ai_New_Brakes = dynamic_cast<Component*>(root->GetComponentInChildren<Car_AiBrakeReports>(true));
  Car* c = _Car.get();
  // The wheels are made when the car starts.
  if (!c || c->wheels.empty()) return;
  // All zeros means every wheel counts as grounded, which matches the starting TotalWheelsOnAir of
  // 0.
  wheelsOnAir.assign(c->wheels.size(), 0);
  wheelsOnAirIndx.assign(c->wheels.size(), 0);
  CheckRotationNow = true;
  BaseRotateSpeed = RotateSpeed = 2.15f;
  SetupNow = false;
}

void Car_Handler::GroundContact() {
  Car* car = _Car.get();
  if (!car) return;
  if (auto* ground = car->gameObject()->GetComponentInChildren<Car_GroundVFXManager>(true)) {
    isCarOnAsphalt = ground->isAsphalt;
    isCarOnDirt = ground->isDirt;
  }
  const int wheels = static_cast<int>(std::min(car->wheels.size(), wheelsOnAir.size()));
  for (int i = 0; i < wheels; ++i) {
    auto k = static_cast<size_t>(i);
    if (!car->wheels[k]->onGround) {
      wheelsOnAir[k] = 1;
      // wheelsOnAirIndx remembers that this wheel is already counted, so the total changes only
      // when a wheel lifts or lands, not on each frame.
      if (wheelsOnAirIndx[k] == 0) {
        ++TotalWheelsOnAir;
        wheelsOnAirIndx[k] = 1;
      }
    } else {
      wheelsOnAir[k] = 0;
      TotalWheelsOnAirIndx = 0;
      if (wheelsOnAirIndx[k] == 1) {
        --TotalWheelsOnAir;
        wheelsOnAirIndx[k] = 0;
      }
    }
    // With four wheels, three in the air still leave the car on the ground; the fourth makes it
    // airborne.
    if (TotalWheelsOnAir >= wheels) {
      if (TotalWheelsOnAirIndx == 0) {
        isCarOnGround = false;
        // TotalWheelsOnAirIndx lets this timer start once per flight. If the car lands within the
        // half second, the next GroundContact clears CheckRotationNow again.
        Invoke(0.5f, [this] {
          CheckRotationNow = true;
          RotateSpeed = BaseRotateSpeed;
        });
        TotalWheelsOnAirIndx = 1;
      }
    } else {
      TotalWheelsOnAirIndx = 0;
      isCarOnGround = true;
      CheckRotationNow = false;
    }
  }
}

// Pitch and roll ease towards the targets, pitch at half the rate; the heading stays.
void Car_Handler::Levelling() {
  Car* car = _Car.get();
  RigidBody* body = car ? car->rigidbody.get() : nullptr;
  if (!CheckRotationNow || !body) return;
  glm::quat q = body->rotation();
  // With the default zero targets, x and z both at 0 mean that only heading is left, so there is
  // nothing to level.
  if (q.x == Rotation.x && q.z == Rotation.z) return;
  glm::vec3 e = car->transform()->localEulerAngles();
  glm::quat pitchTarget = Transform::Euler(glm::vec3(Rotation.x, e.y, e.z));
  glm::quat rollTarget = Transform::Euler(glm::vec3(e.x, e.y, Rotation.z));
  float dt = Time::deltaTime();
  // A frame of 0.02 s at speed 2.15 moves pitch by 0.0215 of the way and roll by 0.043. The clamp
  // keeps a very long frame from overshooting the target.
  q = glm::slerp(q, pitchTarget, std::clamp(dt * RotateSpeed * 0.5f, 0.0f, 1.0f));
  q = glm::slerp(q, rollTarget, std::clamp(dt * RotateSpeed, 0.0f, 1.0f));
  body->SetRotation(q);
}

// The sensor hangs under the first wheel's mount. It looks down, so that its ray reaches the
// ground whatever turns the wheel model makes.
void Car_Handler::CreateSensor() {
  Car* car = _Car.get();
  GameObject* mount = car->wheels[0]->transform.get();
  GameObject* sensor = GameObject::Create("DrivingSensor");
  sensor->transform()->SetParent(mount ? mount->transform() : car->transform(), false);
  sensor->transform()->SetLocalPosition(glm::vec3(0.0f));
  sensor->transform()->SetLocalRotation(Transform::Euler(glm::vec3(90.0f, 0.0f, 0.0f)));
  sensor->transform()->SetLocalScale(glm::vec3(0.25f));
  DrivingSensor = sensor->AddComponent<CarDrivingSensor_Ref>();
  // Both positions start at the car, or the first distance counted would run from the world's
  // origin.
  OldPosition = NewPosition = car->transform()->position();
  SensorLength = BaseSensorLength;
}

void Car_Handler::DrivingDistance() {
  Car* car = _Car.get();
  if (!car || car->wheels.empty()) return;
  if (!DrivingSensor) CreateSensor();
  Transform* s = DrivingSensor->transform();
  RaycastHit hit;
  bool hitSomething = Physics::Raycast(s->position(), s->forward(), hit, SensorLength, Physics::DefaultRaycastLayers(),
                                       QueryTriggerInteraction::UseGlobal, car->rigidbody.get());
  if (hitSomething && isCarOnGround) {
    DriveDistanceTime += Time::deltaTime();
    if (hit.collider && car->Speed > kMovingSpeed) {
      // The marker must sit on the object of the collider that was hit; its parents are not
      // searched.
      if (!hit.collider->gameObject()->GetComponent<GroundRef>()) {
        DriveDistanceTime = 0.0f;
      } else if (DriveDistanceTime >= kCountInterval) {
        NewPosition = car->transform()->position();
        // This is the straight line between two samples, so a bend counts slightly short. A
        // distance of 12 adds 0.012 to DriveDistance.
        DeservedDriveDistance = glm::distance(OldPosition, NewPosition);
        OldPosition = NewPosition;
        DriveDistance += DeservedDriveDistance / 1000.0f;
        DriveDistanceTime = 0.0f;
      }
    }
  }
  if (car->Speed <= kMovingSpeed) DriveDistanceTime = 0.0f;
}

void Car_Handler::Gearbox() {
  CarController* hub = _CarController.get();
  // This only raises a request on the controller; the gear itself is not changed here. Gear 3 at
  // speed 2 with the brake fully on raises it.
  if (hub && hub->_AutoGearbox && hub->Gear > 1 && hub->Speed <= 3 && hub->_BrakeAxis >= 1.0f)
    hub->_ResetGearbox = true;
}

bool Car_Handler::IsAi() const {
  // Callbacks can come before Setup has finished; until then the car does not count as AI and they
  // are dropped.
  const Car_Profile* profile = _Car_Profile.get();
  return profile && profile->isAi && !SetupNow;
}

void Car_Handler::OnCollisionEnter(const Collision&) { AiContact(true); }
void Car_Handler::OnCollisionStay(const Collision&) { AiContact(true); }
void Car_Handler::OnCollisionExit(const Collision&) { AiContact(false); }
void Car_Handler::OnTriggerEnter(Collider* other) { AiBrakeZone(other); }
void Car_Handler::OnTriggerStay(Collider* other) { AiBrakeZone(other); }

void Car_Handler::AiContact(bool touching) {
  if (!IsAi()) return;
  if (auto* driver = dynamic_cast<Car_AiDriverReports*>(_AutoDrive_I.get())) driver->Car_Contact(touching);
}

// A corner counts once each time the car comes to it: not again while the car stays in its zone
// or meets it again after a reset, but again on the next lap of a circuit.
void Car_Handler::AiBrakeZone(Collider* other) {
  auto* brakes = dynamic_cast<Car_AiBrakeReports*>(_Ai_New_Brakes.get());
  if (!IsAi() || !brakes || !other) return;
  GameObject* corner = brakes->BrakeZoneCorner(other->gameObject());
  // Only the last corner is compared: meeting A, A, B, A counts three corners. The stay callback
  // repeats while the car is in a zone, so this test also stops it from counting on.
  if (!corner || (!oldBrakeZones.empty() && oldBrakeZones.back() == corner)) return;
  oldBrakeZones.emplace_back(corner);
  ++count;
  brakes->PassCorner();
}

}  // namespace velmora
