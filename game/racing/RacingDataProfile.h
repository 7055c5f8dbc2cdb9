#pragma once
#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/core/GameObject.h"

namespace velmora {

// The persistent race hand-over between the map and the races.
class RacingDataProfile : public Component {
 public:
  static inline Ref<RacingDataProfile> instance;

  void Awake() override;
  void Start() override;
};

}  // namespace velmora
