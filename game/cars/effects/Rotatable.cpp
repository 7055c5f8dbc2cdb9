/*
 * Turns a model part by a value read from the car. Step picks the input by type, maps it to an
 * angle in degrees, smooths it if asked and applies it on top of the saved rotation. Stamp has to
 * run before the first Step, or the part turns from the identity rotation instead of its own.
 */
#include "game/cars/effects/Rotatable.h"

#include <algorithm>

#include "engine/physics/RigidBody.h"
#include "game/cars/physics/Car.h"

namespace velmora {

void Rotatable::Stamp() {
  if (GameObject* t = transform.get()) savedRotation = t->transform()->localRotation();
}

float Rotatable::Input(const Car& car) const {
  switch (type) {
    case RotationType::Steering: return car.steer * 0.5f + 0.5f;
    case RotationType::RPM: return car.rpm;
    case RotationType::Speed: return car.rigidbody ? glm::length(car.rigidbody->velocity()) * 3.6f : 0.0f;
    case RotationType::Boost: return car.Boost();
  }
  return 0.0f;
}

float Rotatable::Angle(float input) const {
  // With a range of 900, input 0 gives +450 degrees, 0.5 gives 0 and 1 gives -450.
  if (type == RotationType::Steering) return -(-range / 2.0f + std::clamp(input, 0.0f, 1.0f) * range);
  const float share = range != 0.0f ? std::clamp(input / range, 0.0f, 1.0f) : 0.0f;
  return minAngle + (maxAngle - minAngle) * share;
}

void Rotatable::Step(const Car& car, float dt) {
  GameObject* t = transform.get();
  if (!t) return;
  fraction = Angle(Input(car));
  if (smooth) {
    // With dampFactor 0.1, a dt of 0.02 closes a fifth of the gap; the clamp keeps a long frame
    // from overshooting.
    smoothFraction += (fraction - smoothFraction) * std::clamp(dampFactor > 0.0f ? dt / dampFactor : 1.0f, 0.0f, 1.0f);
    fraction = smoothFraction;
  }
  static const glm::vec3 kAxes[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  const float degrees = flip ? -fraction : fraction;
  t->transform()->SetLocalRotation(savedRotation * glm::angleAxis(glm::radians(degrees), kAxes[static_cast<int>(axis)]));
}

}  // namespace velmora
