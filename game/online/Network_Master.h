#pragma once
#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/core/GameObject.h"

namespace velmora {

// The persistent multiplayer session master.
class Network_Master : public Component {
 public:
  static inline Ref<Network_Master> instance;

  void Awake() override;
  void Start() override;
};

}  // namespace velmora
