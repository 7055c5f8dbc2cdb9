#pragma once
#include "engine/reflect/Record.h"

namespace velmora {

class GameObject;

// A route arrow's look: a chevron lying flat on the ground, pointing +z, white so that each
// arrow's own copy of its material tints it. Its parameters name the material ("material").
class RouteArrowGenerator {
 public:
  static void Build(GameObject& arrow, const reflect::Json& params);
};

}  // namespace velmora
