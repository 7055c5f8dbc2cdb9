#include "tools/mapgen/TerrainMesher.h"

#include <algorithm>
#include <cmath>

namespace velmora::mapgen {

TerrainMesher::TerrainMesher(const Heightfield& field, const GroundInfo& info, const GroundColours& colours,
                             const ChunkGrid& grid)
    : field_(field), info_(info), colours_(colours), grid_(grid) {}

std::shared_ptr<Mesh> TerrainMesher::Build(int chunk, int lod) const {
  auto mesh = std::make_shared<Mesh>();
  const int n = field_.resolution();
  const int step = 1 << lod;
  const int span = static_cast<int>(std::lround(grid_.chunk / field_.spacing()));
  const int cells = span / step;
  const int cx = chunk % grid_.count(), cz = chunk / grid_.count();
  const int x0 = cx * span, z0 = cz * span;
  const glm::vec2 centre = grid_.Centre(chunk);
  // A coarser level lies at the lowest ground of the samples it stands for, so it never rises
  // over the finer ground beside it, nor shades it as a caster of the coarse shadow slices. Where
  // a road crosses its cells it takes the lowest of every cell it touches, so no coarse triangle
  // rises through the road's ribbon, and sinks further with the distance it is seen from, so the
  // ribbon stays in front of it in the depth buffer.
  const float roadSink = lod == 0 ? 0.0f : 0.3f * static_cast<float>(step);
  auto lowest = [&](int sx, int sz, int reach) {
    float h = field_.at(sx, sz);
    // Within a sample's spacing of a shoulder: a road may cross the cells between these samples.
    bool road = false;
    for (int dz = -reach; dz <= reach; ++dz)
      for (int dx = -reach; dx <= reach; ++dx) {
        int x = std::clamp(sx + dx, 0, n - 1), z = std::clamp(sz + dz, 0, n - 1);
        h = std::min(h, field_.at(x, z));
        road = road || info_.fromEdge[static_cast<size_t>(z) * n + x] < TerrainBuilder::kShoulder + field_.spacing();
      }
    return std::pair{h, road};
  };
  auto height = [&](int sx, int sz) {
    if (lod == 0) return field_.at(sx, sz);
    auto [wide, road] = lowest(sx, sz, step);
    return road ? wide - roadSink : lowest(sx, sz, step / 2).first;
  };
  auto vertex = [&](int sx, int sz, float drop) {
    glm::vec2 p = field_.Position(sx, sz);
    float h = height(sx, sz);
    glm::vec3 normal = field_.Normal(sx, sz);
    size_t k = static_cast<size_t>(sz) * n + sx;
    GroundColours::Ground g{p, h, 1.0f - normal.y, info_.elevation[k], info_.fromEdge[k]};
    mesh->vertices.push_back({p.x - centre.x, h - drop, p.y - centre.y});
    mesh->normals.push_back(normal);
    mesh->colors.push_back(colours_.At(g));
    return static_cast<int>(mesh->vertices.size()) - 1;
  };
  const int side = cells + 1;
  for (int j = 0; j <= cells; ++j)
    for (int i = 0; i <= cells; ++i) vertex(x0 + i * step, z0 + j * step, 0.0f);
  auto at = [&](int i, int j) { return j * side + i; };
  // Split along the diagonal from (i + 1, j) to (i, j + 1), as the physics does; clockwise from above.
  for (int j = 0; j < cells; ++j)
    for (int i = 0; i < cells; ++i) {
      int a = at(i, j), b = at(i + 1, j), c = at(i, j + 1), d = at(i + 1, j + 1);
      mesh->triangles.insert(mesh->triangles.end(), {a, c, b, b, c, d});
    }
  // The skirt, seen from both sides.
  const float drop = 1.5f * field_.spacing() * static_cast<float>(step);
  auto skirt = [&](int i0, int j0, int di, int dj) {
    for (int k = 0; k < cells; ++k) {
      int ia = i0 + di * k, ja = j0 + dj * k, ib = ia + di, jb = ja + dj;
      int top0 = at(ia, ja), top1 = at(ib, jb);
      int low0 = vertex(x0 + ia * step, z0 + ja * step, drop);
      int low1 = vertex(x0 + ib * step, z0 + jb * step, drop);
      mesh->triangles.insert(mesh->triangles.end(), {top0, top1, low1, top0, low1, low0, top0, low1, top1, top0, low0, low1});
    }
  };
  skirt(0, 0, 1, 0);
  skirt(0, cells, 1, 0);
  skirt(0, 0, 0, 1);
  skirt(cells, 0, 0, 1);
  mesh->RecalculateBounds();
  return mesh;
}

}  // namespace velmora::mapgen
