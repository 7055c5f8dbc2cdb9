#pragma once
#include <glm/glm.hpp>

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/cars/physics/AerodynamicWing.h"

namespace velmora {

class RigidBody;

// Body drag, vertical body force and wing forces, added in its own physics callback.
class CarAeroDynamics : public Component {
 public:
  float drag = 0.33f;
  float down = -5.3f;
  float area = 1.94f;
  float airDensity = 1.225f;
  float dragLatForce = 0.0f;
  float downForce = 0.0f;
  float dragForce = 0.0f;
  glm::vec3 totalForce{0.0f};
  std::vector<AerodynamicWing> wing;

  VELMORA_FIELDS(CarAeroDynamics, drag, down, area, airDensity, wing)

  void FixedUpdate() override;

 private:
  Ref<RigidBody> body_;  // looked up once it exists
};

}  // namespace velmora
