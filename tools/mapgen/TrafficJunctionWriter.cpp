/*
 * Writes the turn curves and lane directors that carry traffic from one lane to another, into the
 * scene's "Roads" group. Write first goes over the junctions, taking both roads and both
 * directions of each, then over the road ends that no junction is near. In both passes Lane gives
 * the points where a way leaves and arrives, Turn joins them with a curve, and a director refers
 * to that curve by path. The paths are plain strings built on base_, which Write sets before
 * anything else, so the names in a path and on its object have to agree. The new objects gather in
 * one "TrafficWays" group that is attached at the very end.
 */
#include "tools/mapgen/TrafficJunctionWriter.h"

#include <cmath>

#include "engine/reflect/Fields.h"

namespace velmora::mapgen {

using W = SceneWriter;
using Json = SceneWriter::Json;

namespace {

constexpr int kCurvePoints = 8;
constexpr float kUTurnBack = 2.0f;   // a U-turn leaves its lane this far before the road's end
constexpr float kTurnSide = 0.2f;    // how far off straight ahead a way must head to be a turn

// Headings are map vectors whose y is the world's z: heading (0, 1), along +z, gives (1, 0), the
// +x side.
glm::vec2 RightOf(glm::vec2 heading) { return {heading.y, -heading.x}; }

}  // namespace

// Reads base_, so it gives a full scene path only once Write has set it; the last part has to
// match the lane objects' names.
std::string TrafficJunctionWriter::LanePath(int road, bool forward) const {
  return base_ + roads_.roads[static_cast<size_t>(road)].source->id + (forward ? "/Lane_Forward" : "/Lane_Back");
}

// u is measured along the road for both lanes; only the side and the heading flip for the back
// one. With a half width of 4 m the lanes stand 2 m either side of the centre.
TrafficJunctionWriter::LaneEnd TrafficJunctionWriter::Lane(int road, bool forward, float u) const {
  const RoadPath& path = roads_.roads[static_cast<size_t>(road)];
  const RoadPath::Frame f = path.At(u);
  // The same offset as the lane's own line: the forward lane right of the centre.
  const float offset = path.halfWidth * 0.5f * (forward ? 1.0f : -1.0f);
  return {road, forward, f.position + glm::vec3(f.right.x, 0, f.right.y) * offset, forward ? f.tangent : -f.tangent};
}

// A cubic Bezier whose inner control points lie along the two headings, half the straight distance
// from each end: ends 20 m apart put them 10 m out. The curve therefore leaves and joins its lanes
// without a kink. With t = i / 7 the first and last points are exactly the lane points.
Json TrafficJunctionWriter::Curve(const LaneEnd& from, const LaneEnd& to) {
  const float reach = 0.5f * glm::length(to.at - from.at);
  const glm::vec3 p0 = from.at, p1 = from.at + glm::vec3(from.heading.x, 0, from.heading.y) * reach,
                  p2 = to.at - glm::vec3(to.heading.x, 0, to.heading.y) * reach, p3 = to.at;
  Json points = Json::array();
  for (int i = 0; i < kCurvePoints; ++i) {
    const float t = static_cast<float>(i) / (kCurvePoints - 1), s = 1 - t;
    points.push_back(W::Vec(s * s * s * p0 + 3 * s * s * t * p1 + 3 * s * t * t * p2 + t * t * t * p3));
  }
  return points;
}

Json TrafficJunctionWriter::Turn(const std::string& name, const LaneEnd& from, const LaneEnd& to) {
  Json o = W::Object(name);
  W::Add(o, W::Component("Spline", {{"points", Curve(from, to)}, {"closed", false}}));
  W::Add(o, W::Component("TrafficTurnPath", {{"Exit", LanePath(to.road, to.forward)}}));
  ++turns;
  return o;
}

void TrafficJunctionWriter::Write(Json& root) {
  base_ = root["name"].get<std::string>() + "/Roads/";
  Json* group = nullptr;
  for (Json& child : root["children"])
    if (child["name"] == "Roads") group = &child;
  // Without a road group nothing is written and both counters stay as they are.
  if (!group) return;
  Json ways = W::Object("TrafficWays");
  // On a closed road any distance counts as inside, even below 0 or past its length, so a junction
  // near its start keeps all its ways.
  auto inside = [&](const RoadPath& road, float u) { return road.closed() || (u >= 0 && u <= road.length()); };

  for (size_t j = 0; j < roads_.junctions.size(); ++j) {
    const RoadNetwork::Junction& k = roads_.junctions[j];
    // Ways start and end this far from the junction along each road: a radius of 10 m gives 16 m.
    const float reach = k.radius + kApproach;
    const int pair[2] = {k.road, k.other};
    float along[2];
    for (int i = 0; i < 2; ++i)
      along[i] = roads_.roads[static_cast<size_t>(pair[i])].Nearest({k.at.x, k.at.z}, k.radius + 20.0f).s;
    for (int i = 0; i < 2; ++i) {
      const RoadPath& road = roads_.roads[static_cast<size_t>(pair[i])];
      for (bool forward : {true, false}) {
        // A forward lane comes in from smaller distances, a back lane from larger ones: with the
        // junction at 100 and a reach of 16 they enter at 84 and 116.
        const float sign = forward ? 1.0f : -1.0f, in = along[i] - sign * reach;
        // A road that starts or stops at the junction has no room for this approach, so the lane
        // gets no director here.
        if (!inside(road, in)) continue;
        const bool straight = inside(road, along[i] + sign * reach);
        const LaneEnd from = Lane(pair[i], forward, in);
        // The sharpest way to each side onto the other road.
        LaneEnd best[2]{};
        float bestSide[2] = {0, 0};
        const RoadPath& other = roads_.roads[static_cast<size_t>(pair[1 - i])];
        for (bool otherForward : {true, false}) {
          const float out = along[1 - i] + (otherForward ? 1.0f : -1.0f) * reach;
          if (!inside(other, out)) continue;
          const LaneEnd to = Lane(pair[1 - i], otherForward, out);
          const float side = glm::dot(to.heading, RightOf(from.heading));
          // Slot 0 holds the best way to the right, slot 1 the best to the left.
          const int s = side > 0 ? 0 : 1;
          // For unit headings side is the sine of the angle between them, so 0.2 drops ways less
          // than about 12 degrees off straight ahead.
          if (std::fabs(side) > std::max(kTurnSide, std::fabs(bestSide[s]))) {
            best[s] = to;
            bestSide[s] = side;
          }
        }
        // Zero can stand for "no way found" since an accepted side is beyond kTurnSide in size.
        const bool right = bestSide[0] != 0, left = bestSide[1] != 0;
        const bool takeRight = right, takeLeft = !right && left;
        if (!takeRight && !takeLeft) continue;
        const std::string name = "Junction_" + std::to_string(j) + "_" + road.source->id + (forward ? "_F" : "_B");
        Json director = W::Object("Director_" + name, from.at);
        Json fields{{"Lane", LanePath(pair[i], forward)}, {"Junction", base_ + "Junctions/Junction_" + std::to_string(j)}};
        if (straight) fields["Spline_Straight"] = LanePath(pair[i], forward);
        fields[takeRight ? "Spline_Right" : "Spline_Left"] = base_ + "TrafficWays/Turn_" + name;
        // One flag is set out of four, telling both the turn's side and whether the road also goes
        // on: at a T met from the stem, with a right turn, it is isRight; on a through road it is
        // isStraight_Right.
        fields[straight ? (takeRight ? "isStraight_Right" : "isStraight_Left") : (takeRight ? "isRight" : "isLeft")] = true;
        W::Add(director, W::Component("Spline_Traffic_Lane_Director", fields));
        // The turn's name has to be the one the director's field was given above, as the path is
        // their only link.
        W::Child(ways, Turn("Turn_" + name, from, best[takeRight ? 0 : 1]));
        W::Child(ways, std::move(director));
        ++directors;
      }
    }
  }

  // An open end that meets no junction turns its traffic round onto the lane back.
  for (size_t r = 0; r < roads_.roads.size(); ++r) {
    const RoadPath& road = roads_.roads[r];
    if (road.closed()) continue;
    // atEnd doubles as the lane's direction: the forward lane runs out at the road's end, the back
    // lane at its start.
    for (bool atEnd : {false, true}) {
      const float u = atEnd ? road.length() - kUTurnBack : kUTurnBack;
      const glm::vec3 end = road.At(atEnd ? road.length() : 0).position;
      bool joined = false;
      for (const RoadNetwork::Junction& k : roads_.junctions)
        if (glm::distance(glm::vec2(end.x, end.z), glm::vec2(k.at.x, k.at.z)) < k.radius + 2 * kApproach) joined = true;
      if (joined) continue;
      const int index = static_cast<int>(r);
      // Both points lie at the same distance along the road, on opposite lanes, so the curve
      // bulges toward the end: lanes 4 m apart bulge 1.5 m, inside the 2 m left by kUTurnBack.
      const LaneEnd from = Lane(index, atEnd, u), to = Lane(index, !atEnd, u);
      const std::string name = "End_" + road.source->id + (atEnd ? "_F" : "_B");
      Json director = W::Object("Director_" + name, from.at);
      W::Add(director, W::Component("Spline_Traffic_Lane_Director", {{"Lane", LanePath(index, atEnd)},
                                                                    {"Spline_Left", base_ + "TrafficWays/Turn_" + name},
                                                                    {"isLeft", true}}));
      W::Child(ways, Turn("Turn_" + name, from, to));
      W::Child(ways, std::move(director));
      ++directors;
    }
  }
  // group points into root's children, so that array must not grow or be reordered between the
  // search above and this line.
  W::Child(*group, std::move(ways));
}

}  // namespace velmora::mapgen
