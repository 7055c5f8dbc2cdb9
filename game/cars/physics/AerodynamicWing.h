#pragma once
#include <glm/glm.hpp>

#include <string>

#include "engine/reflect/GlmCodecs.h"
#include "engine/reflect/Record.h"

namespace velmora {

// One wing of a car's aerodynamics; the car configuration fills it.
struct AerodynamicWing {
  std::string name;
  float cord = 0.5f;
  float span = 1.0f;
  float angle = 1.0f;
  float angleOffset = 0.0f;
  float drag = 0.0f;
  float lift = 0.0f;
  glm::vec3 position{0.0f};
  float downForce = 0.0f;
  float dragForce = 0.0f;

  VELMORA_FIELDS(AerodynamicWing, name, cord, span, angle, angleOffset, drag, lift, position)
};

}  // namespace velmora
