#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace velmora {

// The map's gas station as the car sees it: the car reports its tank once read, and the station
// checks its gauge. The station's screen master derives from it.
class MapGasStation : public Component {
 public:
  // The map's station while it lives; none at home.
  static inline Ref<MapGasStation> current;

  // The player's tank in whole litres, as the gauge shows it.
  int GasTank = 0;
  bool CheckGasPercentageNow = false;
};

}  // namespace velmora
