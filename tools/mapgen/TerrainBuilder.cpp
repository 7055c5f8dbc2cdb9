/*
 * Computes the height of each terrain sample from noise, landforms and roads. GroundLevel gives
 * the gentle base with its flat areas, and Natural puts dunes, buttes and the border mesas on it.
 * Build fills the field with that, raises canyon walls, then presses the roads in last so that no
 * wall is left standing on one. The elevation it records is measured against GroundLevel after all
 * of this.
 */
#include "tools/mapgen/TerrainBuilder.h"

#include <algorithm>
#include <cmath>

namespace velmora::mapgen {

namespace {

// The edges may be given in falling order, which turns the ramp round: from 1.0 to 0.8, an x of
// 0.9 gives 0.5 and anything below 0.8 gives 1. Equal edges would divide by zero.
float SmoothStep(float e0, float e1, float x) {
  float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

// Benches of rock: flat treads with steep risers.
float Terrace(float h, float step) {
  float f = h / step;
  float base = std::floor(f);
  // The first 55 % of each step is tread and the rest climbs to the next: with a step of 9, a
  // height of 12 becomes 9, while 18 stays 18.
  return (base + SmoothStep(0.55f, 1.0f, f - base)) * step;
}

float DistanceOutside(glm::vec2 p, const FlatArea& f) {
  // On each axis at most one of the two differences is positive, and inside the area neither is,
  // so the distance there is 0.
  glm::vec2 d = glm::max(glm::max(f.min - p, p - f.max), glm::vec2(0.0f));
  return glm::length(d);
}

}  // namespace

TerrainBuilder::TerrainBuilder(const MapSource& source)
    : t_(source.terrain), noise_(source.terrain.seed) {
  // A flat area lies at the swell height of its centre.
  for (const FlatArea& f : t_.flats) {
    glm::vec2 c = (f.min + f.max) * 0.5f;
    // Kept in the order of the flats, because FlatWeight looks both up by one index.
    flatHeights_.push_back(t_.baseHeight + t_.swellHeight * noise_.Fbm(c / t_.swellSize, 4));
  }
}

// The area with the strongest weight decides alone; overlapping ones are not blended. When the
// weight is 0, height is left untouched, so callers set it beforehand.
float TerrainBuilder::FlatWeight(glm::vec2 p, float& height) const {
  float best = 0;
  for (size_t i = 0; i < t_.flats.size(); ++i) {
    float w = 1.0f - SmoothStep(0.0f, t_.flats[i].falloff, DistanceOutside(p, t_.flats[i]));
    if (w > best) {
      best = w;
      height = flatHeights_[i];
    }
  }
  return best;
}

float TerrainBuilder::GroundLevel(glm::vec2 p) const {
  float h = t_.baseHeight + t_.swellHeight * noise_.Fbm(p / t_.swellSize, 4);
  float flat = 0;
  float w = FlatWeight(p, flat);
  return glm::mix(h, flat, w);
}

float TerrainBuilder::Natural(glm::vec2 p) const {
  float flat = 0;
  // Fades dunes and ripples out towards a flat area, where calm reaches 0. Only the weight matters
  // here, for GroundLevel has already applied the flat height.
  float calm = 1.0f - FlatWeight(p, flat);
  float h = GroundLevel(p);
  // Dunes: crests across the wind, a long windward slope and a short steep lee, in fields.
  float wind = glm::radians(t_.windHeading);
  glm::vec2 along(std::sin(wind), std::cos(wind));
  float u = glm::dot(p, along) / t_.duneSize + 0.9f * noise_.Fbm(p / (t_.duneSize * 4.0f) + glm::vec2(31, 7), 3);
  float f = u - std::floor(u);
  // The rise takes 68 % of the wave and the fall 32 %: f = 0.34 and f = 0.84 both lie halfway up.
  float profile = f < 0.68f ? f / 0.68f : (1.0f - f) / 0.32f;
  profile = profile * profile * (3.0f - 2.0f * profile);
  float field = SmoothStep(-0.3f, 0.25f, noise_.Fbm(p / 900.0f + glm::vec2(-3, 11), 3));
  h += t_.duneHeight * profile * field * calm;
  h += 0.6f * noise_.Fbm(p / 40.0f + glm::vec2(5, 5), 3) * calm;
  // Buttes: steep rock towers with benches.
  for (const Butte& b : t_.buttes) {
    glm::vec2 d = p - b.at;
    float wobble = 1.0f + 0.18f * noise_.At(glm::vec2(std::atan2(d.y, d.x) * 2.0f, b.at.x * 0.01f));
    float r = glm::length(d) / (b.radius * wobble);
    float rise = SmoothStep(1.0f, 0.8f, r);
    // The tower stands on GroundLevel, not on the dunes, and max lets the higher shape win, so
    // overlapping buttes do not pile up.
    if (rise > 0) h = std::max(h, GroundLevel(p) + Terrace(b.height * rise, 9.0f) + rise * 2.0f * noise_.At(p / 30.0f));
  }
  // Mesas: a wall of benches just inside the square's edge.
  float half = t_.size * 0.5f;
  // Distance in from the nearest edge of the square, shifted by noise so that the wall does not
  // run straight.
  float e = std::min(half - std::abs(p.x), half - std::abs(p.y)) + 40.0f * noise_.Fbm(p / 220.0f + glm::vec2(9, -4), 3);
  // With an inset of 100, the wall begins 100 m from the edge and has its full height from 30 m
  // outward.
  float wall = SmoothStep(t_.mesaInset, t_.mesaInset - 70.0f, e);
  if (wall > 0) {
    float top = t_.mesaHeight * (0.85f + 0.25f * noise_.Fbm(p / 400.0f, 2));
    h = std::max(h, GroundLevel(p) + Terrace(top * wall, 11.0f));
  }
  return h;
}

// The order matters: the first loop overwrites each sample, walls and roads build on its result,
// and the elevation needs the final heights.
void TerrainBuilder::Build(const RoadNetwork& roads, Heightfield& out, GroundInfo& info) const {
  const int n = out.resolution();
  for (int z = 0; z < n; ++z)
    for (int x = 0; x < n; ++x) out.at(x, z) = Natural(out.Position(x, z));
  CanyonWalls(roads, out);
  Corridors(roads, out, info);
  info.elevation.resize(out.samples().size());
  for (int z = 0; z < n; ++z)
    for (int x = 0; x < n; ++x)
      info.elevation[static_cast<size_t>(z) * n + x] = out.at(x, z) - GroundLevel(out.Position(x, z));
}

// Works on heights already in the field, so it has to follow Build, which would overwrite it.
// Ground up to 2 m outside the rectangle is level, and from 20 m on it is unchanged.
void TerrainBuilder::LevelSite(Heightfield& h, const Site& site, glm::vec2 extent) const {
  const float falloff = 20.0f;
  const glm::vec2 at(site.origin.x, site.origin.z);
  h.ForEachNear(at, at, glm::length(extent) + falloff, [&](int x, int z, glm::vec2 p, float, float) {
    float w = SmoothStep(2.0f, falloff, site.Outside(p, extent));
    h.at(x, z) = glm::mix(site.origin.y - kUnderRoad, h.at(x, z), w);
  });
}

void TerrainBuilder::CanyonWalls(const RoadNetwork& roads, Heightfield& h) const {
  const int n = h.resolution();
  const float reach = 320.0f;
  // Walls gather here first and reach the field once at the end, so overlapping stretches add no
  // height to each other.
  std::vector<float> wall(h.samples().size(), 0.0f);
  for (const RoadPath& road : roads.roads) {
    const RoadSource& src = *road.source;
    if (src.canyonHeight <= 0) continue;
    // An end that does not lie beyond the start means the canyon runs on to the end of the road.
    float to = src.canyonTo > src.canyonFrom ? src.canyonTo : road.length();
    // Coarse steps: the walls stand far from the line, its two-metre detail does not matter.
    for (float s = src.canyonFrom; s < to; s += 12.0f) {
      // The walls grow over the first 150 m of the stretch and sink again over the last 150 m.
      float fade = SmoothStep(src.canyonFrom, src.canyonFrom + 150.0f, s) * SmoothStep(to, to - 150.0f, s);
      RoadPath::Frame a = road.At(s), b = road.At(std::min(s + 12.0f, to));
      glm::vec2 pa(a.position.x, a.position.z), pb(b.position.x, b.position.z);
      h.ForEachNear(pa, pb, reach, [&](int x, int z, glm::vec2 p, float, float d) {
        // Across the road, the wall starts 5 m from its edge, is full at 26 m, and fades out
        // between 150 and 320 m from the centre line.
        float w = SmoothStep(road.halfWidth + 5.0f, road.halfWidth + 26.0f, d) * SmoothStep(reach, 150.0f, d);
        float rough = 0.7f + 0.6f * noise_.Ridged(p / 110.0f, 3);
        float v = Terrace(src.canyonHeight * w * rough, 7.0f) * fade;
        // The mark of -1e6 is lasting: the test against -1e5 stops later stretches from raising a
        // wall there, and the final loop passes over it.
        float& cell = wall[static_cast<size_t>(z) * n + x];
        // Where two stretches of the line reach a sample, the nearer decides: at the road, none.
        if (d < road.halfWidth + 5.0f) cell = -1e6f;
        else if (cell > -1e5f) cell = std::max(cell, v);
      });
    }
  }
  for (size_t i = 0; i < wall.size(); ++i)
    if (wall[i] > 0) {
      int x = static_cast<int>(i % static_cast<size_t>(n)), z = static_cast<int>(i / static_cast<size_t>(n));
      float base = GroundLevel(h.Position(x, z));
      h.at(x, z) = std::max(h.at(x, z), base + wall[i]);
    }
}

// Works in two passes: the first finds the nearest road edge for each sample and the road's height
// there, the second shapes the ground. Blending at once would let each segment press on heights
// already changed by the one before.
void TerrainBuilder::Corridors(const RoadNetwork& roads, Heightfield& h, GroundInfo& info) const {
  const int n = h.resolution();
  const size_t count = h.samples().size();
  info.road.assign(count, -1);
  info.fromEdge.assign(count, 1e30f);
  std::vector<float> height(count, 0.0f);
  const float falloff = 26.0f;
  for (size_t r = 0; r < roads.roads.size(); ++r) {
    const RoadPath& road = roads.roads[r];
    const float reach = road.halfWidth + kShoulder + h.spacing() + falloff;
    // A closed road has one more segment, from its last point back to the first, which the modulo
    // below supplies.
    const int segments = road.closed() ? road.count() : road.count() - 1;
    for (int i = 0; i < segments; ++i) {
      int j = (i + 1) % road.count();
      glm::vec2 pa = road.points[static_cast<size_t>(i)], pb = road.points[static_cast<size_t>(j)];
      float ha = road.heights[static_cast<size_t>(i)], hb = road.heights[static_cast<size_t>(j)];
      h.ForEachNear(pa, pb, reach, [&](int x, int z, glm::vec2, float u, float d) {
        // Measured from the edge, so a wide road wins over a narrow one at equal distance from
        // both centre lines. On the road it is negative: 3 m from the centre of a road with half
        // width 5 gives -2.
        float edge = d - road.halfWidth;
        size_t k = static_cast<size_t>(z) * n + x;
        if (edge < info.fromEdge[k]) {
          info.fromEdge[k] = edge;
          info.road[k] = static_cast<int>(r);
          height[k] = glm::mix(ha, hb, u);
        }
      });
    }
  }
  for (size_t k = 0; k < count; ++k) {
    // Samples out of reach of the roads still hold -1 and keep their height.
    if (info.road[k] < 0) continue;
    // Under the road and its shoulder, and one sample beyond so that no ground triangle reaching
    // under the road rises through it, the ground lies just below the surface; then it eases back.
    const float flat = kShoulder + h.spacing();
    float w = SmoothStep(flat, flat + falloff, info.fromEdge[k]);
    int x = static_cast<int>(k % static_cast<size_t>(n)), z = static_cast<int>(k / static_cast<size_t>(n));
    h.at(x, z) = glm::mix(height[k] - kUnderRoad, h.at(x, z), w);
  }
}

}  // namespace velmora::mapgen
