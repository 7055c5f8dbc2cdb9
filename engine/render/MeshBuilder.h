#pragma once
#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Mesh.h"

namespace velmora {

// Collects flat-shaded faces for generated meshes. Faces of convex pieces are turned to face
// away from a given inside point, so callers need not mind the winding.
class MeshBuilder {
 public:
  MeshBuilder() { stack_.push_back(glm::mat4(1.0f)); }

  void SetColor(const Color& c) { color_ = c; }
  void Push(const glm::mat4& m) { stack_.push_back(stack_.back() * m); }
  void Pop() {
    if (stack_.size() > 1) stack_.pop_back();
  }

  // Front face when a, b, c run clockwise as seen from the front.
  void Triangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c);
  void Quad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d);
  // A quad facing away from the point inside.
  void QuadFacingAway(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, const glm::vec3& inside);
  void Box(const glm::vec3& center, const glm::vec3& size);
  // Eight corners: bottom (-x-z, +x-z, +x+z, -x+z), then the top in the same order.
  void Hexahedron(const glm::vec3 (&c)[8]);
  // Rings of points (convex, each around its own centre) joined in order, ends closed.
  void Loft(const std::vector<std::vector<glm::vec3>>& rings, bool capEnds = true);
  // Revolves a profile of (radius, x) points about the x axis. The outside lies to the left
  // of the profile walked from first to last point, in the plane of x (right) and radius (up);
  // with capEnds, ends whose radius is above zero are closed. Its sides are mapped u around the
  // axis (0 to 1 from +y towards +z) and v along the profile by length (0 at its first point);
  // other faces are mapped flat from their position.
  void Lathe(const std::vector<glm::vec2>& profile, int segments, bool capEnds = true);
  void Cylinder(float radius, float x0, float x1, int segments) { Lathe({{radius, x0}, {radius, x1}}, segments); }

  bool empty() const { return vertices_.empty(); }
  std::shared_ptr<Mesh> Build(const std::string& name) const;

 private:
  glm::vec3 Apply(const glm::vec3& p) const { return glm::vec3(stack_.back() * glm::vec4(p, 1.0f)); }
  void MappedTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, glm::vec2 ua, glm::vec2 ub,
                      glm::vec2 uc);
  std::vector<glm::mat4> stack_;
  Color color_ = Color::white();
  std::vector<glm::vec3> vertices_, normals_;
  std::vector<Color> colors_;
  std::vector<glm::vec2> uv_;
  std::vector<int> triangles_;
};

}  // namespace velmora
