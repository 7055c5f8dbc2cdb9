/*
 * Builds the graph of lanes, junctions and turns the traffic drives on, and answers lookups in it.
 * Build registers the lanes first, because directors and turn exits are resolved to lane indices,
 * and junctions before the directors that refer to them. Each director on a known lane becomes a
 * gate there, and its usable side ways become turns keyed by their spline. Indices are positions
 * in the vectors, so they hold only until the next Build.
 */
#include "game/world/traffic/TrafficNetwork.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/spline/Spline.h"
#include "game/world/roads/MapRoad.h"
#include "game/world/roads/MapRoadJunction.h"
#include "game/world/roads/MapRoadLane.h"
#include "game/world/traffic/Spline_Traffic_Lane_Director.h"
#include "game/world/traffic/TrafficTurnPath.h"

namespace velmora {

void TrafficNetwork::Build(const Engine& engine) {
  lanes.clear();
  junctions.clear();
  laneIndex_.clear();
  turns_.clear();
  totalLength = 0;
  for (const MapRoadLane* lane : engine.FindAll<MapRoadLane>(true)) {
    const auto* spline = lane->gameObject()->GetComponent<Spline>();
    const auto* road = lane->gameObject()->GetComponentInParent<MapRoad>();
    // A lane skipped here gets no index, so its directors and the turns leading onto it are
    // dropped below as well.
    if (!spline || !road || spline->length() < 1.0f) continue;
    laneIndex_[spline] = static_cast<int>(lanes.size());
    lanes.push_back({spline, road, spline->length(), road->dirt ? kDirtCruise : kCruise, {}});
    totalLength += spline->length();
  }
  std::unordered_map<const MapRoadJunction*, int> junctionIndex;
  for (const MapRoadJunction* j : engine.FindAll<MapRoadJunction>(true)) {
    junctionIndex[j] = static_cast<int>(junctions.size());
    // The second road listed is the major one. With fewer than two it is null, which matches no
    // lane, since every kept lane has a road.
    junctions.push_back({j->transform()->position(), j->radius, j->Roads.size() > 1 ? j->Roads[1].get() : nullptr});
  }
  for (Spline_Traffic_Lane_Director* d : engine.FindAll<Spline_Traffic_Lane_Director>(true)) {
    const int lane = LaneOf(d->Lane.get());
    if (lane < 0) continue;
    const auto found = junctionIndex.find(d->Junction.get());
    const int junction = found == junctionIndex.end() ? -1 : found->second;
    Lane& l = lanes[static_cast<size_t>(lane)];
    l.gates.push_back({l.spline->NearestDistance(d->transform()->position()), d, junction});
    for (const Ref<Spline>* way : {&d->Spline_Right, &d->Spline_Left}) {
      const Spline* turn = way->get();
      const auto* path = turn ? turn->gameObject()->GetComponent<TrafficTurnPath>() : nullptr;
      const int exit = path ? LaneOf(path->Exit.get()) : -1;
      if (exit < 0) continue;
      const Spline* to = lanes[static_cast<size_t>(exit)].spline;
      // The exit distance is the point of the exit lane nearest the turn's end, so a car may join
      // partway along it.
      turns_[turn] = {to, exit, to->NearestDistance(turn->Point(turn->length())), junction};
    }
  }
  for (Lane& l : lanes) std::sort(l.gates.begin(), l.gates.end(), [](const Gate& a, const Gate& b) { return a.at < b.at; });
}

int TrafficNetwork::LaneOf(const Spline* s) const {
  const auto found = laneIndex_.find(s);
  return found == laneIndex_.end() ? -1 : found->second;
}

const TrafficNetwork::Turn* TrafficNetwork::TurnOf(const Spline* s) const {
  const auto found = turns_.find(s);
  return found == turns_.end() ? nullptr : &found->second;
}

const TrafficNetwork::Gate* TrafficNetwork::NextGate(int lane, float s, float& ahead) const {
  if (lane < 0 || lane >= static_cast<int>(lanes.size())) return nullptr;
  const Lane& l = lanes[static_cast<size_t>(lane)];
  // Sorted gates make the first match the nearest. A gate exactly at s counts as passed, and ahead
  // is left unwritten when null is returned.
  for (const Gate& g : l.gates)
    if (g.at > s) {
      ahead = g.at - s;
      return &g;
    }
  if (!l.spline->isClosed() || l.gates.empty()) return nullptr;
  // On a closed lane the search wraps: with length 100, s 90 and the first gate at 15, ahead is
  // 25.
  ahead = l.gates.front().at + l.length - s;
  return &l.gates.front();
}

}  // namespace velmora
