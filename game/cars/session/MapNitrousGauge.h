#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace velmora {

// The map's nitrous jars as the car sees them: the car says when its nitrous burns and when its
// jars changed. The map's nitrous HUD derives from it.
class MapNitrousGauge : public Component {
 public:
  // The map's nitrous HUD while it lives; none at home.
  static inline Ref<MapNitrousGauge> current;

  bool isCarNitrousActive = false;
  // Request: re-balance the jar levels after a burst.
  bool ReCalculate_NitrousJarsNow = false;
};

}  // namespace velmora
