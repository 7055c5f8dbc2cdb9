/*
 * Turns a few JSON parameters into two coloured meshes: the road ribbon of a stadium-shaped lap
 * and the land it lies on. Layout maps a distance along the lap to a centre line point and
 * heading, Strip uses both to lay flat quads at sideways offsets, and BuildRoad walks the lap in
 * even steps calling it. BuildGround needs only the layout's extents. Both builders go through
 * ReadLayout, so road and ground fit together only when they are given the same straight and
 * radius. They are registered by name during static initialisation.
 */
#include "game/demo/CircuitGenerator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshGenerators.h"

namespace velmora {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
const glm::vec3 kUp(0.0f, 1.0f, 0.0f);

// A flat strip between two lateral offsets from the centre line, from s0 to s1, facing up.
void Strip(MeshBuilder& b, const CircuitGenerator::Layout& l, float s0, float s1, float from, float to, float y) {
  auto at = [&](float s, float off) {
    glm::vec3 h = l.Heading(s);
    // A quarter turn of the heading gives the side facing the infield: heading +x at z = -radius
    // yields +z. Positive offsets therefore lie inside the lap and negative ones outside.
    glm::vec3 inward(-h.z, 0.0f, h.x);
    return l.Point(s) + inward * off + kUp * y;
  };
  glm::vec3 a = at(s0, from), bb = at(s0, to), c = at(s1, to), d = at(s1, from);
  // The reference point is one unit below the middle of the quad, so facing away from it means
  // facing up.
  b.QuadFacingAway(a, bb, c, d, (a + c) * 0.5f - kUp);
}

}  // namespace

float CircuitGenerator::Layout::length() const { return 2.0f * straight + 2.0f * kPi * radius; }

bool CircuitGenerator::Layout::OnBend(float s) const {
  // The first fmod leaves a negative s negative, so one length is added and the remainder taken
  // again. With the default layout the length is about 759.8, and s = -15 becomes about 744.8, on
  // the second bend.
  s = std::fmod(std::fmod(s, length()) + length(), length());
  const float bend = kPi * radius;
  return (s >= straight && s < straight + bend) || s >= 2.0f * straight + bend;
}

// Each piece already passed is subtracted from s, so on a bend s / radius is the angle turned,
// from 0 to pi. By default s = 160 gives (80, 0, -70), the end of the first straight, and a
// quarter turn later the point is (150, 0, 0).
glm::vec3 CircuitGenerator::Layout::Point(float s) const {
  s = std::fmod(std::fmod(s, length()) + length(), length());
  const float half = straight * 0.5f, bend = kPi * radius;
  if (s < straight) return {-half + s, 0.0f, -radius};
  s -= straight;
  if (s < bend) {
    float t = s / radius;
    return {half + radius * std::sin(t), 0.0f, -radius * std::cos(t)};
  }
  s -= bend;
  if (s < straight) return {half - s, 0.0f, radius};
  float t = (s - straight) / radius;
  return {-half - radius * std::sin(t), 0.0f, radius * std::cos(t)};
}

// The derivative of Point by distance, piece for piece, with unit length. A change to the path
// there must be matched here, or Strip's offsets are no longer square to the road.
glm::vec3 CircuitGenerator::Layout::Heading(float s) const {
  s = std::fmod(std::fmod(s, length()) + length(), length());
  const float bend = kPi * radius;
  if (s < straight) return {1.0f, 0.0f, 0.0f};
  s -= straight;
  if (s < bend) {
    float t = s / radius;
    return {std::cos(t), 0.0f, std::sin(t)};
  }
  s -= bend;
  if (s < straight) return {-1.0f, 0.0f, 0.0f};
  float t = (s - straight) / radius;
  return {-std::cos(t), 0.0f, -std::sin(t)};
}

