#pragma once
#include "engine/core/Component.h"

namespace velmora {

// The scene's holder of reward cards; it only registers itself.
class RewardsCards_Master : public Component {
 public:
  static inline Ref<RewardsCards_Master> instance;
  void Awake() override;
};

}  // namespace velmora
