#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/reflect/Record.h"
#include "game/world/roads/MapRoad.h"

namespace velmora {

// Where two map roads meet: the later road stops short and a flat pad of this radius joins them.
class MapRoadJunction : public Component {
 public:
  std::vector<Ref<MapRoad>> Roads;
  float radius = 0;
  VELMORA_FIELDS(MapRoadJunction, Roads, radius)
};

}  // namespace velmora
