#pragma once
#include "engine/core/Component.h"

namespace velmora {

// On a car's root: touching a world obstacle sets it going, and the player's car counts the
// wreckage for its skills.
class Car_World_Integrations : public Component {
 public:
  void OnTriggerEnter(Collider* other) override;
};

}  // namespace velmora
