#pragma once
#include "engine/reflect/Record.h"

namespace velmora {

class GameObject;

// A glossy showroom floor with a round platform ("Turntable", a child that can turn) and
// its lit rim, centred on the origin with the platform's top at the given height.
class ShowroomFloorGenerator {
 public:
  static void Build(GameObject& floor, const reflect::Json& params);
};

}  // namespace velmora
