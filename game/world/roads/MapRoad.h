#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/reflect/Record.h"

namespace velmora {

// A road of the map kept for the cars that drive it at run time: its centre line is the spline on
// the same object, its lanes the splines of its children.
class MapRoad : public Component {
 public:
  std::string roadId;
  float halfWidth = 5;
  bool dirt = false;
  VELMORA_FIELDS(MapRoad, roadId, halfWidth, dirt)
};

}  // namespace velmora
