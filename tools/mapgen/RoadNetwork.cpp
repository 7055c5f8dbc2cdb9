/*
 * Samples the source's roads in order, fits each one's height to the ground and joins it to the
 * roads before it. The constructor snaps a road's ends, builds its path and calls Profile, which
 * compares it with earlier roads only, so the order decides which one yields. Each road kept has
 * one row in trimmed_ at the same index. Problems are added to the faults and the work goes on.
 */
#include "tools/mapgen/RoadNetwork.h"

#include <algorithm>
#include <cmath>

namespace velmora::mapgen {

namespace {

constexpr float kProfileWindow = 160.0f;  // metres over which a road's height is eased
constexpr float kPinBlend = 80.0f;        // metres over which a road meets another's height

// A moving average applied three times: close to a Gaussian, cheap at any width.
void Smooth(std::vector<float>& h, int radius, bool closed) {
  const int n = static_cast<int>(h.size());
  if (n < 3 || radius < 1) return;
  std::vector<float> out(h.size());
  for (int pass = 0; pass < 3; ++pass) {
    for (int i = 0; i < n; ++i) {
      float sum = 0;
      int count = 0;
      // Near an open road's ends the window holds fewer samples, so the sum is divided by those
      // counted. A closed road wraps: with 100 samples, index -3 becomes 97.
      for (int k = -radius; k <= radius; ++k) {
        int j = i + k;
        if (closed) j = (j % n + n) % n;
        else if (j < 0 || j >= n) continue;
        sum += h[static_cast<size_t>(j)];
        ++count;
      }
      out[static_cast<size_t>(i)] = sum / static_cast<float>(count);
    }
    h.swap(out);
  }
}

// Eases from 0 at e0 to 1 at e1, flat at both ends; the two edges must differ.
float SmoothStep(float e0, float e1, float x) {
  float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

}  // namespace

RoadNetwork::RoadNetwork(const MapSource& source, const std::function<float(glm::vec2)>& groundLevel,
                         std::vector<MapViolation>& faults) {
  roads.reserve(source.roads.size());
  for (const RoadSource& src : source.roads) {
    // A copy, as snapping moves the end points and the source must keep its own.
    std::vector<glm::vec2> cp = src.points;
    // An end that starts from another road lands on its nearest point; that road must come first.
    auto snap = [&](const std::string& id, glm::vec2& end, const char* which) {
      if (id.empty()) return;
      // Only roads already kept can be found, so naming a later road, the road itself or one
      // dropped as too short is a fault.
      const RoadPath* other = Find(id);
      if (!other) {
        faults.push_back({"source", "road " + src.id + "." + which, "must name a road listed before it"});
        return;
      }
      // Searches beyond the 400 m limit, so a road within the limit is not missed.
      RoadPath::Near n = other->Nearest(end, 500.0f);
      if (n.distance > 400.0f) {
        faults.push_back({"source", "road " + src.id + "." + which, "ends more than 400 m from road " + id});
        return;
      }
      RoadPath::Frame f = other->At(n.s);
      end = {f.position.x, f.position.z};
    };
    snap(src.from, cp.front(), "from");
    snap(src.to, cp.back(), "to");
    roads.emplace_back(src, cp);
    RoadPath& road = roads.back();
    if (road.count() < 2) {
      faults.push_back({"source", "road " + src.id, "is shorter than one step"});
      // Dropped before Profile runs, so trimmed_ and the junction indices stay in step with the
      // roads.
      roads.pop_back();
      continue;
    }
    float at = 0;
    float r = road.MinRadius(at);
    // With a half width of 4 m, bends under 8 m are reported; the road itself is still built.
    if (r < road.halfWidth + 4.0f)
      faults.push_back({"road-radius", "road " + src.id + " at " + std::to_string(static_cast<int>(at)) + " m",
                        "a bend of " + std::to_string(static_cast<int>(r)) + " m radius folds a road this wide"});
    // Must finish before the next road is read, because that road may take its heights from this
    // one.
    Profile(static_cast<int>(roads.size()) - 1, groundLevel);
  }
}

void RoadNetwork::Profile(int index, const std::function<float(glm::vec2)>& groundLevel) {
  RoadPath& road = roads[static_cast<size_t>(index)];
  const int n = road.count();
  for (int i = 0; i < n; ++i) road.heights[static_cast<size_t>(i)] = groundLevel(road.points[static_cast<size_t>(i)]);
  // A window of 160 m is 40 samples to either side at two metres a step.
  Smooth(road.heights, static_cast<int>(kProfileWindow / RoadPath::kStep / 2), road.closed());

  // Samples inside an earlier road take its height; runs of them are junctions.
  std::vector<float> pin(static_cast<size_t>(n), NAN);
  trimmed_.emplace_back(static_cast<size_t>(n), false);
  for (int q = 0; q < index; ++q) {
    const RoadPath& other = roads[static_cast<size_t>(q)];
    // For half widths of 4 and 3 m the reach is 8 m. Samples within it take the other road's
    // height, but only those nearer than 5.5 m lose their surface.
    const float reach = other.halfWidth + road.halfWidth + 1.0f;
    int runStart = -1;
    float bestDistance = 1e30f;
    int best = -1;
    // The pad reaches past every sample of the run that lays no surface.
    auto closeRun = [&](int runEnd) {
      if (best < 0) return;
      glm::vec2 c = road.points[static_cast<size_t>(best)];
      // With the same half widths the pad starts at 8.5 m; a trimmed sample 12 m from the centre
      // widens it to 16 m.
      float radius = other.halfWidth + road.halfWidth + 1.5f;
      for (int k = runStart; k < runEnd; ++k)
        if (trimmed_.back()[static_cast<size_t>(k)])
          radius = std::max(radius, glm::length(road.points[static_cast<size_t>(k)] - c) + road.halfWidth + 1.0f);
      junctions.push_back({index, q, {c.x, pin[static_cast<size_t>(best)], c.y}, radius});
      // Cleared so that a second meeting with the same road becomes a junction of its own.
      best = -1;
      bestDistance = 1e30f;
    };
    for (int i = 0; i < n; ++i) {
      RoadPath::Near near = other.Nearest(road.points[static_cast<size_t>(i)], reach);
      if (near.distance > reach) {
        if (runStart >= 0) closeRun(i);
        runStart = -1;
        continue;
      }
      if (runStart < 0) runStart = i;
      // Where several earlier roads reach a sample, the last one compared sets its height.
      pin[static_cast<size_t>(i)] = near.height;
      // Inside the other road's surface and shoulders this road lays no surface of its own.
      if (near.distance < other.halfWidth + 1.5f) trimmed_.back()[static_cast<size_t>(i)] = true;
      if (near.distance < bestDistance) {
        bestDistance = near.distance;
        best = i;
      }
    }
    // A run still open at the road's end, as when the road stops at another, is closed here.
    if (runStart >= 0) closeRun(n);
  }
  // Ease the profile toward the pinned heights over kPinBlend on either side.
  std::vector<float> distance(static_cast<size_t>(n), 1e30f), target(static_cast<size_t>(n), 0.0f);
  for (int i = 0; i < n; ++i)
    if (!std::isnan(pin[static_cast<size_t>(i)])) {
      distance[static_cast<size_t>(i)] = 0;
      target[static_cast<size_t>(i)] = pin[static_cast<size_t>(i)];
    }
  // On a closed road the second lap carries distances across the seam between last sample and
  // first.
  const int laps = road.closed() ? 2 : 1;
  // One sweep spreads each pinned height forward and the other backward, and a sample keeps the
  // nearer pin. With no pins the distances stay huge and the profile is left unchanged.
  for (int dir : {1, -1})
    for (int k = 0; k < n * laps; ++k) {
      int i = dir > 0 ? k % n : (n - 1 - k % n);
      int prev = i - dir;
      if (road.closed()) prev = (prev + n) % n;
      else if (prev < 0 || prev >= n) continue;
      float d = distance[static_cast<size_t>(prev)] + RoadPath::kStep;
      if (d < distance[static_cast<size_t>(i)]) {
        distance[static_cast<size_t>(i)] = d;
        target[static_cast<size_t>(i)] = target[static_cast<size_t>(prev)];
      }
    }
  for (int i = 0; i < n; ++i) {
    // The weight is 1 at a pin, 0.5 at 40 m and 0 from 80 m on.
    float w = 1.0f - SmoothStep(0.0f, kPinBlend, distance[static_cast<size_t>(i)]);
    road.heights[static_cast<size_t>(i)] = glm::mix(road.heights[static_cast<size_t>(i)], target[static_cast<size_t>(i)], w);
  }
}

// The pointer leads into the roads vector, so it holds only while that vector is not changed.
const RoadPath* RoadNetwork::Find(const std::string& id) const {
  for (const RoadPath& r : roads)
    if (r.source->id == id) return &r;
  return nullptr;
}

float RoadNetwork::TotalLength() const {
  float sum = 0;
  for (const RoadPath& r : roads) sum += r.length();
  return sum;
}

}  // namespace velmora::mapgen
