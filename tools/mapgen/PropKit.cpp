/*
 * Builds roadside props and small standalone meshes from boxes, lathed shapes and hexahedra. The
 * prop methods add coloured detail to paint and simpler shapes to solid, and the two sites also
 * lay a slab into paved. The later methods, from Cone on, each fill their own builder and return a
 * finished mesh. Props stand on y = 0 in their own space, and those with a front mostly face -z.
 * Each Push needs its Pop, or the shapes that follow inherit the transform.
 */
#include "tools/mapgen/PropKit.h"

#include <cmath>

#include "tools/mapgen/TerrainBuilder.h"

namespace velmora::mapgen {

namespace {

glm::mat4 Move(glm::vec3 t) { return glm::translate(glm::mat4(1.0f), t); }
glm::mat4 Turn(float degrees, glm::vec3 axis) { return glm::rotate(glm::mat4(1.0f), glm::radians(degrees), axis); }
// Lathe profiles run along x; this stands them up along y.
const glm::mat4 kUpright = Turn(90.0f, {0, 0, 1});

// A triangle in the xy plane seen from +z and from -z.
void TwoSided(MeshBuilder& b, glm::vec3 a, glm::vec3 c, glm::vec3 d) {
  // The same corners in both orders, so one of the two faces the viewer from either side.
  b.Triangle(a, c, d);
  b.Triangle(a, d, c);
}

}  // namespace

void PropKit::Box(MeshBuilder& b, const char* colour, glm::vec3 centre, glm::vec3 size) const {
  b.SetColor(C(colour));
  b.Box(centre, size);
}

void PropKit::Cactus(PropParts& p, Rng& rng, float scale) const {
  MeshBuilder& b = p.paint;
  b.SetColor(C("cactus") * rng.Range(0.85f, 1.1f));
  float h = rng.Range(3.0f, 5.0f) * scale, r = 0.26f * scale;
  b.Push(kUpright);
  // Each profile point is a radius, then a height. At scale 1 with h = 4, the trunk is straight up
  // to 3.74 and narrows to 0.143 at the top.
  b.Lathe({{r, 0}, {r, h - r}, {r * 0.55f, h}}, 7);
  b.Pop();
  int arms = rng.Int(0, 3);
  for (int i = 0; i < arms; ++i) {
    float yaw = rng.Range(0, 360), at = rng.Range(0.35f, 0.6f) * h, out = rng.Range(0.6f, 0.9f) * scale;
    float up = rng.Range(0.8f, 1.5f) * scale;
    b.Push(Turn(yaw, {0, 1, 0}));
    b.Box({out * 0.5f, at, 0}, {out, r * 1.3f, r * 1.3f});
    // Stacked on the arm's yaw, so the upright part rises from the outer end of the horizontal
    // box.
    b.Push(Move({out, at, 0}) * kUpright);
    b.Lathe({{r * 0.75f, 0}, {r * 0.75f, up}, {r * 0.4f, up + r * 0.6f}}, 6);
    b.Pop();
    b.Pop();
  }
  // Covers the trunk only; the arms have no solid shape.
  p.solid.Box({0, h * 0.5f, 0}, {r * 2, h, r * 2});
}

void PropKit::Rock(PropParts& p, Rng& rng, float scale, bool solid) const {
  glm::vec3 c[8];
  for (int i = 0; i < 8; ++i) {
    // Walks round the square as (-,-), (+,-), (+,+), (-,+) in x and z, once for the bottom four
    // corners and once for the top. Paving lists its corners in the same order.
    float x = (i % 4 == 1 || i % 4 == 2) ? 1.0f : -1.0f, z = (i % 4 >= 2) ? 1.0f : -1.0f;
    float top = i >= 4 ? rng.Range(0.5f, 1.0f) : -0.25f;
    // The factors stay positive, so each corner keeps to its own quadrant and the shape cannot
    // turn inside out. The bottom sits a quarter of scale below the ground, which hides gaps on
    // uneven terrain.
    c[i] = glm::vec3(x * rng.Range(0.6f, 1.1f), top, z * rng.Range(0.6f, 1.1f)) * scale;
  }
  p.paint.SetColor(Color::Lerp(C("rock_red"), C("rock_pale"), rng.Range(0, 1)) * rng.Range(0.75f, 0.95f));
  p.paint.Hexahedron(c);
  if (solid) p.solid.Hexahedron(c);
}

void PropKit::Bush(PropParts& p, Rng& rng, float scale) const {
  MeshBuilder& b = p.paint;
  int tufts = rng.Int(2, 4);
  for (int i = 0; i < tufts; ++i) {
    b.SetColor(Color::Lerp(C("bush"), C("sand_dark"), rng.Range(0, 0.5f)));
    glm::vec3 at(rng.Range(-0.5f, 0.5f), 0, rng.Range(-0.5f, 0.5f));
    float r = rng.Range(0.3f, 0.6f) * scale;
    // Read from the right: stand the tuft up, turn it, then move it into place. Nothing is added
    // to solid.
    b.Push(Move(at * scale) * Turn(rng.Range(0, 360), {0, 1, 0}) * kUpright);
    b.Lathe({{r * 0.6f, 0}, {r, r * 0.5f}, {r * 0.2f, r * 1.2f}}, 5);
    b.Pop();
  }
}

void PropKit::TelephonePole(PropParts& p) const {
  Box(p.paint, "wood", {0, 4.5f, 0}, {0.26f, 9, 0.26f});
  Box(p.paint, "wood", {0, 8.4f, 0}, {0.15f, 0.15f, 2.4f});
  p.solid.Box({0, 4.5f, 0}, {0.3f, 9, 0.3f});
}

void PropKit::LampPost(PropParts& p, float reach) const {
  Box(p.paint, "metal", {0, 3.6f, 0}, {0.2f, 7.2f, 0.2f});
  Box(p.paint, "metal", {reach * 0.5f, 7.1f, 0}, {reach, 0.12f, 0.12f});
  // Housing and lamp both hang from this one point, so they move together when reach changes.
  glm::vec3 head = LampHead(reach);
  Box(p.paint, "metal", head + glm::vec3(0, 0.12f, 0), {0.7f, 0.1f, 0.4f});
  Box(p.paint, "lamp", head, {0.6f, 0.12f, 0.34f});
  p.solid.Box({0, 3.6f, 0}, {0.25f, 7.2f, 0.25f});
}

void PropKit::Sign(PropParts& p, Rng& rng) const {
  Box(p.paint, "metal", {0, 1.25f, 0}, {0.1f, 2.5f, 0.1f});
  const char* face = rng.Int(0, 1) ? "sign_red" : "sign_blue";
  Box(p.paint, face, {0, 2.5f, -0.06f}, {1.0f, 1.0f, 0.05f});
  // Sits farther towards -z than the coloured plate, so it shows in front of it.
  Box(p.paint, "sign_white", {0, 2.5f, -0.09f}, {0.7f, 0.7f, 0.02f});
  p.solid.Box({0, 1.25f, 0}, {0.15f, 2.5f, 0.15f});
}

void PropKit::Billboard(PropParts& p, Rng& rng) const {
  for (float x : {-3.5f, 3.5f}) {
    Box(p.paint, "metal", {x, 4, 0}, {0.4f, 8, 0.4f});
    p.solid.Box({x, 4, 0}, {0.45f, 8, 0.45f});
  }
  const char* bands[] = {"brand_a", "brand_b", "brand_c"};
  // Rotates the order of the bands: first = 2 gives brand_c, brand_a, brand_b from the bottom up.
  int first = rng.Int(0, 2);
  Box(p.paint, "sign_white", {0, 9.8f, 0.1f}, {10.4f, 4.4f, 0.3f});
  for (int i = 0; i < 3; ++i)
    Box(p.paint, bands[(first + i) % 3], {0, 8.4f + 1.4f * static_cast<float>(i), -0.08f}, {10, 1.3f, 0.05f});
  Box(p.paint, "sign_white", {2.5f, 9.8f, -0.13f}, {3.5f, 2.2f, 0.04f});
}

void PropKit::WaterTower(PropParts& p) const {
  for (float x : {-3.0f, 3.0f})
    for (float z : {-3.0f, 3.0f}) {
      Box(p.paint, "metal", {x, 7, z}, {0.4f, 14, 0.4f});
      p.solid.Box({x, 7, z}, {0.5f, 14, 0.5f});
    }
  Box(p.paint, "metal", {0, 7, 0}, {6.2f, 0.2f, 0.2f});
  Box(p.paint, "metal", {0, 7, 0}, {0.2f, 0.2f, 6.2f});
  p.paint.SetColor(C("tank"));
  // The tank stands on the legs, which end at 14, and its roof tops out at 21. Only the legs are
  // solid.
  p.paint.Push(Move({0, 14, 0}) * kUpright);
  p.paint.Lathe({{4.2f, 0}, {4.2f, 5}, {0.4f, 7}}, 14);
  p.paint.Pop();
}

void PropKit::RadioMast(PropParts& p) const {
  for (int i = 0; i < 8; ++i) {
    // Eight sections of 5 make 40 metres, narrowing from 0.9 at the foot to 0.34 at the top.
    float w = 0.9f - 0.08f * static_cast<float>(i);
    Box(p.paint, i % 2 ? "sign_white" : "sign_red", {0, 2.5f + 5.0f * static_cast<float>(i), 0}, {w, 5, w});
  }
  Box(p.paint, "beacon", {0, 40.3f, 0}, {0.4f, 0.4f, 0.4f});
  p.solid.Box({0, 20, 0}, {1, 40, 1});
}

void PropKit::Building(PropParts& p, Rng& rng, glm::vec3 size) const {
  const char* walls[] = {"building_a", "building_b", "building_c", "building_d", "building_e"};
  const char* wall = walls[rng.Int(0, 4)];
  MeshBuilder& b = p.paint;
  Box(b, wall, {0, size.y * 0.5f, 0}, size);
  p.solid.Box({0, size.y * 0.5f, 0}, size);
  // Parapet round the flat roof.
  const float t = 0.3f, ph = 0.7f;
  // Pulled in by half its thickness, so the parapet's outer face is flush with the wall.
  Box(b, wall, {0, size.y + ph * 0.5f, size.z * 0.5f - t * 0.5f}, {size.x, ph, t});
  Box(b, wall, {0, size.y + ph * 0.5f, -size.z * 0.5f + t * 0.5f}, {size.x, ph, t});
  Box(b, wall, {size.x * 0.5f - t * 0.5f, size.y + ph * 0.5f, 0}, {t, ph, size.z});
  Box(b, wall, {-size.x * 0.5f + t * 0.5f, size.y + ph * 0.5f, 0}, {t, ph, size.z});
  // Windows in rows on every side, a door and an awning on the front.
  const int floors = std::max(1, static_cast<int>(size.y / 3.5f));
  auto facade = [&](float width, const glm::mat4& frame) {
    b.Push(frame);
    int across = std::max(1, static_cast<int>(width / 3.2f));
    for (int f = 0; f < floors; ++f)
      for (int i = 0; i < across; ++i) {
        // Centres each window in an equal share of the wall: a width of 10 gives three, at about
        // -3.33, 0 and 3.33.
        float x = (static_cast<float>(i) + 0.5f) / static_cast<float>(across) * width - width * 0.5f;
        // Leaves room for the door. The same gap is kept on all four sides, though only the front
        // has a door.
        if (f == 0 && i == across / 2) continue;
        Box(b, "window", {x, 1.9f + 3.5f * static_cast<float>(f), -0.03f}, {1.5f, 1.5f, 0.08f});
      }
    b.Pop();
  };
  // A facade is laid out facing -z, and each frame turns that direction outward: the 180 turn
  // gives +z, -90 gives +x and 90 gives -x.
  facade(size.x, Move({0, 0, -size.z * 0.5f}));
  facade(size.x, Move({0, 0, size.z * 0.5f}) * Turn(180, {0, 1, 0}));
  facade(size.z, Move({size.x * 0.5f, 0, 0}) * Turn(-90, {0, 1, 0}));
  facade(size.z, Move({-size.x * 0.5f, 0, 0}) * Turn(90, {0, 1, 0}));
  Box(b, "door", {0, 1.2f, -size.z * 0.5f - 0.03f}, {1.6f, 2.4f, 0.08f});
  const char* awnings[] = {"brand_a", "brand_b", "brand_c"};
  Box(b, awnings[rng.Int(0, 2)], {0, 3.0f, -size.z * 0.5f - 0.8f}, {std::min(size.x * 0.6f, 8.0f), 0.12f, 1.6f});
  if (rng.Int(0, 1)) Box(b, "metal", {size.x * 0.2f, size.y + 0.6f, 0}, {1.6f, 1.2f, 1.2f});
}

// A concrete slab 2 cm above the road from the road's edge (local z = from) back to z = to. It
// covers the road's shoulder, and its sides and back slope down into the ground, so a car
// drives onto it from the road or from the sand around without meeting a step.
void PropKit::Paving(PropParts& p, float halfWidth, float from, float to) const {
  // The foot is sunk past the drop under the road, so no gap shows below the slab. A halfWidth of
  // 6 and to = 10 give a top 12 wide ending at z = 10, over a foot 15 wide ending at 11.5.
  const float top = 0.02f, bottom = -TerrainBuilder::kUnderRoad - 0.05f, ramp = 1.5f;
  const float w = halfWidth, wb = halfWidth + ramp, back = to + ramp;
  const glm::vec3 c[8] = {{-wb, bottom, from}, {wb, bottom, from}, {wb, bottom, back}, {-wb, bottom, back},
                          {-w, top, from},     {w, top, from},     {w, top, to},       {-w, top, to}};
  p.paint.SetColor(C("concrete"));
  p.paint.Hexahedron(c);
  p.paved.Hexahedron(c);
}

void PropKit::GasStation(PropParts& p, float toRoad) const {
  MeshBuilder& b = p.paint;
  // Runs from the road's edge to z = 36, just past the back of the shop at 34.5.
  Paving(p, kStationExtent.x * 0.5f, -toRoad, 36);
  // Canopy on six pillars over three pump islands.
  Box(b, "canopy", {0, 5.6f, 14}, {28, 0.8f, 14});
  Box(b, "station_red", {0, 5.95f, 14}, {28.3f, 0.45f, 14.3f});
  Box(b, "lamp", {0, 5.18f, 14}, {24, 0.05f, 10});
  for (float x : {-10.0f, 0.0f, 10.0f})
    for (float z : {10.5f, 17.5f}) {
      Box(b, "canopy", {x, 2.7f, z}, {0.45f, 5.4f, 0.45f});
      p.solid.Box({x, 2.7f, z}, {0.5f, 5.4f, 0.5f});
    }
  for (float x : {-8.0f, 0.0f, 8.0f}) {
    Box(b, "concrete", {x, 0.2f, 14}, {1.4f, 0.25f, 6});
    // Solid up to 0.6, higher than the visible kerb, which ends at 0.325.
    p.solid.Box({x, 0.3f, 14}, {1.4f, 0.6f, 6});
    for (float z : {12.0f, 16.0f}) {
      Box(b, "sign_white", {x, 1.15f, z}, {0.9f, 1.7f, 0.6f});
      Box(b, "station_red", {x, 2.05f, z}, {0.95f, 0.25f, 0.65f});
      Box(b, "window", {x, 1.5f, z - 0.31f}, {0.5f, 0.35f, 0.02f});
      p.solid.Box({x, 1.1f, z}, {0.9f, 2.2f, 0.6f});
    }
  }
  // Shop behind the pumps.
  Box(b, "canopy", {0, 2.4f, 30}, {18, 4.8f, 9});
  Box(b, "window", {0, 1.6f, 25.45f}, {14, 2.0f, 0.1f});
  Box(b, "door", {4, 1.2f, 25.4f}, {2, 2.4f, 0.12f});
  Box(b, "station_red", {0, 5.1f, 30}, {18.4f, 0.8f, 9.4f});
  p.solid.Box({0, 2.4f, 30}, {18, 4.8f, 9});
  // The tall sign at the road.
  Box(b, "metal", {-21, 5.5f, 2}, {0.35f, 11, 0.35f});
  Box(b, "station_red", {-21, 11.8f, 2}, {3.4f, 3.4f, 0.5f});
  // One panel on each face of the sign, so it looks the same from both directions.
  Box(b, "sign_white", {-21, 11.8f, 1.72f}, {2.4f, 1.2f, 0.06f});
  Box(b, "sign_white", {-21, 11.8f, 2.28f}, {2.4f, 1.2f, 0.06f});
  p.solid.Box({-21, 5.5f, 2}, {0.4f, 11, 0.4f});
}

void PropKit::Garage(PropParts& p, float toRoad) const {
  MeshBuilder& b = p.paint;
  // The slab's top ends at z = 10, exactly at the building's front wall, and its back slope runs
  // on under the building.
  Paving(p, 6, -toRoad, 10);
  Box(b, "building_c", {0, 3.5f, 17}, {20, 7, 14});
  p.solid.Box({0, 3.5f, 17}, {20, 7, 14});
  // Frame, door and ribs each stand a little farther towards -z than the one before, so none is
  // hidden by the last.
  Box(b, "metal", {0, 2.8f, 9.95f}, {9.6f, 5.8f, 0.12f});
  Box(b, "door", {0, 2.6f, 9.9f}, {8.6f, 5.2f, 0.12f});
  for (int i = 0; i < 6; ++i) Box(b, "metal", {0, 0.6f + 0.85f * static_cast<float>(i), 9.84f}, {8.4f, 0.06f, 0.04f});
  Box(b, "sign_blue", {0, 6.4f, 9.88f}, {12, 0.9f, 0.1f});
  Box(b, "sign_white", {0, 6.4f, 9.82f}, {8, 0.4f, 0.04f});
}

void PropKit::SpeedCameraPole(PropParts& p) const {
  Box(p.paint, "metal", {0, 2.6f, 0}, {0.22f, 5.2f, 0.22f});
  Box(p.paint, "camera", {0, 5.3f, 0}, {0.5f, 0.45f, 0.8f});
  // Just proud of the camera body, whose front face is at z = -0.4.
  Box(p.paint, "window", {0, 5.3f, -0.41f}, {0.3f, 0.25f, 0.02f});
  Box(p.paint, "sign_white", {0, 3.6f, -0.12f}, {0.6f, 0.9f, 0.04f});
  p.solid.Box({0, 2.6f, 0}, {0.3f, 5.2f, 0.3f});
}

std::shared_ptr<Mesh> PropKit::Cone() const {
  MeshBuilder b;
  b.SetColor(C("cone"));
  b.Box({0, 0.02f, 0}, {0.42f, 0.04f, 0.42f});
  b.Push(kUpright);
  // The three pieces share their radii where they meet, 0.12 at height 0.32 and 0.09 at 0.46, so
  // the outline has no steps. The total height of 0.7 matches the trigger box in
  // MarkerWriter::Obstacles; change them together.
  b.Lathe({{0.17f, 0.04f}, {0.12f, 0.32f}}, 10);
  b.SetColor(C("sign_white"));
  b.Lathe({{0.12f, 0.32f}, {0.09f, 0.46f}}, 10, false);
  b.SetColor(C("cone"));
  b.Lathe({{0.09f, 0.46f}, {0.03f, 0.7f}}, 10);
  b.Pop();
  return b.Build("cone");
}

std::shared_ptr<Mesh> PropKit::Barrel() const {
  MeshBuilder b;
  b.SetColor(C("barrel"));
  b.Push(kUpright);
  b.Lathe({{0.29f, 0}, {0.29f, 0.9f}}, 12);
  b.SetColor(C("metal"));
  // The hoops stand 0.015 out from the wall, so they are not buried in it. The barrel's height of
  // 0.9 matches its capsule in MarkerWriter::Obstacles.
  b.Lathe({{0.305f, 0.28f}, {0.305f, 0.32f}}, 12);
  b.Lathe({{0.305f, 0.58f}, {0.305f, 0.62f}}, 12);
  b.Pop();
  return b.Build("barrel");
}

std::shared_ptr<Mesh> PropKit::Star() const {
  MeshBuilder b;
  b.SetColor(Color::white());
  auto at = [](int k) {
    // Ten points 36 degrees apart, starting straight up. Even ones lie at 0.6 and odd ones at
    // 0.25, which makes five tips, and at(10) lands back on at(0) to close the shape.
    float a = glm::radians(90.0f + 36.0f * static_cast<float>(k));
    float r = k % 2 ? 0.25f : 0.6f;
    return glm::vec3(r * std::cos(a), r * std::sin(a), 0);
  };
  for (int i = 0; i < 10; ++i) TwoSided(b, glm::vec3(0), at(i), at(i + 1));
  return b.Build("star");
}

std::shared_ptr<Mesh> PropKit::Icon(const std::string& colour, float radius) const {
  MeshBuilder b;
  b.SetColor(s_.Colour(colour));
  const int sides = 16;
  auto at = [&](int k) {
    float a = 6.2831853f * static_cast<float>(k) / sides;
    return glm::vec3(radius * std::cos(a), radius * std::sin(a), 0);
  };
  for (int i = 0; i < sides; ++i) TwoSided(b, glm::vec3(0), at(i), at(i + 1));
  return b.Build("icon_" + colour);
}

std::shared_ptr<Mesh> PropKit::RacePin(const std::string& colour) const {
  MeshBuilder b;
  b.SetColor(C(colour.c_str()));
  b.Push(kUpright);
  b.Lathe({{0.0f, 0.0f}, {0.55f, 1.4f}, {1.0f, 2.2f}, {1.05f, 2.7f}, {0.8f, 3.3f}, {0.0f, 3.6f}}, 14);
  b.Pop();
  b.SetColor(C("sign_white"));
  // The boxes are 2.14 long against a widest diameter of 2.1, so their ends just break through the
  // pin and show as white squares on four sides.
  b.Box({0, 2.7f, 0}, {0.9f, 0.9f, 2.14f});
  b.Box({0, 2.7f, 0}, {2.14f, 0.9f, 0.9f});
  return b.Build("race_pin_" + colour);
}

std::shared_ptr<Mesh> PropKit::RaceBoard(const std::string& colour) const {
  MeshBuilder b;
  Box(b, "metal", {0, 1.6f, -0.1f}, {0.18f, 3.2f, 0.18f});
  // Spans y 2.95 to 4.85 with its decorated face at z = 0.08. The eight chequers of 0.4 fill its
  // width of 3.2 exactly, and their two rows cover 3.0 to 3.4.
  Box(b, colour.c_str(), {0, 3.9f, 0}, {3.2f, 1.9f, 0.16f});
  // A chequered band along the board's foot.
  for (int i = 0; i < 8; ++i)
    for (int row = 0; row < 2; ++row)
      Box(b, (i + row) % 2 ? "sign_white" : "asphalt", {-1.4f + 0.4f * static_cast<float>(i), 3.1f + 0.2f * row, 0.1f},
          {0.4f, 0.2f, 0.04f});
  return b.Build("race_board_" + colour);
}

std::shared_ptr<Mesh> PropKit::RaceDone() const {
  MeshBuilder b;
  b.SetColor(C("race_done"));
  // A tick, a short and a long stroke.
  b.Push(Move({-0.35f, 4.2f, 0.12f}) * Turn(-45.0f, {0, 0, 1}));
  // The strokes' lower ends meet near (-0.1, 3.9). At z = 0.12 the tick lies just in front of the
  // face of a RaceBoard that shares its origin.
  b.Box({0, 0, 0}, {0.7f, 0.22f, 0.05f});
  b.Pop();
  b.Push(Move({0.25f, 4.35f, 0.12f}) * Turn(50.0f, {0, 0, 1}));
  b.Box({0, 0, 0}, {1.3f, 0.22f, 0.05f});
  b.Pop();
  return b.Build("race_done");
}

std::shared_ptr<Mesh> PropKit::StartFlags(float halfWidth) const {
  MeshBuilder b;
  for (float side : {-1.0f, 1.0f}) {
    // The side's sign also makes the flags hang inward. With a halfWidth of 5 the poles stand at
    // 6.5 and the flags reach in to 5.025, so they stop just short of the road's edge.
    const float x = side * (halfWidth + 1.5f);
    Box(b, "metal", {x, 2.75f, 0}, {0.14f, 5.5f, 0.14f});
    for (int i = 0; i < 4; ++i)
      for (int row = 0; row < 3; ++row)
        Box(b, (i + row) % 2 ? "sign_white" : "asphalt",
            {x - side * (0.25f + 0.35f * static_cast<float>(i)), 4.85f - 0.35f * row, 0}, {0.35f, 0.35f, 0.04f});
  }
  return b.Build("race_start_flags");
}

}  // namespace velmora::mapgen
