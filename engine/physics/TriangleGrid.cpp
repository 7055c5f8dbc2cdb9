#include "engine/physics/TriangleGrid.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

constexpr float kMinCell = 0.25f;
constexpr float kCellsPerTriangle = 4.0f;
// Bullet's ray meets a triangle a hair outside its edges, and the ray reaches the mesh's frame
// through a float transform: each triangle is filed wider by this much, and by a part of its size.
constexpr float kMargin = 0.01f;
constexpr float kMarginShare = 1e-3f;
// A ray over more cells than this walks the mesh's tree: gathering would cost more.
constexpr int kMostCellsAsked = 16;

}  // namespace

TriangleGrid::TriangleGrid(const std::vector<glm::vec3>& vertices, const std::vector<int>& indices) {
  const size_t count = indices.size() / 3;
  if (vertices.empty() || count == 0) return;
  boxes_.resize(count);
  glm::vec2 lo(INFINITY), hi(-INFINITY);
  for (size_t t = 0; t < count; ++t) {
    const glm::vec3& a = vertices[static_cast<size_t>(indices[3 * t])];
    const glm::vec3& b = vertices[static_cast<size_t>(indices[3 * t + 1])];
    const glm::vec3& c = vertices[static_cast<size_t>(indices[3 * t + 2])];
    const glm::vec3 tlo = glm::min(a, glm::min(b, c)), thi = glm::max(a, glm::max(b, c));
    const float grow = kMargin + kMarginShare * std::max(thi.x - tlo.x, std::max(thi.y - tlo.y, thi.z - tlo.z));
    boxes_[t] = glm::vec4(tlo.x - grow, tlo.z - grow, thi.x + grow, thi.z + grow);
    lo = glm::min(lo, glm::vec2(boxes_[t].x, boxes_[t].y));
    hi = glm::max(hi, glm::vec2(boxes_[t].z, boxes_[t].w));
  }
  if (!std::isfinite(lo.x + lo.y + hi.x + hi.y)) return;
  // Cells about the size of a triangle, so that a point lies in few; but no more cells than
  // kCellsPerTriangle times the triangles, where they gather on a part of the bounds.
  const glm::vec2 extent = hi - lo;
  double size = 0.0;
  for (const glm::vec4& b : boxes_) size += std::max(b.z - b.x, b.w - b.y);
  const float fewest = std::sqrt(std::max(extent.x, kMinCell) * std::max(extent.y, kMinCell) /
                                 (kCellsPerTriangle * static_cast<float>(count)));
  cell_ = std::max({kMinCell, fewest, static_cast<float>(size / static_cast<double>(count))});
  origin_ = lo;
  nx_ = static_cast<int>(std::floor(extent.x / cell_)) + 1;
  nz_ = static_cast<int>(std::floor(extent.y / cell_)) + 1;
  auto cellsOf = [&](const glm::vec4& b, int& x0, int& x1, int& z0, int& z1) {
    x0 = std::clamp(static_cast<int>((b.x - origin_.x) / cell_), 0, nx_ - 1);
    x1 = std::clamp(static_cast<int>((b.z - origin_.x) / cell_), 0, nx_ - 1);
    z0 = std::clamp(static_cast<int>((b.y - origin_.y) / cell_), 0, nz_ - 1);
    z1 = std::clamp(static_cast<int>((b.w - origin_.y) / cell_), 0, nz_ - 1);
  };
  // Counted first, then filed, so that each cell's triangles lie together in rising order.
  start_.assign(static_cast<size_t>(nx_) * static_cast<size_t>(nz_) + 1, 0);
  int x0, x1, z0, z1;
  for (const glm::vec4& b : boxes_) {
    cellsOf(b, x0, x1, z0, z1);
    for (int z = z0; z <= z1; ++z)
      for (int x = x0; x <= x1; ++x) ++start_[static_cast<size_t>(z) * static_cast<size_t>(nx_) + static_cast<size_t>(x) + 1];
  }
  for (size_t i = 1; i < start_.size(); ++i) start_[i] += start_[i - 1];
  filed_.resize(start_.back());
  std::vector<uint32_t> fill(start_.begin(), start_.end() - 1);
  for (size_t t = 0; t < count; ++t) {
    cellsOf(boxes_[t], x0, x1, z0, z1);
    for (int z = z0; z <= z1; ++z)
      for (int x = x0; x <= x1; ++x)
        filed_[fill[static_cast<size_t>(z) * static_cast<size_t>(nx_) + static_cast<size_t>(x)]++] = static_cast<uint32_t>(t);
  }
}

bool TriangleGrid::Near(const glm::vec3& a, const glm::vec3& b, std::vector<uint32_t>& near) const {
  near.clear();
  if (start_.empty()) return false;
  const glm::vec2 lo(std::min(a.x, b.x), std::min(a.z, b.z)), hi(std::max(a.x, b.x), std::max(a.z, b.z));
  if (!std::isfinite(lo.x + lo.y + hi.x + hi.y)) return false;
  const float fx0 = std::floor((lo.x - origin_.x) / cell_), fx1 = std::floor((hi.x - origin_.x) / cell_);
  const float fz0 = std::floor((lo.y - origin_.y) / cell_), fz1 = std::floor((hi.y - origin_.y) / cell_);
  // Wholly off the grid: no triangle lies there.
  if (fx1 < 0.0f || fz1 < 0.0f || fx0 >= static_cast<float>(nx_) || fz0 >= static_cast<float>(nz_)) return true;
  const int x0 = static_cast<int>(std::max(0.0f, fx0)), x1 = static_cast<int>(std::min(static_cast<float>(nx_ - 1), fx1));
  const int z0 = static_cast<int>(std::max(0.0f, fz0)), z1 = static_cast<int>(std::min(static_cast<float>(nz_ - 1), fz1));
  if ((x1 - x0 + 1) * (z1 - z0 + 1) > kMostCellsAsked) return false;
  for (int z = z0; z <= z1; ++z)
    for (int x = x0; x <= x1; ++x) {
      const size_t c = static_cast<size_t>(z) * static_cast<size_t>(nx_) + static_cast<size_t>(x);
      for (uint32_t i = start_[c]; i < start_[c + 1]; ++i) {
        const uint32_t t = filed_[i];
        const glm::vec4& box = boxes_[t];
        if (box.x <= hi.x && box.z >= lo.x && box.y <= hi.y && box.w >= lo.y) near.push_back(t);
      }
    }
  if (x0 != x1 || z0 != z1) {
    std::sort(near.begin(), near.end());
    near.erase(std::unique(near.begin(), near.end()), near.end());
  }
  return true;
}

}  // namespace velmora
