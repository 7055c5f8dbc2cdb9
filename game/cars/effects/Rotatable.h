#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <string>

#include "engine/core/DocumentContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Record.h"

namespace velmora {

class Car;

// A part of the car model that turns with the steering, the engine speed, the road speed or the
// boost (a steering wheel, a needle), about one of its own axes from its rest rotation.
struct Rotatable {
  enum class RotationType { Steering = 0, RPM = 1, Speed = 2, Boost = 3 };
  enum class RotationAxis { Right = 0, Up = 1, Forward = 2 };

  std::string name;
  Ref<GameObject> transform;
  RotationType type = RotationType::Steering;
  RotationAxis axis = RotationAxis::Right;
  float range = 1.0f;
  float minAngle = 0.0f, maxAngle = 180.0f;
  float fraction = 0.0f;  // the angle now, degrees
  bool flip = false;
  glm::quat savedRotation{1, 0, 0, 0};
  bool smooth = false;
  float dampFactor = 0.1f;
  float smoothFraction = 0.0f;
  VELMORA_FIELDS(Rotatable, name, transform, type, axis, range, minAngle, maxAngle, flip, smooth, dampFactor)

  // Saves the part's rotation now as the one it turns from.
  void Stamp();
  // Turns the part for the car's state this frame.
  void Step(const Car& car, float dt);
  // The angle for an input: full left steering gives +range/2, full right -range/2; the other
  // kinds map input / range onto minAngle .. maxAngle.
  float Angle(float input) const;
  float Input(const Car& car) const;
};

}  // namespace velmora
