/*
 * Adds air drag, a vertical body force and the wing forces to the car's rigid body on each physics
 * step, from the velocity it has at that moment.
 */
#include "game/cars/physics/CarAeroDynamics.h"

#include <cmath>
#include <numbers>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/physics/RigidBody.h"

namespace velmora {

VELMORA_COMPONENT(CarAeroDynamics);

void CarAeroDynamics::FixedUpdate() {
  if (!body_) body_ = gameObject()->GetComponent<RigidBody>();
  RigidBody* rb = body_.get();
  if (!rb) return;
  Transform* t = transform();
  dragForce = 0.5f * drag * area * airDensity;
  dragLatForce = 2.0f * drag * area * airDensity;
  downForce = 0.5f * down * area * airDensity;
  const glm::vec3 v = t->InverseTransformDirection(rb->velocity());
  totalForce.x = -dragLatForce * v.x * std::fabs(v.x);
  // Multiplying v by its absolute value squares the speed but keeps the sign, so drag opposes
  // motion forwards and backwards. The default dragForce is about 0.392, so 20 m/s forward gives
  // about -157 N.
  totalForce.z = -dragForce * v.z * std::fabs(v.z);
  // The body's vertical force grows with the forward airspeed; a negative "down" presses the car down.
  totalForce.y = downForce * v.z * v.z;
  rb->AddForceAtPosition(t->TransformDirection(totalForce), t->position());
  const float s = glm::dot(rb->velocity(), rb->velocity());
  for (AerodynamicWing& w : wing) {
    const float A = w.span * 0.5f * w.cord;
    // angle is in degrees, but angleOffset is added after the conversion and so counts in radians.
    const float alpha = w.angle * std::numbers::pi_v<float> / 180.0f + w.angleOffset;
    w.downForce = s * airDensity * A * w.lift * -10.0f * alpha;
    w.dragForce = s * airDensity * alpha * A * w.drag;
    rb->AddForceAtPosition(t->TransformDirection(glm::vec3(0.0f, -w.downForce, -w.dragForce)),
                           t->TransformPoint(w.position));
  }
}

}  // namespace velmora
