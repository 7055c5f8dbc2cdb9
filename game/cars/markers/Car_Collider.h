#pragma once
#include "engine/core/Component.h"

namespace velmora {

// On a car's body collider object: the body mesh serves as an invisible convex collider on the
// layer "Car".
class Car_Collider : public Component {
 public:
  void Awake() override;
};

}  // namespace velmora
