/*
 * Turns quads, boxes, lofted rings and revolved profiles into flat-shaded triangles. The shape
 * methods only work out corners and their order; every face ends in MappedTriangle, which applies
 * the top matrix of the stack and appends three vertices of its own. Position, normal, colour and
 * uv arrays therefore grow together and share one index. Build copies them into a Mesh, so the
 * builder can go on collecting afterwards.
 */
#include "engine/render/MeshBuilder.h"

#include <glm/gtc/constants.hpp>

namespace velmora {

namespace {

// Faces without a mapping of their own: flat from where they end up.
glm::vec2 Flat(const glm::vec3& p) { return {p.x + p.y, p.z + p.y}; }

}  // namespace

void MeshBuilder::Triangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) {
  // The uv come from the transformed corners, but the corners go on untransformed, because
  // MappedTriangle applies the matrix itself and would otherwise do so twice.
  MappedTriangle(a, b, c, Flat(Apply(a)), Flat(Apply(b)), Flat(Apply(c)));
}

void MeshBuilder::MappedTriangle(const glm::vec3& a0, const glm::vec3& b0, const glm::vec3& c0, glm::vec2 ua,
                                 glm::vec2 ub, glm::vec2 uc) {
  glm::vec3 a = Apply(a0), b = Apply(b0), c = Apply(c0);
  // A mirroring transform turns the winding around.
  if (glm::determinant(glm::mat3(stack_.back())) < 0) {
    // Swapping two corners restores the facing, and each uv has to move with its corner. A scale
    // of (-1, 1, 1) has determinant -1 and comes this way.
    std::swap(b, c);
    std::swap(ub, uc);
  }
  glm::vec3 n = glm::cross(b - a, c - a);
  float l = glm::length(n);
  // The cross product is twice the triangle's area. Collapsed triangles are dropped here before
  // the division, such as the half of a lathe quad whose edge lies on the axis.
  if (l < 1e-12f) return;
  n /= l;
  auto base = static_cast<int>(vertices_.size());
  for (const glm::vec3& p : {a, b, c}) {
    vertices_.push_back(p);
    normals_.push_back(n);
    colors_.push_back(color_);
  }
  uv_.insert(uv_.end(), {ua, ub, uc});
  triangles_.insert(triangles_.end(), {base, base + 1, base + 2});
}

void MeshBuilder::Quad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d) {
  Triangle(a, b, c);
  Triangle(a, c, d);
}

void MeshBuilder::QuadFacingAway(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, const glm::vec3& inside) {
  // The normals of both halves are summed, so a quad with one collapsed half still gets a
  // direction.
  glm::vec3 n = glm::cross(b - a, c - a) + glm::cross(c - a, d - a);
  // Exchanging b and d reverses the winding but keeps the a-c diagonal that Quad splits along.
  if (glm::dot(n, (a + b + c + d) * 0.25f - inside) < 0) std::swap(b, d);
  Quad(a, b, c, d);
}

void MeshBuilder::Box(const glm::vec3& center, const glm::vec3& size) {
  glm::vec3 h = size * 0.5f;
  glm::vec3 c[8];
  for (int i = 0; i < 8; ++i) {
    // k walks round the rectangle in the order Hexahedron expects: 0 is (-x, -z), 1 is (+x, -z), 2
    // is (+x, +z), 3 is (-x, +z).
    int k = i % 4;
    float x = (k == 1 || k == 2) ? h.x : -h.x;
    float z = (k >= 2) ? h.z : -h.z;
    c[i] = center + glm::vec3(x, i < 4 ? -h.y : h.y, z);
  }
  Hexahedron(c);
}

void MeshBuilder::Hexahedron(const glm::vec3 (&c)[8]) {
  glm::vec3 mid(0.0f);
  for (const auto& p : c) mid += p * 0.125f;
  QuadFacingAway(c[0], c[1], c[2], c[3], mid);
  QuadFacingAway(c[4], c[5], c[6], c[7], mid);
  // Side i stands on bottom edge i to j. The last one wraps: i = 3 gives corners 3, 0, 4 and 7.
  for (int i = 0; i < 4; ++i) {
    int j = (i + 1) % 4;
    QuadFacingAway(c[i], c[j], c[j + 4], c[i + 4], mid);
  }
}