CircuitGenerator::Layout CircuitGenerator::ReadLayout(const reflect::Json& p) {
  using G = MeshGenerators;
  Layout l;
  // The lower limits keep the radius, which Point and Heading divide by, above zero. A straight of
  // 0 is allowed and makes the lap a circle.
  l.straight = std::max(0.0f, G::Float(p, "straight", l.straight));
  l.radius = std::max(5.0f, G::Float(p, "radius", l.radius));
  l.width = std::max(2.0f, G::Float(p, "width", l.width));
  return l;
}

void CircuitGenerator::BuildRoad(GameObject& road, const reflect::Json& p) {
  using G = MeshGenerators;
  const Layout l = ReadLayout(p);
  const float kerb = G::Float(p, "kerbWidth", 1.5f);
  const float step = std::max(0.5f, G::Float(p, "step", 2.0f));
  const Color asphalt = G::Colour(p, "asphaltColor", Color(0.2f, 0.2f, 0.22f));
  const Color line = G::Colour(p, "lineColor", Color(0.92f, 0.92f, 0.9f));
  const Color kerbRed = G::Colour(p, "kerbColor", Color(0.8f, 0.1f, 0.08f));
  const float half = l.width * 0.5f;
  // Rounding to a whole number of pieces closes the lap without a gap or overlap: 759.8 / 2 gives
  // 380 pieces of just under 2 units.
  const int count = std::max(8, static_cast<int>(std::round(l.length() / step)));
  const float ds = l.length() / static_cast<float>(count);

  MeshBuilder b;
  for (int i = 0; i < count; ++i) {
    const float s0 = i * ds, s1 = (i + 1) * ds;
    // The layers sit at slightly different heights, asphalt at 0, edge lines at 0.01, chequers at
    // 0.012 and kerbs at 0.02, because surfaces in one plane would flicker.
    b.SetColor(asphalt);
    Strip(b, l, s0, s1, -half, half, 0.0f);
    b.SetColor(line);
    Strip(b, l, s0, s1, half - 0.55f, half - 0.3f, 0.01f);
    Strip(b, l, s0, s1, -half + 0.3f, -half + 0.55f, 0.01f);
    const float mid = (s0 + s1) * 0.5f;
    // Kerbs run a little past each bend, striped every two samples.
    if (l.OnBend(mid) || l.OnBend(mid + 15.0f) || l.OnBend(mid - 15.0f)) {
      b.SetColor((i / 2) % 2 ? kerbRed : line);
      Strip(b, l, s0, s1, half, half + kerb, 0.02f);
      Strip(b, l, s0, s1, -half - kerb, -half, 0.02f);
    }
  }
  // Chequered finish line across the road at x = 0.
  const float finish = l.straight * 0.5f;
  // About one square per unit of width, stretched to fill it: a width of 12.5 gives 12 squares of
  // about 1.04. The two rows meet exactly at the finish distance.
  const int squares = std::max(2, static_cast<int>(l.width));
  const float sq = l.width / static_cast<float>(squares);
  for (int row = 0; row < 2; ++row)
    for (int c = 0; c < squares; ++c) {
      b.SetColor((row + c) % 2 ? Color(0.05f, 0.05f, 0.05f) : line);
      Strip(b, l, finish + (row - 1) * sq, finish + row * sq, -half + c * sq, -half + (c + 1) * sq, 0.012f);
    }
  G::SetMesh(road, b.Build("CircuitRoad"), G::MakeMaterial(Color::white(), 0.25f));
}

