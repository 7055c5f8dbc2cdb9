#include "game/cars/physics/CarWheel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleSystem.h"
#include "game/cars/effects/Skidmarks.h"
#include "game/cars/mechanics/CarEffect_Master.h"
#include "game/cars/physics/CarMath.h"

namespace velmora {
namespace {

constexpr float kRestSpeed = 0.5f;       // m/s of the contact patch below which a wheel holds it
constexpr float kRestFrequency = 25.0f;  // rad/s of the hold's spring against a quarter of the body
constexpr float kRestDamping = 0.3f;     // share of the critical damping

}  // namespace

CarWheel::CarWheel(GameObject* model, GameObject* carTransform) {
  wheelModel = model;
  GameObject* mountObject = model && model->transform()->parent() ? model->transform()->parent()->gameObject() : model;
  transform = mountObject;
  name = mountObject ? mountObject->name : std::string();
  GameObject* from = mountObject ? mountObject : carTransform;
  body = from ? from->GetComponentInParent<RigidBody>() : nullptr;
  peakSlip = 0.12f;
  peakAngle = 0.1f;
  if (model) wheelModelSavedRotation = model->transform()->localRotation();
  Log::Info("CarWheel --> Create! ", name);
}

GameObject* CarWheel::mount() const { return transform.get(); }

float CarWheel::ToOmega(float spin) const {
  // A wheel authored without a radius has no surface speed rather than an infinite one.
  return radius > 0.0f ? spin / 3.6f / radius : 0.0f;
}

float CarWheel::Omega() const { return ToOmega(angularVelocity); }

float CarWheel::DriveResponse() const { return ToOmega(driveResponse_); }

void CarWheel::CastGroundRay(const glm::vec3& origin, const glm::vec3& direction, float length) {
  const RigidBody* self = body.get();
  RaycastHit h;
  onGround = Physics::Raycast(origin, direction, h, length, Physics::DefaultRaycastLayers(),
                              QueryTriggerInteraction::UseGlobal, self);
  // A trigger volume (a checkpoint, say) must not lift the wheel: the nearest solid hit counts.
  if (onGround && h.collider && h.collider->isTrigger()) {
    onGround = false;
    for (const RaycastHit& x : Physics::RaycastAll(origin, direction, length, Physics::DefaultRaycastLayers(),
                                                   QueryTriggerInteraction::UseGlobal, self)) {
      if (x.collider && !x.collider->isTrigger()) {
        h = x;
        onGround = true;
        break;
      }
    }
  }
  if (onGround) hit = GroundHit{h.point, h.normal, h.distance, h.collider};
}

void CarWheel::PhysicsStep() {
  GameObject* m = mount();
  RigidBody* rb = body.get();
  if (!m || !rb) return;
  Transform* t = m->transform();
  // The mount's pose is read once: every direction of the step turns with the same rotation.
  const glm::quat mountRotation = t->rotation();
  const glm::quat mountInverse = glm::inverse(mountRotation);
  const glm::vec3 worldUp(0.0f, 1.0f, 0.0f);
  const glm::vec3 origin = t->position() + (suspension.maxTravel - suspension.rideHeight) * worldUp;
  up = mountRotation * worldUp;
  CastGroundRay(origin, -up, std::max(suspension.maxTravel + radius, 0.0f));

  side = t->localPosition().x >= 0.0f ? 1.0f : -1.0f;
  toeAngle = toe * side;
  camberAngle = -camber * side;
  ackermanSteering = side * ackerman;
  // The alignment rarely changes: its rotation is rebuilt only when it does.
  if (caster != anglesCaster_ || camberAngle != anglesCamber_) {
    angles = Transform::Euler(glm::vec3(-caster, 0.0f, camberAngle));
    anglesCaster_ = caster;
    anglesCamber_ = camberAngle;
  }

  float a = maxSteeringAngle * steering;
  if ((ackermanSteering > 0.0f && a > 0.0f) || (ackermanSteering < 0.0f && a < 0.0f)) a *= std::fabs(ackermanSteering);
  steeringAngle = a + toeAngle;
  const float half = glm::radians(steeringAngle) * 0.5f;
  localRotation = glm::quat(std::cos(half), 0.0f, std::sin(half), 0.0f);  // about the up axis
  inverseLocalRotation = glm::conjugate(localRotation);
  steeredRotation_ = mountRotation * localRotation;
  forward = steeredRotation_ * glm::vec3(0, 0, 1);
  right = steeredRotation_ * glm::vec3(1, 0, 0);
  groundNormal = mountInverse * (inverseLocalRotation * hit.normal);

  wheelVelo = rb->GetPointVelocity(origin);
  localVelo = mountInverse * (inverseLocalRotation * wheelVelo);

  suspension.mass = mass;
  suspension.antiRollInput = antiRollInput;
  suspension.velocity = glm::dot(localVelo, groundNormal);
  suspension.gravity = glm::length(Physics::gravity());
  suspension.Update(onGround, radius, hit.distance);

  friction.camber = camberAngle;
  SpinAndTyreForces(Time::fixedDeltaTime(), rb->mass);
  StaticGrip(Time::fixedDeltaTime(), rb->mass);

  aligningTorque = friction.aligningTorque * grip;
  if (useMF52) aligningTorque *= grip;
  peakSlip = friction.peakSlip;
  peakAngle = friction.peakAngle;
  slip = std::sqrt(slipRatio * slipRatio + slipAngle * slipAngle);
  roadForce = glm::vec3(Finite(roadForce.x), Finite(roadForce.y), Finite(roadForce.z));

  if (onGround) {
    // The mount's Euler x angle in 0..360, read off its forward axis (x = asin(-forward.y)).
    const glm::vec3 mountForward = mountRotation * glm::vec3(0, 0, 1);
    float pitch = glm::degrees(std::asin(std::clamp(-mountForward.y, -1.0f, 1.0f)));
    if (pitch < 0.0f) pitch += 360.0f;
    if (pitch >= 359.9999f) pitch = 0.0f;
    const float blend = std::min(1.0f, std::fabs(pitch) / 90.0f);
    const glm::vec3 force = roadForce + (worldUp + (up - worldUp) * blend) * Finite(suspension.force);
    rb->AddForceAtPosition(force, hit.point);
  }
}

void CarWheel::SpinAndTyreForces(float dt, float bodyMass) {
  brakeTorque = brakeFrictionTorque * (brakePressure * brakeFraction * brake + handbrakePressure * handbrakeFraction * handbrake);
  const float speed = glm::length(wheelVelo);
  const float R = rollingCoefficient * speed * speed * radius;
  const int n = std::max(1, static_cast<int>((100.0f - std::fabs(angularVelocity)) / 10.0f));
  const float h = 1.0f / static_cast<float>(n);
  // Inertia and mass come from data; a zero would turn every torque into a non-number.
  const float I = std::max(inertia + drivetrainInertia, 1e-3f);
  const float massForVelo = std::max(bodyMass, 1e-3f);
  const float r = h * (R + brakeTorque + frictionTorque) * dt / I;
  const float d = h * driveTorque * dt / I;
  glm::vec3 road(0.0f);
  // The wheel's velocity holds over the sub-steps, and with it the slip angle and the slip
  // ratio's denominator: worked out once, as every sub-step would.
  const float vz = localVelo.z;
  const float v = glm::length(localVelo);
  const float mz = std::max(std::fabs(vz), 10.0f);
  const float k = std::min(1.0f, v / 10.0f);
  const float den = mz + (std::fabs(vz) - mz) * k;
  const float angle = Finite(std::clamp(std::atan(localVelo.x / den), -2.0f * kPi, 2.0f * kPi));
  float response = 0.0f;
  for (int i = 0; i < n; ++i) {
    const float ratio = (angularVelocity / 3.6f - vz) / den;
    slipRatio = Finite(std::clamp(ratio, -1.0f, 1.0f));
    slipAngle = angle;
    float stiffness = 0.0f;  // d(tyre force) / d(spin), N per rad/s
    if (!useMF52) {
      friction.CombinedForce(suspension.load, slipRatio, slipAngle);
      frictionForce = glm::vec3(friction.force.y, 0.0f, friction.force.x);
      if (std::fabs(ratio) < 1.0f) stiffness = std::max(friction.longSlipStiffness, 0.0f) / (3.6f * den);
    }
    const glm::vec3 f = frictionForce * h * grip;
    const glm::vec3 F = steeredRotation_ * f;
    // The tyre's force grows with the spin far faster than a step of explicit integration can
    // follow; taking that slope implicitly (backward Euler, linearised) divides the sub-step's
    // spin increments by 1 + its step gain, so the spin settles where tyre, drive and brake meet
    // instead of overshooting it every step.
    const float implicit = onGround ? 1.0f / (1.0f + stiffness * h * grip * radius * dt / I) : 1.0f;
    const float w0 = angularVelocity;
    if (onGround) angularVelocity = w0 - f.z * radius * dt / I * implicit;
    float g = angularVelocity + d * implicit;
    response += h * dt / I * implicit;
    const float resistance = r * implicit;
    if (std::fabs(g) > resistance) {
      blocked = false;
      g -= g > 0.0f ? resistance : -resistance;
    } else {
      blocked = true;
      g = 0.0f;
    }
    if (driveTorque != 0.0f) {
      if ((w0 > 0.0f && g < 0.0f) || (w0 < 0.0f && g > 0.0f)) g = 0.0f;
      else if (w0 == 0.0f && g < 0.0f) g = -0.0001f;
      else if (w0 == 0.0f && g > 0.0f) g = 0.0001f;
    }
    angularVelocity = Finite(std::clamp(g, -10000.0f, 10000.0f));
    wheelVelo += F * dt * h / massForVelo;
    road += F;
  }
  driveResponse_ = response;
  const float along = angularVelocity * radius - glm::dot(wheelVelo, forward);
  const float across = glm::dot(wheelVelo, right);
  slipVelo = std::sqrt(along * along + across * across);
  slip = std::sqrt(slipRatio * slipRatio + slipAngle * slipAngle);
  angularRotation += angularVelocity * dt;
  if (!onGround) {
    slipRatio = slipAngle = slipVelo = 0.0f;
    road = glm::vec3(0.0f);
  }
  roadForce = road;
}

// The slip-based tyre only pushes back once the patch slides, so a car held by its brakes on a
// slope creeps down at the speed where that push matches gravity. A standing wheel therefore
// also holds its contact patch on a spring (and a light damper) in the ground plane: sideways
// always, along its heading only while the brake holds it still. The spring never pulls
// harder than the tyre's peak force or, along the heading, than the brake can hold; past that
// the patch slides with it. The hold fades out as the wheel speeds up to a walking pace.
void CarWheel::StaticGrip(float dt, float bodyMass) {
  RigidBody* rb = body.get();
  const glm::vec3 n = hit.normal;
  const glm::vec3 v = onGround && rb ? rb->GetPointVelocity(hit.point) : glm::vec3(0.0f);
  glm::vec3 ground = v - n * glm::dot(v, n);
  const float speed = glm::length(ground);
  if (!onGround || useMF52 || !(speed < kRestSpeed)) {
    restOffset_ = glm::vec3(0.0f);
    return;
  }
  const glm::vec3 along = glm::normalize(forward - n * glm::dot(forward, n));
  const glm::vec3 across = glm::normalize(glm::cross(n, along));
  if (!blocked) ground -= along * glm::dot(ground, along);  // a free wheel rolls along its heading
  restOffset_ += ground * dt;
  restOffset_ -= n * glm::dot(restOffset_, n);
  if (!blocked) restOffset_ -= along * glm::dot(restOffset_, along);

  const float corner = std::max(bodyMass, 1e-3f) / 4.0f;
  const float k = corner * kRestFrequency * kRestFrequency;
  const float c = 2.0f * kRestDamping * std::sqrt(k * corner);
  const glm::vec2 peak = glm::abs(friction.PeakForces(suspension.load)) * grip;
  const float limits[2] = {
      blocked ? std::min(peak.x, (brakeTorque + frictionTorque) / std::max(radius, 1e-3f)) : 0.0f, peak.y};
  const glm::vec3 axes[2] = {along, across};
  glm::vec3 hold(0.0f);
  for (int i = 0; i < 2; ++i) {
    const float offset = glm::dot(restOffset_, axes[i]);
    float spring = -k * offset;
    // Beyond what the tyre (or the brake) holds, the patch slides and the spring stays at the limit.
    if (std::fabs(spring) > limits[i]) {
      spring = std::copysign(limits[i], spring);
      restOffset_ += axes[i] * (-spring / k - offset);
    }
    const float force = std::clamp(spring - c * glm::dot(ground, axes[i]), -limits[i], limits[i]);
    hold += axes[i] * force;
  }
  roadForce += hold * Clamp01(2.0f * (1.0f - speed / kRestSpeed));
}

void CarWheel::VisualStep() {
  GameObject* m = mount();
  if (!m) return;
  const float theta = side * (5.0f * std::clamp(suspension.compression, 0.0f, 1.0f) - 2.5f);
  inclinationAngle = glm::angleAxis(glm::radians(theta), glm::vec3(0, 0, 1));
  const glm::vec3 centre(0.0f, suspension.displacement + suspension.maxTravel - suspension.rideHeight, 0.0f);
  const glm::vec3 world = m->transform()->TransformPoint(centre);
  Transform* placed = nullptr;
  if (GameObject* w = wheelModel.get()) {
    placed = w->transform();
    placed->SetPosition(world);
    placed->SetLocalRotation(
        inclinationAngle * angles * Transform::Euler(glm::vec3(glm::degrees(angularRotation), steeringAngle, 0.0f)));
  }
  if (GameObject* hb = hubModel.get()) {
    // Under the wheel's parent the hub takes the wheel's local position: the walk up the
    // parents to find it is the same one.
    Transform* t = hb->transform();
    if (placed && t->parent() == placed->parent()) t->SetLocalPosition(placed->localPosition());
    else t->SetPosition(world);
    t->SetLocalRotation(inclinationAngle * angles * localRotation);
  }
  SkidMarks();
  Smoke();
}

void CarWheel::SkidMarks() {
  Abs_slip = std::fabs(slip);
  CarEffect_Master* effects = CarEffect_Master::instance.get();
  if (!skid || !effects || Time::timeScale() <= 0.0f || !onGround || Abs_slip <= minSlip) {
    lastSkid = -1;
    return;
  }
  if (StreetSurface)
    lastSkid = effects->AddSkidMark(hit.point + wheelVelo * Time::fixedDeltaTime(), hit.normal, Abs_slip - minSlip,
                                    lastSkid, groundIndx);
}

void CarWheel::Smoke() {
  GameObject* m = mount();
  if (particle && !hasParticle) {
    auto* from = particle->GetComponent<ParticleSystem>();
    GameObject* copy = GameObject::Create(particle->name);
    copy->transform()->SetParent(m->transform(), false);
    auto* system = copy->AddComponent<ParticleSystem>();
    if (from) system->CopySettings(*from);
    smoke_VFXObj = copy;
    smoke_VFX = system;
    hasParticle = true;
  }
  Abs_slipRatio = std::fabs(slip);
  float rate = -0.1f;
  if (Abs_slipRatio > minAbs_slipRatio) {
    playSmokeVFX = onGround;
    if (onGround) rate = 0.1f;
  } else {
    playSmokeVFX = false;
  }
  fxTime = std::clamp(fxTime + Time::deltaTime() * rate, 0.0f, 1.0f);
  ParticleSystem* smoke = smoke_VFX.get();
  if (!smoke) return;
  if (playSmokeVFX && Abs_slipRatio > minAbs_slipRatio) {
    smoke->transform()->SetPosition(m->transform()->position());
    if (!smoke->isPlaying()) smoke->Play();
  } else if (!playSmokeVFX && Abs_slipRatio <= minAbs_slipRatio) {
    smoke->Stop();
  }
}

}  // namespace velmora
