/*
 * Turns a finished road network into scene objects under one Roads group. Each road carries its
 * centre line as a spline and two child lanes with splines of their own, and the junctions refer
 * back to their roads by scene path. Positions are sampled from the paths, so the heights must be
 * final first.
 */
#include "tools/mapgen/RoadLinesWriter.h"

#include <cmath>

#include "engine/reflect/Fields.h"

namespace velmora::mapgen {

using W = SceneWriter;

void RoadLinesWriter::Write(SceneWriter::Json& root) {
  const std::string base = root["name"].get<std::string>() + "/Roads/";
  SceneWriter::Json group = W::Object("Roads");
  for (const RoadPath& road : roads_.roads) {
    const float l = road.length();
    // Equal parts close to kPointEvery: 104 m gives ten of 10.4 m. At least one part keeps the
    // division below defined.
    const int n = std::max(1, static_cast<int>(std::round(l / kPointEvery)));
    auto line = [&](float offset, bool reverse) {
      SceneWriter::Json points = SceneWriter::Json::array();
      // An open road needs a point at each end; on a closed one the last would repeat the first.
      const int count = road.closed() ? n : n + 1;
      for (int k = 0; k < count; ++k) {
        // With n = 10 a reversed closed road runs 0, 9, 8 down to 1, an open one 10 down to 0.
        const int i = reverse ? (road.closed() ? (n - k) % n : n - k) : k;
        const RoadPath::Frame f = road.At(l * static_cast<float>(i) / static_cast<float>(n));
        points.push_back(W::Vec(f.position + glm::vec3(f.right.x, 0, f.right.y) * offset));
      }
      return W::Component("Spline", {{"points", points}, {"closed", road.closed()}});
    };
    SceneWriter::Json o = W::Object(road.source->id);
    W::Add(o, line(0, false));
    W::Add(o, W::Component("MapRoad", {{"roadId", road.source->id},
                                       {"halfWidth", W::Round(road.halfWidth)},
                                       {"dirt", road.source->surface == RoadSource::Surface::Dirt}}));
    // Traffic keeps right: the forward lane right of the centre, the other one left, running back.
    for (int side = 0; side < 2; ++side) {
      const float offset = road.halfWidth * 0.5f * (side == 0 ? 1.0f : -1.0f);
      SceneWriter::Json lane = W::Object(side == 0 ? "Lane_Forward" : "Lane_Back");
      W::Add(lane, line(offset, side == 1));
      W::Add(lane, W::Component("MapRoadLane", {{"forward", side == 0}, {"offset", W::Round(offset)}}));
      W::Child(o, std::move(lane));
      ++lanes;
    }
    W::Child(group, std::move(o));
  }
  SceneWriter::Json junctions = W::Object("Junctions");
  for (size_t j = 0; j < roads_.junctions.size(); ++j) {
    const RoadNetwork::Junction& k = roads_.junctions[j];
    SceneWriter::Json o = W::Object("Junction_" + std::to_string(j), k.at);
    // These paths must match the object names given above, group and road id alike.
    W::Add(o, W::Component("MapRoadJunction",
                           {{"Roads", {base + roads_.roads[static_cast<size_t>(k.road)].source->id,
                                       base + roads_.roads[static_cast<size_t>(k.other)].source->id}},
                            {"radius", W::Round(k.radius)}}));
    W::Child(junctions, std::move(o));
  }
  W::Child(group, std::move(junctions));
  W::Child(root, std::move(group));
}

}  // namespace velmora::mapgen
