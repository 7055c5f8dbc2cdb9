#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"

namespace velmora {

class BrakeZonesManager;

// The race's grid, on a race template's root: it places the player and the AI opponents on
// the template's slots when the race is built, and holds the race's corners for the AI braking.
class RacingSetupManager : public Component {
 public:
  static inline Ref<RacingSetupManager> instance;
  // Every corner of the template, in route order.
  std::vector<Ref<::velmora::BrakeZonesManager>> BrakeZonesManager;

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace velmora
