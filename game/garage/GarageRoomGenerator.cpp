/*
 * Builds a garage room out of quads and boxes from JSON parameters, with a default for each one
 * left out. The shell of floor, walls, ceiling and door becomes the mesh of the room object
 * itself; lights and props are added as separate parts with their own materials. Positions are
 * derived from the half width and half depth around the origin. A colour set on a builder applies
 * to the shapes added after it, so each SetColor must come before its shape.
 */
#include "game/garage/GarageRoomGenerator.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshGenerators.h"
#include "engine/render/MeshRenderer.h"

namespace velmora {

void GarageRoomGenerator::Build(GameObject& room, const reflect::Json& p) {
  using G = MeshGenerators;
  float w = G::Float(p, "width", 14), dp = G::Float(p, "depth", 12), h = G::Float(p, "height", 5);
  // The lower limit keeps the divisions below away from zero and bounds the tile count: the
  // default 14 by 12 room has at most 56 by 48 tiles.
  float tile = std::max(0.25f, G::Float(p, "tile", 1));
  Color floor = G::Colour(p, "floorColor", Color(0.42f, 0.43f, 0.45f));
  Color wall = G::Colour(p, "wallColor", Color(0.78f, 0.78f, 0.76f));
  Color band = G::Colour(p, "bandColor", Color(0.2f, 0.32f, 0.52f));
  Color ceiling = G::Colour(p, "ceilingColor", Color(0.6f, 0.6f, 0.6f));
  Color door = G::Colour(p, "doorColor", Color(0.55f, 0.57f, 0.6f));
  Color light = G::Colour(p, "lightColor", Color(1.0f, 0.98f, 0.92f));
  Color cabinet = G::Colour(p, "cabinetColor", Color(0.7f, 0.1f, 0.08f));
  float x = w * 0.5f, z = dp * 0.5f;

  MeshBuilder shell;
  // Tiles in two shades so the floor reads as tiled.
  int nx = static_cast<int>(std::ceil(w / tile)), nz = static_cast<int>(std::ceil(dp / tile));
  for (int i = 0; i < nx; ++i)
    for (int k = 0; k < nz; ++k) {
      float x0 = -x + i * tile, z0 = -z + k * tile;
      // The last tile in a row is cut at the wall. With a width of 14 and tiles of 4 there are
      // four columns, and the last runs from 5 to 7 instead of 9.
      float x1 = std::min(x0 + tile, x), z1 = std::min(z0 + tile, z);
      shell.SetColor((i + k) % 2 ? floor : floor * Color(0.9f, 0.9f, 0.9f, 1));
      // The last argument is a point the quad turns its face from; one below the floor makes the
      // floor face up.
      shell.QuadFacingAway({x0, 0, z0}, {x1, 0, z0}, {x1, 0, z1}, {x0, 0, z1}, {0, -1, 0});
    }
  // Walls face into the room; the lower band sits just in front of them.
  glm::vec3 c[4] = {{-x, 0, -z}, {x, 0, -z}, {x, 0, z}, {-x, 0, z}};
  for (int i = 0; i < 4; ++i) {
    glm::vec3 a = c[i], b = c[(i + 1) % 4];
    // The room is centred on the origin, so the reversed midpoint of a wall's foot points into the
    // room.
    glm::vec3 inward = glm::normalize(-(a + b) * 0.5f);
    // A point one unit behind the wall at half height; for the first wall of a default room it is
    // (0, 2.5, -7).
    glm::vec3 outside = (a + b) * 0.5f - inward + glm::vec3(0, h * 0.5f, 0);
    shell.SetColor(wall);
    shell.QuadFacingAway(a, b, b + glm::vec3(0, h, 0), a + glm::vec3(0, h, 0), outside);
    // Without this small offset the band and the wall would lie in one plane and flicker against
    // each other.
    glm::vec3 o = inward * 0.01f;
    shell.SetColor(band);
    shell.QuadFacingAway(a + o, b + o, b + o + glm::vec3(0, 1.1f, 0), a + o + glm::vec3(0, 1.1f, 0), outside);
  }
  shell.SetColor(ceiling);
  shell.QuadFacingAway({-x, h, -z}, {x, h, -z}, {x, h, z}, {-x, h, z}, {0, h + 1, 0});
  // Roll-up door: horizontal slats on the back wall.
  float dw = std::min(w * 0.5f, 5.0f), dh = std::min(h * 0.75f, 3.6f);
  for (int s = 0; s < 12; ++s) {
    shell.SetColor(s % 2 ? door : door * Color(0.88f, 0.88f, 0.9f, 1));
    // The box is placed by its centre, hence the extra half slat. At the default height the door
    // is 3.6 high, so each slat is 0.3 and the first is centred at 0.15.
    float y = dh * s / 12.0f;
    shell.Box({0, y + dh / 24.0f, z - 0.04f}, {dw, dh / 12.0f, 0.04f});
  }
  G::SetMesh(room, shell.Build("GarageRoom"), G::MakeMaterial(Color::white(), 0.25f));
  // The shell would shade the whole room from the sun.
  room.GetComponent<MeshRenderer>()->castShadows = false;

  MeshBuilder lights;
  for (int i = -1; i <= 1; ++i)
    for (int k = -1; k <= 1; k += 2) lights.Box({i * w * 0.28f, h - 0.05f, k * dp * 0.2f}, {0.5f, 0.06f, 2.4f});
  auto lightMat = G::MakeMaterial(light, 0.2f, 0.0f, light);
  G::AddPart(room, "Lights", lights.Build("Lights"), lightMat)->GetComponent<MeshRenderer>()->castShadows = false;

  MeshBuilder props;
  for (int i = 0; i < 3; ++i) {
    // Cabinets 1.0 wide at steps of 1.1 leave gaps of 0.1; their tops overhang by 0.02 on each
    // side.
    float px = -x + 1.2f + i * 1.1f;
    props.SetColor(cabinet);
    props.Box({px, 0.5f, z - 0.45f}, {1.0f, 1.0f, 0.6f});
    props.SetColor(Color(0.15f, 0.15f, 0.16f));
    props.Box({px, 1.02f, z - 0.45f}, {1.04f, 0.04f, 0.64f});
  }
  props.SetColor(Color(0.3f, 0.3f, 0.32f));
  props.Box({x - 0.5f, 1.0f, 0}, {0.6f, 2.0f, 3.0f});
  G::AddPart(room, "Props", props.Build("Props"), G::MakeMaterial(Color::white(), 0.4f, 0.2f));
}

// Registers the generator while static objects are initialised; the comma expression yields true
// whatever Register returns.
[[maybe_unused]] static const bool registered =
    (MeshGenerators::Register("GarageRoom", GarageRoomGenerator::Build), true);

}  // namespace velmora
