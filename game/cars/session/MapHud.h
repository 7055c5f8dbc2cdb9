#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace velmora {

// The map's HUD as the car sees it: the lamp its lights switch. The map's HUD master derives from
// it and fills it.
class MapHud : public Component {
 public:
  // The map's HUD while it lives; none at home.
  static inline Ref<MapHud> current;

  Ref<Image> LightsIndicator;
};

}  // namespace velmora
