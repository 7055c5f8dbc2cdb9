#pragma once
#include "engine/core/Mesh.h"

namespace velmora::mapgen {

// Joins the vertices of a mesh that stand in the same place with the same normal and colour, so
// faces built one by one share their corners: a third fewer vertices for flat-shaded props, most of
// them for strips. A collider keeps only its positions.
class MeshWelder {
 public:
  static void Weld(Mesh& m);
  static void Collider(Mesh& m);
};

}  // namespace velmora::mapgen
