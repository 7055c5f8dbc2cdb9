#pragma once
#include "engine/reflect/Record.h"

namespace velmora {

class GameObject;

// A closed garage room centred on its origin, floor at y 0: tiled floor, walls with a
// darker band and a roll-up door at the back (+z), ceiling light panels ("Lights") and
// tool cabinets ("Props").
class GarageRoomGenerator {
 public:
  static void Build(GameObject& room, const reflect::Json& params);
};

}  // namespace velmora