void MeshBuilder::Loft(const std::vector<std::vector<glm::vec3>>& rings, bool capEnds) {
  auto centre = [](const std::vector<glm::vec3>& r) {
    glm::vec3 m(0.0f);
    for (const auto& p : r) m += p / static_cast<float>(r.size());
    return m;
  };
  for (size_t i = 0; i + 1 < rings.size(); ++i) {
    const auto &r0 = rings[i], &r1 = rings[i + 1];
    glm::vec3 inside = (centre(r0) + centre(r1)) * 0.5f;
    // Point k of one ring is joined to point k of the next, so rings must start at matching points
    // and run the same way round.
    for (size_t k = 0; k < r0.size() && k < r1.size(); ++k) {
      size_t n = (k + 1) % r0.size();
      QuadFacingAway(r0[k], r0[n], r1[n], r1[k], inside);
    }
  }
  if (!capEnds || rings.size() < 2) return;
  for (size_t e : {size_t{0}, rings.size() - 1}) {
    const auto& r = rings[e];
    glm::vec3 m = centre(r);
    // A cap is a fan around the ring's centre, turned away from the centre of the neighbouring
    // ring.
    glm::vec3 inside = centre(rings[e == 0 ? 1 : e - 1]);
    for (size_t k = 0; k < r.size(); ++k) {
      glm::vec3 a = m, b = r[k], c = r[(k + 1) % r.size()];
      if (glm::dot(glm::cross(b - a, c - a), m - inside) < 0) std::swap(b, c);
      Triangle(a, b, c);
    }
  }
}

void MeshBuilder::Lathe(const std::vector<glm::vec2>& profile, int segments, bool capEnds) {
  if (profile.size() < 2 || segments < 3) return;
  auto at = [&](const glm::vec2& p, int s) {
    float a = glm::two_pi<float>() * static_cast<float>(s) / static_cast<float>(segments);
    return glm::vec3(p.y, p.x * std::cos(a), p.x * std::sin(a));
  };
  std::vector<float> along(profile.size(), 0.0f);
  // Running length, scaled to end at 1 below. The (radius, x) points (1, 0), (1, 3), (0, 3) give
  // 0, 3, 4 and then 0, 0.75, 1.
  for (size_t i = 1; i < profile.size(); ++i) along[i] = along[i - 1] + glm::length(profile[i] - profile[i - 1]);
  if (along.back() > 0.0f)
    for (float& v : along) v /= along.back();
  for (int s = 0; s < segments; ++s)
    for (size_t i = 0; i + 1 < profile.size(); ++i) {
      glm::vec3 a = at(profile[i], s), b = at(profile[i], s + 1), c = at(profile[i + 1], s + 1),
                d = at(profile[i + 1], s);
      const float u0 = static_cast<float>(s) / static_cast<float>(segments),
                  u1 = static_cast<float>(s + 1) / static_cast<float>(segments);
      glm::vec2 ua(u0, along[i]), ub(u1, along[i]), uc(u1, along[i + 1]), ud(u0, along[i + 1]);
      // The outside lies to the left of the profile's direction in the (x, radius) plane.
      float dx = profile[i + 1].y - profile[i].y, dr = profile[i + 1].x - profile[i].x;
      float mid = glm::two_pi<float>() * (static_cast<float>(s) + 0.5f) / static_cast<float>(segments);
      // The direction comes from the profile, not from an inside point, so hollow shapes work too.
      // For a cylinder walked towards +x, dr is 0 and this points straight away from the axis.
      glm::vec3 out(-dr, dx * std::cos(mid), dx * std::sin(mid));
      glm::vec3 n = glm::cross(b - a, c - a) + glm::cross(c - a, d - a);
      if (glm::dot(n, out) < 0) {
        std::swap(b, d);
        std::swap(ub, ud);
      }
      MappedTriangle(a, b, c, ua, ub, uc);
      MappedTriangle(a, c, d, ua, uc, ud);
    }
  if (!capEnds) return;
  for (size_t e : {size_t{0}, profile.size() - 1}) {
    const glm::vec2& p = profile[e];
    // An end on the axis is closed already.
    if (p.x <= 0) continue;
    float outward = e == 0 ? -1.0f : 1.0f;
    // The first cap faces -x and the last +x, unless the profile runs towards smaller x.
    if (profile.front().y > profile.back().y) outward = -outward;
    glm::vec3 m(p.y, 0, 0);
    for (int s = 0; s < segments; ++s) {
      glm::vec3 b = at(p, s), c = at(p, s + 1);
      if (glm::cross(b - m, c - m).x * outward < 0) std::swap(b, c);
      Triangle(m, b, c);
    }
  }
}

std::shared_ptr<Mesh> MeshBuilder::Build(const std::string& name) const {
  auto m = std::make_shared<Mesh>(name);
  m->vertices = vertices_;
  m->normals = normals_;
  m->colors = colors_;
  m->uv = uv_;
  m->triangles = triangles_;
  m->RecalculateBounds();
  return m;
}

}  // namespace velmora

