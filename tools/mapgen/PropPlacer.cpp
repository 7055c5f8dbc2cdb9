/*
 * Fills each chunk with the things that stand on the map, all from the constructor. Fixed sites,
 * town buildings, authored props and roadside poles go through Place, which builds them into the
 * parts of the chunk they stand in. Scattered plants and rocks share prototype shapes that gather
 * a list of copies, while their solid parts are baked into the chunk's scatterSolid mesh. Town,
 * poles, lamps and scatter first ask FromRoad and Reserved, which keep them off the roads and the
 * two service sites.
 */
#include "tools/mapgen/PropPlacer.h"

#include <algorithm>
#include <cmath>

namespace velmora::mapgen {

namespace {
// Heading of a frame whose local +x points along dir.
float YawOfX(glm::vec2 dir) { return glm::degrees(std::atan2(-dir.y, dir.x)); }
// Heading of a frame whose local +z points along dir: {0, 1} gives 0 degrees and {1, 0} gives 90.
float YawOfZ(glm::vec2 dir) { return glm::degrees(std::atan2(dir.x, dir.y)); }
}  // namespace

PropPlacer::PropPlacer(const MapSource& source, const MapLayout& layout, const Heightfield& field,
                       const GroundInfo& info, const ChunkGrid& grid)
    : source_(source), layout_(layout), field_(field), info_(info), grid_(grid), kit_(source) {
  const int chunks = grid.count() * grid.count();
  props.resize(static_cast<size_t>(chunks));
  scatterSolid.resize(static_cast<size_t>(chunks));
  // This offset must be on the stack before the first Place, which pops just what it pushed and
  // leaves the chunk's transform for the next prop.
  for (int i = 0; i < chunks; ++i) props[static_cast<size_t>(i)].Origin(grid.Centre(i));
  Sites();
  if (source.town) Town(*source.town);
  Authored();
  Roadside();
  for (const ScatterRule& r : source.scatter) Scatter(r);
}

// The ground point alone picks the chunk, so a prop that spans a border goes whole into one. The
// site's matrix goes on top of the chunk's offset: at is in world coordinates while build works in
// the prop's own frame.
template <class F>
void PropPlacer::Place(std::vector<PropParts>& into, glm::vec3 at, float yaw, F build) {
  PropParts& p = into[static_cast<size_t>(grid_.Index({at.x, at.z}))];
  p.Push(Site{at, yaw}.Matrix());
  build(p);
  p.Pop();
}

// Reads the grid node nearest to p without interpolating: with nodes 4 m apart and a half size of
// 100, x = 3 gives 103 / 4 = 25.75, so node 26. Points beyond the field read its border node.
float PropPlacer::FromRoad(glm::vec2 p) const {
  int n = field_.resolution();
  int x = std::clamp(static_cast<int>(std::lround((p.x + field_.half()) / field_.spacing())), 0, n - 1);
  int z = std::clamp(static_cast<int>(std::lround((p.y + field_.half()) / field_.spacing())), 0, n - 1);
  return info_.fromEdge[static_cast<size_t>(z) * n + x];
}

bool PropPlacer::Reserved(glm::vec2 p, float margin) const {
  if (layout_.station && layout_.station->Outside(p, PropKit::kStationExtent) < margin) return true;
  if (layout_.garage && layout_.garage->Outside(p, PropKit::kGarageExtent) < margin) return true;
  return false;
}

void PropPlacer::Sites() {
  if (const auto& s = layout_.station) {
    Place(props, s->origin, s->yaw, [&](PropParts& p) { kit_.GasStation(p, s->toRoad); });
    footprints.push_back({s->ToWorld2({0, 18}), PropKit::kStationExtent, s->yaw, "minimap_station"});
    // Lamps at the forecourt's corners, their arms over it.
    for (float x : {-23.0f, 23.0f})
      for (float z : {2.0f, 34.0f}) {
        glm::vec3 base = s->ToWorld({x, 0, z});
        // The arm runs along the lamp's local +x, so the lamps at x = 23 turn by 180 degrees: the
        // heads hang at -21.4 and 21.4, inside the corners.
        float yaw = s->yaw + (x < 0 ? 0.0f : 180.0f);
        Place(props, base, yaw, [&](PropParts& p) { kit_.LampPost(p, 1.6f); });
        lamps.push_back(Site{base, yaw}.ToWorld(PropKit::LampHead(1.6f)));
      }
  }
  if (const auto& g = layout_.garage) {
    Place(props, g->origin, g->yaw, [&](PropParts& p) { kit_.Garage(p, g->toRoad); });
    footprints.push_back({g->ToWorld2({0, 17}), {20, 14}, g->yaw, "minimap_garage"});
  }
}

void PropPlacer::Town(const TownSource& town) {
  Rng rng(town.seed);
  struct Placed {
    glm::vec2 c;
    float r;
  };
  std::vector<Placed> placed;
  auto inTown = [&](glm::vec2 p) { return p.x > town.min.x && p.x < town.max.x && p.y > town.min.y && p.y < town.max.y; };
  // Buildings line both sides of the streets inside the town, their fronts to the street.
  for (const RoadPath& road : layout_.roads().roads) {
    // The point halfway through the list decides for the whole road, so one that merely clips the
    // town gets no buildings.
    if (!inTown(road.points[static_cast<size_t>(road.count() / 2)])) continue;
    for (int side : {1, -1})
      for (float s = town.lot * 0.5f; s < road.length(); s += town.lot) {
        glm::vec3 size(rng.Range(0.6f, 0.9f) * town.lot, rng.Range(town.minHeight, town.maxHeight),
                       rng.Range(12.0f, 22.0f));
        if (rng.Range(0, 1) < 0.15f) continue;  // an empty lot now and then
        RoadPath::Frame f = road.At(s);
        glm::vec2 out = f.right * static_cast<float>(side);
        // From the centre line to the building's middle. The depth, size.z, lies along out, so
        // half of it counts: half width 5, gap 4 and depth 16 give 17 m plus the shoulder.
        float back = road.halfWidth + TerrainBuilder::kShoulder + rng.Range(3.0f, 7.0f) + size.z * 0.5f;
        glm::vec2 c = glm::vec2(f.position.x, f.position.z) + out * back;
        // A circle through the footprint's corners spares the tests below the rotation: 16 by 12 m
        // gives a reach of 10.
        float reach = 0.5f * std::sqrt(size.x * size.x + size.z * size.z);
        if (!inTown(c) || FromRoad(c) < reach - 1.0f || Reserved(c, reach + 4.0f)) continue;
        // Just the buildings placed so far are compared, so where two streets compete for a corner
        // the road listed first gets it.
        bool clear = std::none_of(placed.begin(), placed.end(), [&](const Placed& o) { return glm::length(o.c - c) < o.r + reach; });
        if (!clear) continue;
        placed.push_back({c, reach});
        float yaw = YawOfZ(out);
        float y = field_.Sample(c) - 0.2f;
        Place(props, {c.x, y, c.y}, yaw, [&](PropParts& p) { kit_.Building(p, rng, size); });
        footprints.push_back({c, {size.x, size.z}, yaw, "minimap_building"});
      }
  }
}

void PropPlacer::Authored() {
  Rng rng(source_.terrain.seed + 3);
  for (const PropSource& prop : source_.props) {
    // Authored props stand where the source says, with no test against roads or sites. A kind not
    // named below becomes a sign.
    glm::vec3 at(prop.at.x, field_.Sample(prop.at) - 0.1f, prop.at.y);
    Place(props, at, prop.heading, [&](PropParts& p) {
      if (prop.kind == "billboard") kit_.Billboard(p, rng);
      else if (prop.kind == "water_tower") kit_.WaterTower(p);
      else if (prop.kind == "radio_mast") kit_.RadioMast(p);
      else kit_.Sign(p, rng);
    });
  }
}

void PropPlacer::Roadside() {
  Rng rng(source_.terrain.seed + 5);
  const float shoulder = TerrainBuilder::kShoulder;
  for (const RoadPath& road : layout_.roads().roads) {
    const RoadSource& src = *road.source;
    // Telephone poles on the right.
    if (src.polesEvery > 0)
      for (float s = src.polesEvery * 0.5f; s < road.length(); s += src.polesEvery) {
        RoadPath::Frame f = road.At(s);
        glm::vec2 at = glm::vec2(f.position.x, f.position.z) + f.right * (road.halfWidth + src.polesOffset);
        // A spot clear of its own road can still lie on or near another one at a junction; it is
        // then left without a pole.
        if (FromRoad(at) < 3.0f || Reserved(at, 4.0f)) continue;
        Place(props, {at.x, field_.Sample(at) - 0.2f, at.y}, f.yaw, [&](PropParts& p) { kit_.TelephonePole(p); });
      }
    // Lamps on alternate sides, their arms over the road.
    bool lit = std::find(source_.lampRoads.begin(), source_.lampRoads.end(), src.id) != source_.lampRoads.end();
    // Flipped in the loop's step, which continue also runs, so a skipped spot uses up its turn and
    // later lamps keep their sides.
    int side = 1;
    if (lit)
      for (float s = source_.lampsEvery * 0.5f; s < road.length(); s += source_.lampsEvery, side = -side) {
        RoadPath::Frame f = road.At(s);
        glm::vec2 out = f.right * static_cast<float>(side);
        glm::vec2 at = glm::vec2(f.position.x, f.position.z) + out * (road.halfWidth + shoulder + 0.8f);
        if (FromRoad(at) < 0.5f || Reserved(at, 1.0f)) continue;
        float yaw = YawOfX(-out);
        glm::vec3 base(at.x, field_.Sample(at) - 0.1f, at.y);
        // The post stands 0.8 m past the shoulder, so this reach puts the head 1.5 m inside the
        // road's edge: 4.5 m from the centre for a half width of 6.
        float reach = shoulder + 2.3f;
        Place(props, base, yaw, [&](PropParts& p) { kit_.LampPost(p, reach); });
        lamps.push_back(Site{base, yaw}.ToWorld(PropKit::LampHead(reach)));
      }
  }
  for (const SpeedCameraSource& c : source_.speedCameras) {
    const RoadPath* road = layout_.roads().Find(c.spot.road);
    if (!road) continue;
    RoadPath::Frame f = road->At(c.spot.at);
    glm::vec2 at = glm::vec2(f.position.x, f.position.z) + f.right * (road->halfWidth + shoulder + 1.0f);
    Place(props, {at.x, field_.Sample(at) - 0.1f, at.y}, f.yaw, [&](PropParts& p) { kit_.SpeedCameraPole(p); });
  }
}

namespace {
constexpr int kShapesPerKind = 2;
}  // namespace

// Builds a shape on first request and finds it by name afterwards. The reference points into
// prototypes, whose elements may move when a shape is added, so it must be used before the next
// call.
PropPlacer::Prototype& PropPlacer::ShapeOf(const std::string& kind, int variant) {
  std::string name = kind + "_" + std::to_string(variant);
  for (Prototype& p : prototypes)
    if (p.name == name) return p;
  PropParts parts;
  Rng rng(static_cast<uint64_t>(kind.size()) * 1009u + static_cast<uint64_t>(variant) * 7919u + source_.terrain.seed);
  if (kind == "cactus") kit_.Cactus(parts, rng, 1.0f);
  else if (kind == "bush") kit_.Bush(parts, rng, 1.0f);
  else kit_.Rock(parts, rng, 1.0f, true);
  float reach = kind == "bush" ? 450.0f : kind == "cactus" ? 900.0f : 700.0f;
  prototypes.push_back({name, parts.paint.Build(name), parts.solid.Build(name + "_solid"), reach, kind != "bush", {}});
  return prototypes.back();
}

void PropPlacer::Scatter(const ScatterRule& rule) {
  // Boulders are big rocks: they share the rocks' shapes.
  const std::string kind = rule.kind == "boulder" ? "rock" : rule.kind;
  Rng rng(rule.seed);
  const float size = source_.terrain.size, half = size * 0.5f;
  // Tries, not copies: 50 per square kilometre on a 2000 m map gives 200, and a rejected try is
  // not replaced.
  const int tries = static_cast<int>(rule.perKm2 * size * size / 1.0e6f);
  const bool onSand = rule.kind == "cactus" || rule.kind == "bush";
  for (int i = 0; i < tries; ++i) {
    // The draws for a try all come before the tests, so changing a limit adds or removes copies
    // without moving the others.
    glm::vec2 p(rng.Range(-half, half), rng.Range(-half, half));
    float scale = rng.Range(rule.minScale, rule.maxScale);
    float yaw = rng.Range(0, 360);
    int variant = rng.Int(0, kShapesPerKind - 1);
    int n = field_.resolution();
    int sx = std::clamp(static_cast<int>((p.x + half) / field_.spacing()), 0, n - 1);
    int sz = std::clamp(static_cast<int>((p.y + half) / field_.spacing()), 0, n - 1);
    // Zero on level ground, growing with steepness: a 60 degree slope gives 0.5.
    float slope = 1.0f - field_.Normal(sx, sz).y;
    float raised = info_.elevation[static_cast<size_t>(sz) * n + sx];
    if (FromRoad(p) < rule.avoidRoad || slope > rule.maxSlope || Reserved(p, 8.0f)) continue;
    if (onSand && raised > source_.terrain.duneHeight + 2.0f) continue;
    bool inFlat = false;
    for (const FlatArea& f : source_.terrain.flats)
      inFlat |= p.x > f.min.x - 10 && p.x < f.max.x + 10 && p.y > f.min.y - 10 && p.y < f.max.y + 10;
    if (inFlat && rule.kind != "bush") continue;
    glm::vec3 at(p.x, field_.Sample(p) - 0.08f * scale, p.y);
    Prototype& shape = ShapeOf(kind, variant);
    shape.copies.push_back({at, yaw, scale});
    // Small stones and bushes are driven over; the rest is solid.
    if (kind == "bush" || (rule.kind == "rock" && scale <= 0.7f)) continue;
    // The test above looks at rule.kind, not the shared shape name, so a boulder of scale 0.5 is
    // solid while a rock of that scale is not.
    int chunk = grid_.Index({at.x, at.z});
    glm::vec2 c = grid_.Centre(chunk);
    glm::mat4 m = glm::scale(Site{{at.x - c.x, at.y, at.z - c.y}, yaw}.Matrix(), glm::vec3(scale));
    Mesh& into = scatterSolid[static_cast<size_t>(chunk)];
    // Taken before the vertices are appended, since the shape's indices count from zero: with 24
    // vertices present, triangle 0, 1, 2 becomes 24, 25, 26.
    int base = static_cast<int>(into.vertices.size());
    for (const glm::vec3& v : shape.solid->vertices) into.vertices.push_back(glm::vec3(m * glm::vec4(v, 1.0f)));
    for (int t : shape.solid->triangles) into.triangles.push_back(base + t);
  }
}

}  // namespace velmora::mapgen
