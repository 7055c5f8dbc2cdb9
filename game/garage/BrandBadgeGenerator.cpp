/*
 * Turns a logo sprite's parts into one coloured mesh. Build looks the sprite up and hands its
 * parts to Part, which chooses a box, a prism, a lathe or a pair of strokes by the shape's name
 * and scales it to the badge. The parts all start at the back plane and end one layer higher than
 * the part before, so their order in the sprite decides whose face stands in front.
 */
#include "game/garage/BrandBadgeGenerator.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/reflect/Fields.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshGenerators.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/SpriteShape.h"

namespace velmora {

namespace {

constexpr int kSegments = 40;
constexpr float kLayer = 0.02f;           // how far each shape stands out from the one before
constexpr float kStrokePerPixel = 0.004;  // a stroke's sprite thickness in shares of the badge

// A bar from a to b in the badge's face (x right, y up), of the given width, between depths z0, z1.
void Stroke(MeshBuilder& b, glm::vec2 a, glm::vec2 c, float width, float z0, float z1) {
  const glm::vec2 d = c - a;
  const float length = glm::length(d);
  // Two equal ends give no direction to turn the bar to, so nothing is added.
  if (length <= 0.0f) return;
  const glm::vec2 mid = (a + c) * 0.5f;
  b.Push(glm::rotate(glm::translate(glm::mat4(1.0f), {mid.x, mid.y, (z0 + z1) * 0.5f}), std::atan2(d.y, d.x), {0, 0, 1}));
  // The extra width makes the bar run half a width past both ends, so two bars that meet at a
  // corner overlap there.
  b.Box(glm::vec3(0.0f), {length + width, width, z1 - z0});
  b.Pop();
}

// A prism of a convex outline in the face, between depths z0 and z1.
void Prism(MeshBuilder& b, const std::vector<glm::vec2>& outline, float z0, float z1) {
  std::vector<glm::vec3> front, back;
  for (const glm::vec2& p : outline) {
    back.emplace_back(p.x, p.y, z0);
    front.emplace_back(p.x, p.y, z1);
  }
  b.Loft({back, front});
}

// A disc or ring about the face's centre c, facing +z.
void Turned(MeshBuilder& b, glm::vec2 c, float inner, float outer, float z0, float z1) {
  // The turn by minus 90 degrees about y carries local x onto +z, so the second number of a
  // profile point becomes its depth.
  b.Push(glm::rotate(glm::translate(glm::mat4(1.0f), {c.x, c.y, 0.0f}), -glm::half_pi<float>(), {0, 1, 0}));
  if (inner <= 0.0f) b.Lathe({{0.0f, z0}, {outer, z0}, {outer, z1}, {0.0f, z1}}, kSegments, false);
  else b.Lathe({{inner, z1}, {inner, z0}, {outer, z0}, {outer, z1}, {inner, z1}}, kSegments, false);
  b.Pop();
}

void Part(MeshBuilder& b, const SpritePart& p, float size, float z0, float z1) {
  const glm::vec2 lo = (glm::vec2(p.box.x, p.box.y) - 0.5f) * size, hi = (glm::vec2(p.box.z, p.box.w) - 0.5f) * size;
  const glm::vec2 c = (lo + hi) * 0.5f, half = (hi - lo) * 0.5f;
  const float r = std::min(half.x, half.y), stroke = p.thickness * kStrokePerPixel * size;
  const float a = glm::radians(p.rotation);
  const glm::vec2 dir(std::cos(a), std::sin(a)), side(-dir.y, dir.x);
  if (p.shape == "circle") {
    Turned(b, c, 0.0f, r, z0, z1);
  } else if (p.shape == "ring") {
    // A stroke at least as thick as the radius leaves no hole, and Turned then makes a disc.
    Turned(b, c, std::max(r - stroke, 0.0f), r, z0, z1);
  } else if (p.shape == "triangle") {
    Prism(b, {c + dir * r, c - dir * r + side * r, c - dir * r - side * r}, z0, z1);
  } else if (p.shape == "chevron") {
    const glm::vec2 tip = c + dir * r * 0.5f;
    Stroke(b, c - dir * r * 0.5f + side * r, tip, stroke, z0, z1);
    Stroke(b, c - dir * r * 0.5f - side * r, tip, stroke, z0, z1);
  } else if (p.shape == "check") {
    const glm::vec2 corner = c + glm::vec2(-0.2f, -0.8f) * r;
    Stroke(b, c + glm::vec2(-0.9f, 0.0f) * r, corner, stroke, z0, z1);
    Stroke(b, corner, c + glm::vec2(0.9f, 0.8f) * r, stroke, z0, z1);
  } else {
    b.Box({c.x, c.y, (z0 + z1) * 0.5f}, {half.x * 2.0f, half.y * 2.0f, z1 - z0});
  }
}

}  // namespace

void BrandBadgeGenerator::Build(GameObject& badge, const reflect::Json& params) {
  const SpriteShape* logo = SpriteLibrary::Find(params.value("sprite", std::string()));
  const float size = MeshGenerators::Float(params, "size", 1.2f);
  MeshBuilder b;
  if (logo) {
    float z = 0.0f;
    for (const SpritePart& p : logo->parts) {
      b.SetColor(p.color);
      Part(b, p, size, 0.0f, z + kLayer);
      z += kLayer;
    }
  }
  MeshGenerators::SetMesh(badge, b.Build("BrandBadge"), MeshGenerators::MakeMaterial(Color::white(), 0.7f, 0.3f));
}

[[maybe_unused]] static const bool registered =
    (MeshGenerators::Register("BrandBadge", BrandBadgeGenerator::Build), true);

}  // namespace velmora