void CircuitGenerator::BuildGround(GameObject& ground, const reflect::Json& p) {
  using G = MeshGenerators;
  const Layout l = ReadLayout(p);
  const float margin = G::Float(p, "margin", 80.0f);
  const float cell = std::max(2.0f, G::Float(p, "cell", 20.0f));
  const float y = G::Float(p, "height", -0.03f);
  const Color a = G::Colour(p, "color", Color(0.36f, 0.5f, 0.24f));
  const Color b2 = G::Colour(p, "color2", Color(0.32f, 0.46f, 0.21f));
  const float hx = l.straight * 0.5f + l.radius + margin, hz = l.radius + margin;

  MeshBuilder b;
  // Rounding up adds a partial cell where the size does not divide evenly, and the min calls below
  // clip it to the edge. By default hx = 230 and hz = 150, which makes 23 by 15 cells.
  const int nx = static_cast<int>(std::ceil(2.0f * hx / cell)), nz = static_cast<int>(std::ceil(2.0f * hz / cell));
  for (int i = 0; i < nx; ++i)
    for (int k = 0; k < nz; ++k) {
      float x0 = -hx + i * cell, z0 = -hz + k * cell;
      float x1 = std::min(x0 + cell, hx), z1 = std::min(z0 + cell, hz);
      b.SetColor((i + k) % 2 ? a : b2);
      b.QuadFacingAway({x0, y, z0}, {x1, y, z0}, {x1, y, z1}, {x0, y, z1}, {x0, y - 1.0f, z0});
    }
  // A barrier round the edge keeps the car on the ground, and past it the plain runs on to the
  // horizon, so no edge of the world is ever in view.
  const float barrier = std::max(0.0f, G::Float(p, "barrier", 0.0f));
  if (barrier > 0.0f) {
    const float t = 0.8f, segment = 8.0f;
    for (int side = 0; side < 4; ++side) {
      // Sides 0 and 1 run along x at z = -hz and +hz, sides 2 and 3 along z at x = -hx and +hx.
      const bool alongX = side < 2;
      const float length = alongX ? 2.0f * hx : 2.0f * hz, at = (side % 2 ? 1.0f : -1.0f) * (alongX ? hz : hx);
      const int n = std::max(1, static_cast<int>(std::round(length / segment)));
      for (int i = 0; i < n; ++i) {
        // The middle of piece i, with the side centred on 0. A side of 460 has 58 pieces of about
        // 7.93, the first centred near -226.
        const float c = -0.5f * length + (static_cast<float>(i) + 0.5f) * length / static_cast<float>(n);
        b.SetColor(i % 2 ? Color(0.85f, 0.85f, 0.82f) : Color(0.75f, 0.16f, 0.12f));
        const glm::vec3 size = alongX ? glm::vec3(length / static_cast<float>(n), barrier, t)
                                      : glm::vec3(t, barrier, length / static_cast<float>(n));
        b.Box(alongX ? glm::vec3(c, y + barrier * 0.5f, at) : glm::vec3(at, y + barrier * 0.5f, c), size);
      }
    }
  }
  const float outfield = G::Float(p, "outfield", 0.0f);
  // hx is at least hz, as both contain radius plus margin, so this one test ensures the plain
  // reaches past the ground on all four sides.
  if (outfield > hx) {
    b.SetColor(b2);
    const float o = outfield, low = y - 0.01f;
    const glm::vec3 below(0.0f, low - 1.0f, 0.0f);
    // Four rectangles frame the ground without overlapping: two span the full width, and two fill
    // the gaps beside it between -hz and hz.
    b.QuadFacingAway({-o, low, -o}, {o, low, -o}, {o, low, -hz}, {-o, low, -hz}, below);
    b.QuadFacingAway({-o, low, hz}, {o, low, hz}, {o, low, o}, {-o, low, o}, below);
    b.QuadFacingAway({-o, low, -hz}, {-hx, low, -hz}, {-hx, low, hz}, {-o, low, hz}, below);
    b.QuadFacingAway({hx, low, -hz}, {o, low, -hz}, {o, low, hz}, {hx, low, hz}, below);
  }
  G::SetMesh(ground, b.Build("CircuitGround"), G::MakeMaterial(Color::white(), 0.05f));
}

// The comma expression runs both Register calls and then yields true; the variable exists only to
// make them happen at start-up.
[[maybe_unused]] static const bool registered =
    (MeshGenerators::Register("CircuitRoad", CircuitGenerator::BuildRoad),
     MeshGenerators::Register("CircuitGround", CircuitGenerator::BuildGround), true);

}  // namespace velmora
