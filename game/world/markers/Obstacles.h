#pragma once
#include "engine/core/Component.h"
#include "engine/reflect/Record.h"

namespace velmora {

// Tells the AI's ray sensors what they hit.
class Obstacles : public Component {
 public:
  bool is_static = false;
  bool is_obstacle = false;
  bool is_vehicle = false;
  VELMORA_FIELDS(Obstacles, is_static, is_obstacle, is_vehicle)
};

}  // namespace velmora
