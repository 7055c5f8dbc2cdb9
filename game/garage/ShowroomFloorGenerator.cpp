/*
 * Builds the showroom floor from JSON parameters, with a default for each one left out. The panels
 * and joints form one mesh on the floor object; the platform is a child of it and the lit ring a
 * child of the platform, so the ring turns when the platform does. A static initialiser registers
 * the builder under the name "ShowroomFloor".
 */
#include "game/garage/ShowroomFloorGenerator.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshGenerators.h"

namespace velmora {

void ShowroomFloorGenerator::Build(GameObject& floor, const reflect::Json& p) {
  using G = MeshGenerators;
  float size = G::Float(p, "floorSize", 30), radius = G::Float(p, "radius", 3.2f), h = G::Float(p, "height", 0.15f);
  Color floorColor = G::Colour(p, "floorColor", Color(0.16f, 0.17f, 0.19f));
  Color lineColor = G::Colour(p, "lineColor", Color(0.26f, 0.27f, 0.3f));
  Color platform = G::Colour(p, "platformColor", Color(0.32f, 0.33f, 0.36f));
  Color ring = G::Colour(p, "ringColor", Color(0.3f, 0.6f, 1.0f));

  MeshBuilder b;
  float half = size * 0.5f, cell = 2.0f;
  // Large glossy panels with thin joints between them.
  for (float x0 = -half; x0 < half - 1e-3f; x0 += cell)
    for (float z0 = -half; z0 < half - 1e-3f; z0 += cell) {
      // Trims the last cell to the edge: a size of 5 gives cells starting at -2.5, -0.5 and 1.5,
      // the last one 1 wide.
      float x1 = std::min(x0 + cell, half), z1 = std::min(z0 + cell, half);
      b.SetColor(lineColor);
      b.QuadFacingAway({x0, 0, z0}, {x1, 0, z0}, {x1, 0, z1}, {x0, 0, z1}, {0, -1, 0});
      b.SetColor(floorColor);
      // An inset of 0.02 on both sides leaves a joint 0.04 wide. The panel lies 0.002 above the
      // joint colour so that the two surfaces don't flicker.
      float j = 0.02f;
      b.QuadFacingAway({x0 + j, 0.002f, z0 + j}, {x1 - j, 0.002f, z0 + j}, {x1 - j, 0.002f, z1 - j},
                       {x0 + j, 0.002f, z1 - j}, {0, -1, 0});
    }
  G::SetMesh(floor, b.Build("ShowroomFloor"), G::MakeMaterial(Color::white(), 0.75f));

  // The platform is a lathe about x, stood upright.
  glm::mat4 upright(glm::vec4(0, 1, 0, 0), glm::vec4(-1, 0, 0, 0), glm::vec4(0, 0, 1, 0), glm::vec4(0, 0, 0, 1));
  MeshBuilder t;
  t.Push(upright);
  // Pairs of radius and height: a straight side up to 40% of the height, a slope in to the top's
  // radius, then the flat top to the centre.
  t.Lathe({{radius + 0.12f, 0.0f}, {radius + 0.12f, h * 0.4f}, {radius, h}, {0.0f, h}}, 64, false);
  t.Pop();
  GameObject* table = G::AddPart(floor, "Turntable", t.Build("Turntable"), G::MakeMaterial(platform, 0.6f, 0.3f));
  MeshBuilder r;
  r.Push(upright);
  // The ring stands 0.005 outside the platform's straight side, which would otherwise hide it.
  r.Lathe({{radius + 0.125f, h * 0.1f}, {radius + 0.125f, h * 0.3f}}, 64, false);
  r.Pop();
  G::AddPart(*table, "Ring", r.Build("Ring"), G::MakeMaterial(ring, 0.3f, 0.0f, ring));
}

[[maybe_unused]] static const bool registered =
    (MeshGenerators::Register("ShowroomFloor", ShowroomFloorGenerator::Build), true);

}  // namespace velmora
