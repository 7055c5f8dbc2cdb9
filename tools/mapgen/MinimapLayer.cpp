/*
 * Builds one flat mesh per chunk, with vertices relative to the chunk's centre. The constructor
 * makes the empty meshes first, then sends ground, roads and footprints through Flat as quads, and
 * works out the bounds last. Small lifts from 0 to 0.3 keep the layers from fighting over the same
 * height.
 */
#include "tools/mapgen/MinimapLayer.h"

#include <cmath>

namespace velmora::mapgen {

MinimapLayer::MinimapLayer(const MapSource& source, const RoadNetwork& roads,
                           const std::vector<PropPlacer::Footprint>& footprints, const ChunkGrid& grid)
    : grid_(grid) {
  const int count = grid.count() * grid.count();
  for (int i = 0; i < count; ++i) chunks.push_back(std::make_shared<Mesh>());
  const float h = grid.chunk * 0.5f;
  for (int i = 0; i < count; ++i) {
    glm::vec2 c = grid.Centre(i);
    glm::vec2 q[4] = {{c.x - h, c.y - h}, {c.x - h, c.y + h}, {c.x + h, c.y + h}, {c.x + h, c.y - h}};
    Flat(i, q, 0.0f, source.Colour("minimap_ground"));
  }
  for (const RoadPath& road : roads.roads) {
    const bool dirt = road.source->surface == RoadSource::Surface::Dirt;
    const Color colour = source.Colour(dirt ? "minimap_trail" : "minimap_road");
    // Wider than the road so that it reads at the minimap's scale.
    const float w = std::max(road.halfWidth * 1.6f, 5.0f);
    const int step = 4;
    const int n = road.count();
    // An open road of 10 points gives the pieces 0-4, 4-8 and 8-9, the last one cut short. A
    // closed road of 12 wraps round, so its last piece is 8-0.
    const int last = road.closed() ? n : n - 1;
    for (int i = 0; i < last; i += step) {
      int j = road.closed() ? (i + step) % n : std::min(i + step, n - 1);
      glm::vec2 a = road.points[static_cast<size_t>(i)], b = road.points[static_cast<size_t>(j)];
      glm::vec2 ra(road.tangents[static_cast<size_t>(i)].y, -road.tangents[static_cast<size_t>(i)].x);
      glm::vec2 rb(road.tangents[static_cast<size_t>(j)].y, -road.tangents[static_cast<size_t>(j)].x);
      // Carried a little past each end, so bends show no notch.
      glm::vec2 ext = glm::normalize(b - a + glm::vec2(1e-6f)) * 1.5f;
      glm::vec2 q[4] = {a - ext - ra * w, b + ext - rb * w, b + ext + rb * w, a - ext + ra * w};
      // The whole quad goes to the chunk under its midpoint and may hang over that chunk's edge.
      Flat(grid.Index((a + b) * 0.5f), q, dirt ? 0.1f : 0.2f, colour);
    }
  }
  for (const PropPlacer::Footprint& f : footprints) {
    Site s{{f.centre.x, 0, f.centre.y}, f.yaw};
    glm::vec2 hs = f.size * 0.5f;
    glm::vec2 q[4];
    glm::vec2 local[4] = {{-hs.x, -hs.y}, {-hs.x, hs.y}, {hs.x, hs.y}, {hs.x, -hs.y}};
    for (int k = 0; k < 4; ++k) {
      glm::vec3 w = s.ToWorld({local[k].x, 0, local[k].y});
      q[k] = {w.x, w.z};
    }
    Flat(grid.Index(f.centre), q, 0.3f, source.Colour(f.colour));
  }
  for (auto& m : chunks) m->RecalculateBounds();
}

void MinimapLayer::Flat(int chunk, const glm::vec2 (&corners)[4], float lift, const Color& colour) {
  Mesh& m = *chunks[static_cast<size_t>(chunk)];
  glm::vec2 c = grid_.Centre(chunk);
  int base = static_cast<int>(m.vertices.size());
  for (const glm::vec2& p : corners) {
    m.vertices.push_back({p.x - c.x, kHeight + lift, p.y - c.y});
    m.normals.push_back({0, 1, 0});
    m.colors.push_back(colour);
  }
  // Either winding: the quad is drawn from above whichever way its corners run.
  glm::vec2 e1 = corners[1] - corners[0], e2 = corners[2] - corners[0];
  // Corners are (x, z) and must run round the quad. For (0,0), (0,1), (1,1) the cross product is
  // -1, and the order 0, 1, 2 then has its normal towards +y; a positive value needs the reverse.
  bool clockwise = e1.x * e2.y - e1.y * e2.x < 0;
  if (clockwise) m.triangles.insert(m.triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  else m.triangles.insert(m.triangles.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
}

}  // namespace velmora::mapgen
