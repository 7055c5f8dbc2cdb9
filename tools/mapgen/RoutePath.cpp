/*
 * Turns a route's list of road pieces into one evenly sampled line and answers questions about it
 * by distance. Build resolves the two marks of each piece to distances along its road, samples the
 * road between them, joins neighbouring pieces with a curve and hands the whole line to Resample.
 * At and length then count on that spacing to turn a distance into a sample index and back. Faults
 * collect in the caller's list, and Build compares its size with the size on entry to decide
 * whether there is a route.
 */
#include "tools/mapgen/RoutePath.h"

#include <algorithm>
#include <cmath>

namespace velmora::mapgen {

namespace {

constexpr float kJoinGap = 30.0f;     // farther apart, two pieces do not meet
constexpr float kTurnFillet = 14.0f;  // half the curve through a square turn (town corners)
constexpr float kForkFillet = 35.0f;  // half the curve where a road forks off at an angle

struct Piece {
  std::vector<RoutePath::Sample> samples;
};

// x goes first into atan2, so that (0, 1), along +z, gives 0 and (1, 0), along +x, gives 90.
float Yaw(glm::vec2 t) { return glm::degrees(std::atan2(t.x, t.y)); }

std::string Where(const RouteSource& r, size_t piece) {
  return "route " + r.id + " piece " + std::to_string(piece);
}

// The distance along a road that a mark names.
std::optional<float> Resolve(const RoadMark& m, const RoadPath& road, const RoadNetwork& roads, const std::string& where,
                             std::vector<MapViolation>& faults) {
  switch (m.kind) {
    case RoadMark::Kind::Start:
      return 0.0f;
    case RoadMark::Kind::End:
      return road.closed() ? 0.0f : road.length();
    case RoadMark::Kind::At:
      if (m.at > road.length()) {
        faults.push_back({"route", where, std::to_string(static_cast<int>(m.at)) + " m is past the road's end"});
        return std::nullopt;
      }
      return m.at;
    case RoadMark::Kind::Meets: {
      const RoadPath* other = roads.Find(m.road);
      if (!other) {
        faults.push_back({"route", where, "no road " + m.road + " to meet"});
        return std::nullopt;
      }
      RoadPath::Near best;
      // A mark with an end tries just one tip of the other road: 1 takes its first point, another
      // nonzero value its last.
      if (m.end != 0) {
        best = road.Nearest(m.end == 1 ? other->points.front() : other->points.back(), 100.0f);
      } else {
        // Without an end, each point of the other road is tried and the closest approach wins, so
        // roads that cross twice still yield one spot.
        for (glm::vec2 p : other->points) {
          RoadPath::Near n = road.Nearest(p, 40.0f);
          if (n.distance < best.distance) best = n;
        }
      }
      // The centre lines may lie apart by both half widths and 10 m more: half widths of 4 and 3
      // allow 17 m.
      if (best.distance > road.halfWidth + other->halfWidth + 10.0f) {
        faults.push_back({"route", where, "road " + m.road + " does not meet road " + road.source->id + " there"});
        return std::nullopt;
      }
      return best.s;
    }
  }
  return std::nullopt;
}

RoutePath::Sample SampleAt(const RoadPath& road, float s, bool backward) {
  RoadPath::Frame f = road.At(s);
  // Driving against the road's own direction flips the heading only; position and width stay as
  // they are.
  const glm::vec2 t = backward ? -f.tangent : f.tangent;
  return {f.position, t, road.halfWidth, road.source->surface == RoadSource::Surface::Dirt};
}

// Even steps along a polyline of samples, widths and surfaces taken from the nearer sample.
std::vector<RoutePath::Sample> Resample(const std::vector<RoutePath::Sample>& in, bool closed) {
  std::vector<RoutePath::Sample> out;
  if (in.empty()) return out;
  // On a closed line the first sample is repeated at the end, so the stretch back to the start is
  // walked like the others.
  std::vector<RoutePath::Sample> src = in;
  if (closed) src.push_back(in.front());
  out.push_back(src[0]);
  // Metres walked since the last sample put out, kept across segments. With two segments of 1.5 m,
  // the first leaves 1.5 in carry and the second gets a sample 0.5 m in.
  float carry = 0;
  for (size_t i = 1; i < src.size(); ++i) {
    glm::vec3 a = src[i - 1].p;
    const glm::vec3 b = src[i].p;
    // Lengths are taken in the plane, so a slope does not bring the samples closer together on the
    // map.
    float len = glm::length(glm::vec2(b.x - a.x, b.z - a.z));
    while (carry + len >= RoutePath::kStep && len > 0) {
      const float f = (RoutePath::kStep - carry) / len;
      a = a + (b - a) * f;
      len = glm::length(glm::vec2(b.x - a.x, b.z - a.z));
      carry = 0;
      RoutePath::Sample s = f < 0.5f ? src[i - 1] : src[i];
      s.p = a;
      out.push_back(s);
    }
    carry += len;
  }
  if (closed) {
    // The walk ends where it began, so a last sample less than 1 m from the first is dropped
    // rather than doubling the start.
    if (out.size() > 2 && glm::distance(out.back().p, out.front().p) < RoutePath::kStep * 0.5f) out.pop_back();
  } else if (glm::distance(out.back().p, src.back().p) > 0.01f) {
    out.push_back(src.back());
  }
  const size_t n = out.size();
  // Headings come from the neighbours on both sides, or from one side at the tips of an open line.
  // This also replaces the provisional headings that Join gives its curve.
  for (size_t i = 0; i < n; ++i) {
    const size_t a = closed ? (i + n - 1) % n : (i == 0 ? 0 : i - 1);
    const size_t b = closed ? (i + 1) % n : std::min(i + 1, n - 1);
    const glm::vec2 d(out[b].p.x - out[a].p.x, out[b].p.z - out[a].p.z);
    // Neighbours at the same spot give no direction, and normalizing a zero vector would yield
    // NaN, so the old heading stays.
    if (glm::length(d) > 1e-6f) out[i].t = glm::normalize(d);
  }
  return out;
}

// The curve from the end of one piece into the next, through the junction between them; how
// many samples it cut from each side (0 when the pieces do not meet).
size_t Join(std::vector<RoutePath::Sample>& path, Piece& next, std::vector<MapViolation>& faults, const std::string& where) {
  // Copies, not references: both ends are cut off below, yet the curve still needs where they
  // were.
  const RoutePath::Sample end = path.back(), start = next.samples.front();
  if (glm::distance(glm::vec2(end.p.x, end.p.z), glm::vec2(start.p.x, start.p.z)) > kJoinGap) {
    faults.push_back({"route", where, "does not start where the piece before it ends"});
    return 0;
  }
  // Rounding can carry the dot product of two unit vectors just past 1, where acos returns NaN.
  const float turn = std::acos(std::clamp(glm::dot(end.t, start.t), -1.0f, 1.0f));
  // A turn above 45 degrees cuts 14 m, or 7 samples, from each side; a gentler one cuts 35 m,
  // which truncates to 17 samples.
  const float half = turn > glm::radians(45.0f) ? kTurnFillet : kForkFillet;
  const size_t cut = static_cast<size_t>(half / RoutePath::kStep);
  // At least two samples must be left on each side after the cut, so a cut of 7 needs 9.
  if (path.size() <= cut + 1 || next.samples.size() <= cut + 1) {
    faults.push_back({"route", where, "is too short for the turn into it"});
    return 0;
  }
  path.resize(path.size() - cut);
  next.samples.erase(next.samples.begin(), next.samples.begin() + static_cast<long>(cut));
  const RoutePath::Sample a = path.back(), b = next.samples.front();
  // The point midway between the two old ends steers a quadratic Bezier curve, which heads for it
  // but passes inside the corner.
  const glm::vec3 c = (end.p + start.p) * 0.5f;
  const float wide = std::max(a.halfWidth, b.halfWidth);
  const int steps = std::max(2, static_cast<int>(std::ceil(2.0f * half / RoutePath::kStep)));
  // Both tips are left out, since a is already the last of the path and b is the first of the next
  // piece.
  for (int k = 1; k < steps; ++k) {
    const float u = static_cast<float>(k) / static_cast<float>(steps);
    const glm::vec3 p = (1 - u) * (1 - u) * a.p + 2 * (1 - u) * u * c + u * u * b.p;
    path.push_back({p, a.t, wide, a.dirt || b.dirt});
  }
  return cut;
}

}  // namespace

std::optional<RoutePath> RoutePath::Build(const RouteSource& source, const RoadNetwork& roads,
                                          std::vector<MapViolation>& faults) {
  const size_t before = faults.size();
  std::vector<Piece> pieces;
  for (size_t i = 0; i < source.pieces.size(); ++i) {
    const RoutePiece& rp = source.pieces[i];
    const std::string where = Where(source, i);
    const RoadPath* road = roads.Find(rp.road);
    if (!road) {
      faults.push_back({"route", where, "no road " + rp.road});
      // Going on to the next piece lets one run report the faults of them all.
      continue;
    }
    auto from = Resolve(rp.from, *road, roads, where, faults);
    auto to = Resolve(rp.to, *road, roads, where, faults);
    if (!from || !to) continue;
    Piece piece;
    if (road->closed()) {
      const float l = road->length();
      float run = rp.reverse ? *from - *to : *to - *from;
      // The double fmod brings a negative run into one lap: on a 1000 m loop, from 900 to 100
      // gives -800 and so 200 m onward.
      run = std::fmod(std::fmod(run, l) + l, l);
      if (run < kStep) run = l;  // from and to at one place: once round
      for (float d = 0; d <= run + 1e-3f; d += kStep)
        piece.samples.push_back(SampleAt(*road, rp.reverse ? *from - d : *from + d, rp.reverse));
    } else {
      // On an open road the order of the marks alone sets the direction; reverse is not read here.
      const bool backward = *to < *from;
      const float run = std::abs(*to - *from);
      for (float d = 0; d <= run + 1e-3f; d += kStep)
        piece.samples.push_back(SampleAt(*road, backward ? *from - d : *from + d, backward));
    }
    if (piece.samples.size() < 2) {
      faults.push_back({"route", where, "is shorter than one step"});
      continue;
    }
    pieces.push_back(std::move(piece));
  }
  if (faults.size() != before || pieces.empty()) return std::nullopt;

  RoutePath route;
  route.closed = source.closed;
  const bool wholeLoop = pieces.size() == 1 && source.closed && roads.Find(source.pieces[0].road)->closed();
  std::vector<Sample> path = pieces[0].samples;
  for (size_t i = 1; i < pieces.size(); ++i) {
    // Join has to run before the insert, because it trims the front of the piece as well as the
    // tail of the path.
    Join(path, pieces[i], faults, Where(source, i));
    path.insert(path.end(), pieces[i].samples.begin(), pieces[i].samples.end());
  }
  if (source.closed && !wholeLoop) {
    // The last piece runs back into the first one: the closing curve replaces both ends.
    Piece head{path};
    // head is a copy, so trimming its front leaves the path's own front in place. The same number
    // of samples is then erased there, and the route starts where the closing curve ends.
    const size_t cut = Join(path, head, faults, Where(source, 0));
    path.erase(path.begin(), path.begin() + static_cast<long>(std::min(cut, path.size())));
  }
  if (wholeLoop) path.pop_back();  // the last sample is the first one again
  if (faults.size() != before) return std::nullopt;
  route.samples = Resample(path, route.closed);
  if (route.samples.size() < 2) {
    faults.push_back({"route", "route " + source.id, "is shorter than one step"});
    return std::nullopt;
  }
  return route;
}

float RoutePath::length() const {
  // A closed route has one more interval, from the last sample to the first: 100 samples make 200
  // m closed and 198 m open.
  const float n = static_cast<float>(samples.size());
  return closed ? n * kStep : (n - 1) * kStep;
}

RoutePath::Frame RoutePath::At(float s) const {
  const int c = static_cast<int>(samples.size());
  float f = s / kStep;
  if (closed) f = std::fmod(std::fmod(f, static_cast<float>(c)) + c, static_cast<float>(c));
  else f = std::clamp(f, 0.0f, static_cast<float>(c - 1));
  const int i = std::min(static_cast<int>(f), c - 1);
  const int j = closed ? (i + 1) % c : std::min(i + 1, c - 1);
  const float u = f - static_cast<float>(i);
  const Sample& a = samples[static_cast<size_t>(i)];
  const Sample& b = samples[static_cast<size_t>(j)];
  const glm::vec3 p = glm::mix(a.p, b.p, u);
  // The tiny offset keeps normalize from a zero vector when two opposite headings cancel out
  // halfway.
  const glm::vec2 t = glm::normalize(glm::mix(a.t, b.t, u) + glm::vec2(1e-6f, 0));
  return {p, t, {t.y, -t.x}, Yaw(t), glm::mix(a.halfWidth, b.halfWidth, u), u < 0.5f ? a.dirt : b.dirt};
}

float RoutePath::Radius(float s) const {
  constexpr float kSpan = 20.0f;
  // Near the tips of an open route the window moves inward, for At would clamp there and the turn
  // would cover less than 40 m. The max keeps the upper bound from falling below the lower one, as
  // clamp demands.
  if (!closed && (s - kSpan < 0 || s + kSpan > length())) s = std::clamp(s, kSpan, std::max(kSpan, length() - kSpan));
  const glm::vec2 a = At(s - kSpan).tangent, b = At(s + kSpan).tangent;
  const float turn = std::acos(std::clamp(glm::dot(a, b), -1.0f, 1.0f));
  // Arc length over angle: a turn of 0.5 rad within the 40 m gives a radius of 80 m.
  return turn < 1e-4f ? 1e6f : 2.0f * kSpan / turn;
}

float RoutePath::NarrowestHalfWidth() const {
  float w = 1e30f;
  for (const Sample& s : samples) w = std::min(w, s.halfWidth);
  return w;
}

}  // namespace velmora::mapgen
