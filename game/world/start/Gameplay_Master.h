#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace velmora {

// The open map's start-sequence driver; its presence tells that the scene is the open map.
class Gameplay_Master : public Component {
 public:
  static inline Ref<Gameplay_Master> instance;
  void Awake() override;
};

}  // namespace velmora
