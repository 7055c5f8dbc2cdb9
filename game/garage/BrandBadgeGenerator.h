#pragma once
#include "engine/reflect/Record.h"

namespace velmora {

class GameObject;

// The garage wall's brand badge: the brand logo's shapes ("sprite", a shape sprite's name) raised
// into a relief of "size" metres facing +z, each shape standing a little proud of the one drawn
// before it, in the logo's colours. Circles and rings turn, rectangles are slabs, triangles are
// prisms, and chevrons and checks are thick strokes; an unknown logo builds nothing.
class BrandBadgeGenerator {
 public:
  static void Build(GameObject& badge, const reflect::Json& params);
};

}  // namespace velmora
