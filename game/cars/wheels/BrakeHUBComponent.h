#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Record.h"

namespace velmora {

// One hub of a car: moves its caliper and disc to where the fitted rim wants the brake. The disc
// ends on the spinning wheel, the caliper back on the hub.
class BrakeHUBComponent : public Component {
 public:
  static constexpr float kCaliperBack = 2.0f;

  // The last local positions of the rim's and the hub's markers.
  glm::vec3 _Rim_BrakeHUB_Position{0.0f}, _BrakeHUB_Position{0.0f};
  Ref<GameObject> BrakeHUBPosition, BrakeCaliper, FrontBrakeDisk, RearBrakeDisk, ActiveBrakeDisk;
  bool GetBrakeHUBNow = false, SetupBrakeHUBNow = false;

  VELMORA_FIELDS(BrakeHUBComponent, GetBrakeHUBNow, SetupBrakeHUBNow)

  // The wheel object of the same corner that carries the rim: the first below the hub's parent.
  GameObject* RimWheel() const;
  // Narrows the hub to a tyre's profile across its authored size (its width along x stays).
  void ScaleAcross(float share);

  void Awake() override;
  void Update() override;

 private:
  void Get();
  void Setup();

  glm::vec3 authoredScale_{1.0f};
};

}  // namespace velmora
