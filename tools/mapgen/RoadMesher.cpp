/*
 * Builds the road geometry of every chunk: three drawn meshes of falling detail and two colliders.
 * The constructor does all the work: it walks each road in steps, Ribbon lays one quad for each
 * strip that Section lists, Pad then fills the junctions, and the bounds come last. Samples the
 * network marks as trimmed end the close-up ribbons, and the pads cover those gaps. A quad belongs
 * wholly to the chunk under its midpoint, with its corners relative to that chunk's centre. The
 * network must be complete, heights included, before this runs.
 */
#include "tools/mapgen/RoadMesher.h"

#include <array>
#include <cmath>

#include "tools/mapgen/TerrainBuilder.h"

namespace velmora::mapgen {

namespace {

constexpr float kDash = 4.0f, kDashGap = 8.0f;
constexpr int kNearSteps = 2;  // path steps per close-up quad: a dash's length
constexpr float kPadDrop = 0.03f;  // below the roads that cross it

// Four corners clockwise from above, each with its own normal and colour.
void Quad(Mesh& m, const std::array<glm::vec3, 4>& c, const std::array<glm::vec3, 4>& normal, const std::array<Color, 4>& colour) {
  // Taken before the corners go in, since the indices count from the first of them.
  int base = static_cast<int>(m.vertices.size());
  for (int k = 0; k < 4; ++k) {
    m.vertices.push_back(c[static_cast<size_t>(k)]);
    m.normals.push_back(normal[static_cast<size_t>(k)]);
    m.colors.push_back(colour[static_cast<size_t>(k)]);
  }
  m.triangles.insert(m.triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

// A collider's quad: corners and triangles only.
void Collide(Mesh& m, const std::array<glm::vec3, 4>& c) {
  int base = static_cast<int>(m.vertices.size());
  m.vertices.insert(m.vertices.end(), c.begin(), c.end());
  m.triangles.insert(m.triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

std::shared_ptr<Mesh> Fresh() { return std::make_shared<Mesh>(); }

}  // namespace

RoadMesher::RoadMesher(const MapSource& source, const RoadNetwork& roads, const ChunkGrid& grid)
    : source_(source), roads_(roads), grid_(grid), noise_(source.terrain.seed + 7) {
  chunks_.resize(static_cast<size_t>(grid.count() * grid.count()));
  // Each chunk needs five meshes of its own, because Ribbon and Pad write through these pointers
  // without checking them.
  for (Chunk& c : chunks_) c = {Fresh(), Fresh(), Fresh(), Fresh(), Fresh()};
  for (size_t r = 0; r < roads.roads.size(); ++r) {
    const RoadPath& road = roads.roads[r];
    // A closed road has one more segment, from its last sample back to its first.
    const int segments = road.closed() ? road.count() : road.count() - 1;
    auto trimmed = [&](int i) { return roads.Trimmed(static_cast<int>(r), i % road.count()); };
    // Close up, a dash's length at a time where both steps are drawn.
    for (int i = 0; i < segments;) {
      // Falls back to a single step where the second would leave the road or touch a trimmed
      // sample. With sample 12 trimmed, the walk from 10 lays 10 to 11, skips 11 to 12 and so
      // brings the surface as close to the junction as the samples allow.
      const int span = i + kNearSteps <= segments && !trimmed(i + 1) && !trimmed(i + kNearSteps) ? kNearSteps : 1;
      float s = static_cast<float>(i) * RoadPath::kStep;
      // The paint repeats every 12 m from the road's start: quads starting at 0 and 12 m are
      // painted, those at 4 and 8 m are bare.
      if (!trimmed(i) && !trimmed(i + span)) Ribbon(road, i, i + span, Level::Near, std::fmod(s, kDash + kDashGap) < kDash);
      i += span;
    }
    // The far level takes every fourth step, the distant one every sixteenth.
    for (auto [level, every] : {std::pair{Level::Far, 4}, std::pair{Level::Distant, 16}})
      for (int i = 0; i < segments; i += every) {
        if (trimmed(i) || trimmed(i + 1)) continue;
        // Past the end, an open road's last quad is cut short at the final sample, while a closed
        // road's index is wrapped by Ribbon.
        Ribbon(road, i, road.closed() ? i + every : std::min(i + every, road.count() - 1), level, false);
      }
  }
  // Pads add vertices to the same meshes, so they must come before the bounds are computed.
  for (const RoadNetwork::Junction& j : roads.junctions) Pad(j);
  for (Chunk& c : chunks_)
    for (auto* m : {&c.near, &c.far, &c.distant, &c.asphalt, &c.dirt}) (*m)->RecalculateBounds();
}

RoadMesher::Chunk& RoadMesher::At(glm::vec2 p) { return chunks_[static_cast<size_t>(grid_.Index(p))]; }

// Lists the strips from the left shoulder's outer edge to the right one's. Each begins where the
// one before it ends, so the section has no gaps; a new marking must keep that. Only the near
// level splits the surface into ruts or lines.
std::vector<RoadMesher::Strip> RoadMesher::Section(const RoadPath& road, bool dash, Level level) const {
  const float hw = road.halfWidth, sh = TerrainBuilder::kShoulder, low = TerrainBuilder::kUnderRoad;
  const RoadSource& src = *road.source;
  const bool dirt = src.surface == RoadSource::Surface::Dirt;
  const Color shoulder = source_.Colour(dirt ? "verge" : "shoulder");
  const Color surface = source_.Colour(dirt ? "dirt_road" : "asphalt");
  std::vector<Strip> s;
  // The outer edge lies below the road and the inner one level with it, so the shoulder slopes
  // down to the ground; the right shoulder mirrors this.
  s.push_back({-hw - sh, -hw, shoulder, low, 0, false});
  if (level != Level::Near) {
    s.push_back({-hw, hw, surface});
  } else if (dirt) {
    const Color rut = source_.Colour("dirt_rut");
    s.push_back({-hw, -1.4f, surface});
    s.push_back({-1.4f, -0.8f, rut});
    s.push_back({-0.8f, 0.8f, surface});
    s.push_back({0.8f, 1.4f, rut});
    s.push_back({1.4f, hw, surface});
  } else if (src.lines == RoadSource::Lines::Highway) {
    const Color white = source_.Colour("line_white");
    s.push_back({-hw, -hw + 0.3f, white});
    s.push_back({-hw + 0.3f, -0.08f, surface});
    // Between dashes the strip stays and only its colour changes, so the section has the same
    // edges all along the road.
    s.push_back({-0.08f, 0.08f, dash ? white : surface});
    s.push_back({0.08f, hw - 0.3f, surface});
    s.push_back({hw - 0.3f, hw, white});
  } else if (src.lines == RoadSource::Lines::Street) {
    s.push_back({-hw, -0.07f, surface});
    s.push_back({-0.07f, 0.07f, source_.Colour("line_yellow")});
    s.push_back({0.07f, hw, surface});
  } else {
    s.push_back({-hw, hw, surface});
  }
  s.push_back({hw, hw + sh, shoulder, 0, low, false});
  return s;
}

// Lays the section between two samples as one quad per strip. At the near level it also lays the
// colliders, so these are built once and not again for the coarser levels.
void RoadMesher::Ribbon(const RoadPath& road, int from, int to, Level level, bool dash) {
  const int n = road.count();
  auto I = [&](int i) { return static_cast<size_t>(road.closed() ? i % n : std::min(i, n - 1)); };
  size_t a = I(from), b = I(to);
  // Wrapping or clamping can bring both ends to the same sample, which leaves no quad to lay.
  if (a == b) return;
  glm::vec2 pa = road.points[a], pb = road.points[b];
  glm::vec2 mid = (pa + pb) * 0.5f;
  Chunk& chunk = At(mid);
  glm::vec2 c = grid_.Centre(grid_.Index(mid));
  // The right-hand side of a tangent (x, z) is (z, -x): heading along +z, right is +x.
  glm::vec2 ra(road.tangents[a].y, -road.tangents[a].x), rb(road.tangents[b].y, -road.tangents[b].x);
  auto point = [&](glm::vec2 p, glm::vec2 r, float h, float u, float drop) {
    glm::vec2 q = p + r * u;
    return glm::vec3(q.x - c.x, h - drop, q.y - c.y);
  };
  const float ha = road.heights[a], hb = road.heights[b];
  const bool dirt = road.source->surface == RoadSource::Surface::Dirt;
  // The surface's normal at a sample, from the grade across its neighbours, so that the strips of
  // neighbouring steps share their corners.
  auto upAt = [&](size_t i) {
    size_t prev = I(static_cast<int>(i) + n - 1), next = I(static_cast<int>(i) + 1);
    // I() wraps or clamps upward only, so the sample before an open road's first has to be held at
    // 0 here.
    if (!road.closed()) prev = i == 0 ? 0 : i - 1;
    // The floor keeps coinciding samples from dividing by zero.
    float grade = (road.heights[next] - road.heights[prev]) / std::max(glm::length(road.points[next] - road.points[prev]), 1e-3f);
    glm::vec2 t = road.tangents[i];
    // Forward crossed with right points up and tilts back on a climb: heading along +z at a grade
    // of 0.1 gives (0, 1, -0.1) before normalising.
    return glm::normalize(glm::cross(glm::vec3(t.x, grade, t.y), glm::vec3(t.y, 0, -t.x)));
  };
  const glm::vec3 upA = upAt(a), upB = upAt(b);
  // Worn patches, by place, so neighbouring quads agree at their shared corners.
  auto tint = [&](const glm::vec3& local, const Color& base) {
    // Adding the chunk centre back gives the map position; with local positions the patches would
    // break at chunk borders.
    Color t = base * (0.93f + 0.07f * noise_.At((glm::vec2(local.x, local.z) + c) / 5.0f));
    t.a = 1;
    return t;
  };
  auto strip = [&](float u0, float u1, float drop0, float drop1) {
    // Left edge from a to b, then right edge from b to a, which is clockwise from above. The
    // normals below follow the same order.
    return std::array<glm::vec3, 4>{point(pa, ra, ha, u0, drop0), point(pb, rb, hb, u0, drop0), point(pb, rb, hb, u1, drop1),
                                    point(pa, ra, ha, u1, drop1)};
  };
  Mesh& drawn = level == Level::Near ? *chunk.near : level == Level::Far ? *chunk.far : *chunk.distant;
  for (const Strip& s : Section(road, dash, level)) {
    auto q = strip(s.u0, s.u1, s.drop0, s.drop1);
    std::array<Color, 4> colours = {tint(q[0], s.colour), tint(q[1], s.colour), tint(q[2], s.colour), tint(q[3], s.colour)};
    // Shoulders lean outward.
    auto lean = [&](const glm::vec3& up, glm::vec2 r) {
      // The left shoulder has a negative u0 and leans against the right vector, the other leans
      // along it.
      return s.surface ? up : glm::normalize(up + glm::vec3(r.x, 0, r.y) * (s.u0 < 0 ? -0.2f : 0.2f));
    };
    std::array<glm::vec3, 4> normals = {lean(upA, ra), lean(upB, rb), lean(upB, rb), lean(upA, ra)};
    Quad(drawn, q, normals, colours);
  }
  if (level != Level::Near) return;
  // The tyres need only the surface's plane and the shoulders' slopes, not the painted strips.
  const float hw = road.halfWidth, sh = TerrainBuilder::kShoulder, low = TerrainBuilder::kUnderRoad;
  Collide(dirt ? *chunk.dirt : *chunk.asphalt, strip(-hw, hw, 0, 0));
  Collide(*chunk.dirt, strip(-hw - sh, -hw, low, 0));
  Collide(*chunk.dirt, strip(hw, hw + sh, 0, low));
}

// Lays a flat disc of 24 triangles around the junction, in the three drawn meshes and one
// collider. All of it goes to the chunk under the centre, even where the rim crosses a border.
void RoadMesher::Pad(const RoadNetwork::Junction& j) {
  const RoadPath& road = roads_.roads[static_cast<size_t>(j.road)];
  const RoadPath& other = roads_.roads[static_cast<size_t>(j.other)];
  // One asphalt road is enough to make the pad asphalt, for both its colour and its collider.
  const bool dirt = road.source->surface == RoadSource::Surface::Dirt && other.source->surface == RoadSource::Surface::Dirt;
  glm::vec2 centre(j.at.x, j.at.z);
  Chunk& chunk = At(centre);
  glm::vec2 c = grid_.Centre(grid_.Index(centre));
  const Color colour = source_.Colour(dirt ? "dirt_road" : "asphalt");
  const int sides = 24;
  Mesh* collider = dirt ? chunk.dirt.get() : chunk.asphalt.get();
  for (Mesh* m : {chunk.near.get(), chunk.far.get(), chunk.distant.get(), collider}) {
    int base = static_cast<int>(m->vertices.size());
    // The centre is vertex base and the rim follows from base + 1, which the triangles below count
    // on.
    m->vertices.push_back({centre.x - c.x, j.at.y - kPadDrop, centre.y - c.y});
    for (int k = 0; k < sides; ++k) {
      float a = 6.2831853f * static_cast<float>(k) / sides;
      m->vertices.push_back({centre.x - c.x + j.radius * std::cos(a), j.at.y - kPadDrop, centre.y - c.y + j.radius * std::sin(a)});
    }
    if (m != collider)
      for (int k = 0; k <= sides; ++k) {
        m->normals.push_back({0, 1, 0});
        m->colors.push_back(colour);
      }
    // Angles grow anticlockwise seen from above, so each fan triangle runs backwards.
    for (int k = 0; k < sides; ++k) m->triangles.insert(m->triangles.end(), {base, base + 1 + (k + 1) % sides, base + 1 + k});
  }
}

}  // namespace velmora::mapgen
