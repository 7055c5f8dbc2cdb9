#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace velmora {

// The garage's car-builds shop as the car sees it: while it is open, a player car's mechanical
// data waits for the shop to settle. The shop's master derives from it.
class CarBuildsShop : public Component {
 public:
  // The shop while it lives; none on the map.
  static inline Ref<CarBuildsShop> current;

  bool CarBuildsStage = false;
};

}  // namespace velmora
