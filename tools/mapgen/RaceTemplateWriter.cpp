/*
 * Builds the scene tree of one race as JSON. The constructor turns the race entry and route into
 * lanes, start slots and a finish distance, and the later steps place the grid, lines, waypoints
 * and triggers from those, so they agree on where cars start and end. Places are distances along
 * the route plus an offset to the side, which At turns into world points. Write also fills the
 * profile it is given, with clocks that Gates derives from the driving time estimated by Seconds.
 * WriteIntro reuses the grid, waypoint and progress steps but gives each car its own line.
 */
#include "tools/mapgen/RaceTemplateWriter.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/Fields.h"
#include "engine/reflect/SharedCodec.h"
#include "game/racing/template/RaceLineRoom.h"

namespace velmora::mapgen {

namespace {

using W = SceneWriter;
using Type = RacingTypesProfile::RacingTypes;

// Top speeds (m/s) of the classes D to A, and what a car holds in a bend and on the pedals.
constexpr float kTopSpeed[] = {46.0f, 56.0f, 67.0f, 78.0f};
constexpr float kGrip = 8.0f, kDirtGrip = 5.0f, kDirtTop = 0.7f;
constexpr float kAccel = 4.0f, kBrake = 8.0f;
constexpr float kLapStartPast = RaceTemplateWriter::kLapStartPast;
// A checkpoint's time and a time limit leave room for a few mistakes.
constexpr float kCheckpointSlack = 1.3f, kTimeAttackSlack = 1.2f, kDriftSlack = 1.6f;

// The race-type component of each type, in the types' order.
constexpr const char* kTypeComponents[RacingTypesProfile::kTypeCount] = {
    "Sprint_Racing", "Drag_Racing", "Drift_Racing", "Circuits_Racing", "Knockout_Racing", "TimeAttack_Racing",
    "SpeedTraps_Racing", "Checkpoints_Racing"};

float Top(int classLevel) { return kTopSpeed[std::clamp(classLevel, 1, 4) - 1]; }

// Seconds as a clock's minutes, seconds and hundredths, rounded up to the whole second.
template <class R>
void SetClock(R& r, float seconds) {
  const int whole = static_cast<int>(std::ceil(seconds));
  r.Minutes = static_cast<float>(whole / 60);
  r.Seconds = static_cast<float>(whole % 60);
  r.Milliseconds = 0;
}

}  // namespace

// Estimates the driving time in three passes over samples one kStep apart: the speed the road
// allows at a sample, then what can be reached by accelerating, then what braking for later bends
// leaves of it.
float RaceTemplateWriter::Seconds(const RoutePath& route, float from, float to, int classLevel) {
  const float run = route.closed ? std::fmod(std::fmod(to - from, route.length()) + route.length(), route.length())
                                 : std::max(0.0f, to - from);
  const int n = std::max(2, static_cast<int>(run / RoutePath::kStep) + 1);
  std::vector<float> limit(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    const float s = from + static_cast<float>(i) * RoutePath::kStep;
    const RoutePath::Frame f = route.At(s);
    const float top = Top(classLevel) * (f.dirt ? kDirtTop : 1.0f);
    // Speed in a bend is the square root of radius times grip: 50 m gives 20 m/s on a normal road
    // and about 15.8 on dirt. On wide curves the top speed decides.
    limit[static_cast<size_t>(i)] = std::min(top, std::sqrt(route.Radius(s) * (f.dirt ? kDirtGrip : kGrip)));
  }
  // From a standing start, braking in time for each bend.
  std::vector<float> v(limit);
  v[0] = 0;
  // Speed squared grows by twice the acceleration times the distance, so 8 m from a standstill
  // allow 8 m/s. Runs forward, since each sample builds on the one before.
  for (int i = 1; i < n; ++i)
    v[static_cast<size_t>(i)] = std::min(v[static_cast<size_t>(i)],
                                         std::sqrt(v[static_cast<size_t>(i - 1)] * v[static_cast<size_t>(i - 1)] +
                                                   2 * kAccel * RoutePath::kStep));
  // Runs backward, so that a slow bend lowers the samples leading up to it one by one: 30 m before
  // a 20 m/s bend a car may do about 29.7.
  for (int i = n - 2; i >= 0; --i)
    v[static_cast<size_t>(i)] = std::min(v[static_cast<size_t>(i)],
                                         std::sqrt(v[static_cast<size_t>(i + 1)] * v[static_cast<size_t>(i + 1)] +
                                                   2 * kBrake * RoutePath::kStep));
  float t = 0;
  // Step length over the mean of the two speeds. The floor of 0.5 on their sum avoids a division
  // by zero where both are 0.
  for (int i = 1; i < n; ++i)
    t += RoutePath::kStep * 2.0f / std::max(v[static_cast<size_t>(i - 1)] + v[static_cast<size_t>(i)], 0.5f);
  return t;
}

// The order of slots_ is a rule the other methods rely on: AI cars first and the player last. The
// player's slot is always there, so front and back exist even without opponents.
RaceTemplateWriter::RaceTemplateWriter(const Race& race) : race_(race) {
  const RaceEntry& e = *race.entry;
  laps_ = RacingTypesProfile::IsLapRace(e.type);
  drag_ = e.type == Type::Drag;
  ai_ = e.ai;
  length_ = race.route->length();
  const float hw = race.route->NarrowestHalfWidth();
  const int cars = ai_ + 1;
  if (drag_) {
    // Four lanes of four metres side by side: the player's first, the AI's beside it.
    lanes_ = {-2.0f, 2.0f, -6.0f, 6.0f};
    for (int i = 0; i < ai_; ++i) slots_.push_back({10.0f, lanes_[static_cast<size_t>(i + 1)]});
    slots_.push_back({10.0f, lanes_[0]});
  } else {
    lanes_ = {-hw * 0.5f, hw * 0.5f};
    const int last = cars - 1;
    const float back = (laps_ ? kLapStartPast : 0.0f) + 5.0f;
    // The pole's distance, found by counting forward from the last car. Four cars give back plus
    // one row gap and one stagger, and the loop then walks down to exactly back for the player.
    const float base = back + static_cast<float>(last / 2) * kRowGap + static_cast<float>(last % 2) * kStagger;
    for (int j = 0; j < cars; ++j) {
      const int side = j % 2;
      slots_.push_back({base - static_cast<float>(j / 2) * kRowGap - static_cast<float>(side) * kStagger,
                        lanes_[static_cast<size_t>(side)]});
    }
  }
  playerS_ = slots_.back().s;
  poleS_ = slots_.front().s;
  // Lap races finish where the route begins, others 5 m before its end, which leaves room for the
  // finish trigger on the road.
  finishS_ = laps_ ? 0.0f : length_ - 5.0f;
}

glm::vec3 RaceTemplateWriter::At(float s, float lateral) const {
  const RoutePath::Frame f = race_.route->At(s);
  return f.position + glm::vec3(f.right.x, 0, f.right.y) * lateral;
}

// A closed line makes one full turn from its starting distance; an open one ends at the finish.
// The right and left arrays get one entry per point, so they must be filled in step with the
// points.
RaceTemplateWriter::Json RaceTemplateWriter::Line(const std::string& name, float lateral, float from, bool closed,
                                                  bool room) const {
  Json points = Json::array(), right = Json::array(), left = Json::array();
  const float to = closed ? from + length_ : finishS_;
  const int n = std::max(1, static_cast<int>(std::round((to - from) / kLineEvery)));
  for (int k = 0; k <= n; ++k) {
    if (closed && k == n) break;  // the loop closes on its first point
    const float s = from + (to - from) * static_cast<float>(k) / static_cast<float>(n);
    points.push_back(W::Vec(At(s, lateral)));
    const float half = race_.route->At(s).halfWidth;
    // With a half width of 6 and a lateral of 3 the room is 3 to the right and 9 to the left,
    // before the cap; a line outside the road gets 0 on that side.
    right.push_back(W::Round(std::clamp(half - lateral, 0.0f, RaceLineRoom::kMostRoom)));
    left.push_back(W::Round(std::clamp(half + lateral, 0.0f, RaceLineRoom::kMostRoom)));
  }
  Json o = W::Object(name);
  W::Add(o, W::Component("Spline", {{"points", points}, {"closed", closed}}));
  if (room) W::Add(o, W::Component("RaceLineRoom", {{"right", right}, {"left", left}}));
  return o;
}

// Places a trigger over the road, turned to its direction. It reaches 2 m past both edges, so a
// half width of 6 makes it 16 m wide, and cars on the verge still meet it.
RaceTemplateWriter::Json RaceTemplateWriter::Across(const std::string& name, float s, const char* marker,
                                                    Json fields) const {
  const RoutePath::Frame f = race_.route->At(s);
  Json o = W::Object(name, f.position, f.yaw, "Triggers");
  W::Add(o, W::Component(marker, std::move(fields)));
  W::Add(o, W::TriggerBox({0, 3, 0}, {f.halfWidth * 2.0f + 4.0f, 6, 4}));
  return o;
}

void RaceTemplateWriter::Grid(Json& root) {
  Json grid = W::Object("Grid");
  for (size_t i = 0; i < slots_.size(); ++i) {
    const Slot& slot = slots_[i];
    const bool player = i + 1 == slots_.size();
    Json o = W::Object(player ? "PlayerPosition" : "AiPosition_" + std::to_string(i), At(slot.s, slot.lateral),
                       race_.route->At(slot.s).yaw);
    if (player) W::Add(o, W::Component("PlayerPosition_Ref"));
    else W::Add(o, W::Component("AiPositions_Ref", {{"indx", static_cast<int>(i)}}));
    W::Child(grid, std::move(o));
  }
  W::Child(root, std::move(grid));
}

void RaceTemplateWriter::Lines(Json& root) {
  Json lines = W::Object("RaceLines");
  for (size_t k = 0; k < lanes_.size(); ++k)
    W::Child(lines, Line("Line_" + std::to_string(k), lanes_[k], 0.0f, laps_, true));
  W::Child(root, std::move(lines));
  Json followers = W::Object("Followers");
  auto follower = [&](const std::string& name, const char* marker, size_t lane, float s) {
    // The follower starts ahead of its car. On a loop the distance wraps past the end; on an open
    // route it stops at the finish.
    const float at = laps_ ? std::fmod(s + kFollowerLead, length_) : std::min(s + kFollowerLead, finishS_);
    Json o = W::Object(name, At(at, lanes_[lane]));
    W::Add(o, W::Component(marker));
    W::Add(o, W::Component("SplineController", {{"spline", Path("RaceLines/Line_" + std::to_string(lane))},
                                                {"position", W::Round(at)}}));
    W::Child(followers, std::move(o));
  };
  for (int i = 0; i < ai_; ++i) {
    // A drag car keeps its own lane; on the road each follows the line through its slot, so that
    // no car crosses the grid at the start.
    const size_t lane = drag_ ? static_cast<size_t>(i + 1) : static_cast<size_t>(i) % 2;
    follower("Follower_" + std::to_string(i), "SplineController_Ref", lane, slots_[static_cast<size_t>(i)].s);
  }
  if (drag_) follower("PlayerFollower", "PlayerSplineController_Ref", 0, playerS_);
  W::Child(root, std::move(followers));
}

void RaceTemplateWriter::Corners(Json& root) {
  const RoutePath& route = *race_.route;
  // Bends in the AI's order from the grid: the tightest point of each, 80 m apart at least.
  const float from = poleS_, span = laps_ ? length_ : finishS_ - poleS_;
  struct Bend {
    float s, r;
  };
  std::vector<Bend> bends;
  for (float d = 0; d < span; d += RoutePath::kStep) {
    const float s = from + d;
    const float r = route.Radius(s);
    // A candidate is no wider than the road 6 m before and after it. Equality counts, so a bend of
    // even radius yields many, which the 80 m rule thins out.
    if (r < kCornerRadius && r <= route.Radius(s - 6) && r <= route.Radius(s + 6)) bends.push_back({s, r});
  }
  // Tightest first, so the tighter of two close bends wins: with radius 40 at 100 m and radius 25
  // at 150 m, only the second is kept.
  std::sort(bends.begin(), bends.end(), [](const Bend& a, const Bend& b) { return a.r < b.r; });
  std::vector<Bend> picked;
  for (const Bend& b : bends) {
    const bool near = std::any_of(picked.begin(), picked.end(), [&](const Bend& p) {
      const float d = std::abs(p.s - b.s);
      // On a loop the gap may be shorter the other way: bends 970 m apart on a 1000 m lap are
      // really 30 m apart.
      return std::min(d, laps_ ? length_ - d : d) < 80.0f;
    });
    if (!near) picked.push_back(b);
  }
  // The AI's braking works on three corners or more, or none.
  if (picked.size() < 3) return;
  std::sort(picked.begin(), picked.end(), [](const Bend& a, const Bend& b) { return a.s < b.s; });
  Json corners = W::Object("Corners");
  for (size_t k = 0; k < picked.size(); ++k) {
    const Bend& b = picked[k];
    const RoutePath::Frame f = route.At(b.s);
    const std::string name = "Corner_" + std::to_string(k);
    // In km/h, by the same grip rule as in Seconds: radius 50 on a normal road gives 20 m/s, so
    // 72.
    const float speed = std::clamp(std::sqrt(b.r * (f.dirt ? kDirtGrip : kGrip)) * 3.6f, 30.0f, 250.0f);
    Json o = W::Object(name, f.position, f.yaw);
    // Sharpness falls with the radius, 0.2 at 50 m and 1 from 10 m down. The paths name the
    // children added below, so a renamed child needs its path changed too.
    W::Add(o, W::Component("BrakeZonesManager", {{"MinSpeed", std::round(speed)},
                                                 {"Sharpness", W::Round(std::clamp(10.0f / b.r, 0.0f, 1.0f))},
                                                 {"Radius", std::round(b.r)},
                                                 {"isTightCorner", b.r < kTightRadius},
                                                 {"CriticalPoint", Path("Corners/" + name + "/CriticalPoint")},
                                                 {"BeforeCriticalPoint", {Path("Corners/" + name + "/Before")}},
                                                 {"AfterCriticalPoint", {Path("Corners/" + name + "/After")}}}));
    // The zone that counts the corner spans the road at the apex, as a direct child of it.
    Json critical = W::Object("CriticalPoint", {}, 0, "Triggers");
    W::Add(critical, W::Component("CriticalBrakeZone"));
    W::Add(critical, W::Component("BrakeZone", {{"MinSpeed", std::round(speed)}}));
    W::Add(critical, W::TriggerBox({0, 3, 0}, {f.halfWidth * 2.0f + 4.0f, 6, 4}));
    W::Child(o, std::move(critical));
    Json before = W::Object("Before", {0, 0, -25});
    W::Add(before, W::Component("BrakeZoneBefore_Ref"));
    W::Child(o, std::move(before));
    Json after = W::Object("After", {0, 0, 25});
    W::Add(after, W::Component("BrakeZoneAfter_Ref"));
    W::Child(o, std::move(after));
    W::Child(corners, std::move(o));
  }
  W::Child(root, std::move(corners));
}

void RaceTemplateWriter::Waypoints(Json& root) {
  const float first = poleS_ + kFirstWaypointAfter;
  const float last = laps_ ? length_ - 20.0f : finishS_ - 20.0f;
  // Rounding up keeps the gaps at or below kWaypointEvery: 2.3 spacings make 3 gaps and so 4
  // waypoints, the last marked as final. There is at least one gap, as the loop divides by the
  // count.
  const int gaps = std::max(1, static_cast<int>(std::ceil((last - first) / kWaypointEvery)));
  Json waypoints = W::Object("Waypoints");
  for (int k = 0; k <= gaps; ++k) {
    const float s = first + (last - first) * static_cast<float>(k) / static_cast<float>(gaps);
    W::Child(waypoints, Across("Waypoint_" + std::to_string(k), s, "Waypoints_Ref", {{"isFinalPoint", k == gaps}}));
  }
  W::Child(root, std::move(waypoints));
}

void RaceTemplateWriter::Gates(Json& root, RacingTypesProfile& d) {
  const RaceEntry& e = *race_.entry;
  const RoutePath& route = *race_.route;
  const int cls = d.CarDifficultyLvl;
  // Write adds the race-type component third; adding another one before it would make this index
  // reach the wrong component.
  Json& type = root["components"][2];
  if (e.type == Type::Checkpoints) {
    Json gates = W::Object("Checkpoints");
    Json times = Json::array();
    float at = playerS_;
    // There is one leg more than gates, and the last has a time but no trigger from this loop.
    // From 10 to 410 with 3 gates, the gates stand at 110, 210 and 310, and the fourth time runs
    // to the finish.
    for (int k = 1; k <= e.gates + 1; ++k) {
      const float next = playerS_ + (finishS_ - playerS_) * static_cast<float>(k) / static_cast<float>(e.gates + 1);
      RacingTypes_TimeAttackProfile t;
      // Each time covers its own leg and not the race so far: a leg of 21 s gives 27.3, rounded up
      // to 28.
      SetClock(t, Seconds(route, at, next, cls) * kCheckpointSlack);
      times.push_back({{"Minutes", t.Minutes}, {"Seconds", t.Seconds}, {"Milliseconds", t.Milliseconds}});
      if (k <= e.gates) W::Child(gates, Across("Checkpoint_" + std::to_string(k - 1), next, "Checkpoint_Ref"));
      at = next;
    }
    W::Child(root, std::move(gates));
    type["Checkpoints"] = times;
    type["CheckpointsCount"] = e.gates;
  }
  if (e.type == Type::SpeedTrap) {
    // Where the cars run fastest, far enough apart to count apart.
    std::vector<std::pair<float, float>> fast;  // speed, distance
    const float run = finishS_ - playerS_;
    for (float d = 60.0f; d < run - 30.0f; d += 10.0f) {
      const float s = playerS_ + d;
      // The radius stands in for speed, capped so that straights count alike and halved on dirt.
      // The small share of the distance settles ties in favour of later places, 10 points at 1000
      // m.
      fast.push_back({std::min(route.Radius(s), 5000.0f) * (route.At(s).dirt ? 0.5f : 1.0f) + d * 0.01f, s});
    }
    std::sort(fast.begin(), fast.end(), [](auto& a, auto& b) { return a.first > b.first; });
    std::vector<float> traps;
    for (auto& [speed, s] : fast) {
      if (static_cast<int>(traps.size()) == e.traps) break;
      // On a run of 1200 m with 3 traps they must be at least 300 m apart. Where too few places
      // fit, the list ends up shorter than e.traps.
      if (std::none_of(traps.begin(), traps.end(), [&](float t) { return std::abs(t - s) < run / (e.traps + 1.0f); }))
        traps.push_back(s);
    }
    std::sort(traps.begin(), traps.end());
    Json gates = W::Object("SpeedTraps");
    for (size_t k = 0; k < traps.size(); ++k)
      W::Child(gates, Across("SpeedTrap_" + std::to_string(k), traps[k], "SpeedTrap_Ref"));
    W::Child(root, std::move(gates));
    Json lists = Json::array();
    for (int c = 0; c <= ai_; ++c) lists.push_back({{"Speeds", Json::array()}});
    type["speedTraps"] = lists;
  }
  const float race = laps_ ? Seconds(route, 0, length_, cls) * static_cast<float>(e.laps)
                           : Seconds(route, playerS_, finishS_, cls);
  if (e.type == Type::TimeAttack) {
    d.isTimeAttackProfile = true;
    SetClock(d.TimeAttackProfile, race * kTimeAttackSlack);
  }
  if (e.type == Type::Drift) {
    d.isDriftProfile = true;
    d.DriftProfile.DriftPoints = e.driftPoints;
    SetClock(d.DriftProfile, race * kDriftSlack);
  }
  if (laps_) {
    d.isCircuits_KnockoutProfile = true;
    d.Circuits_KnockoutProfile.TotalLaps = e.laps;
  }
}

void RaceTemplateWriter::Progress(Json& root) {
  // The line begins at the player's slot, so the runner's position 0 below is the player's start
  // and not the route's.
  Json spline = Line("ProgressSpline", 0.0f, playerS_, laps_, false);
  W::Add(spline, W::Component("SplineInfo"));
  W::Child(root, std::move(spline));
  Json runner = W::Object("ProgressRunner", At(playerS_, 0.0f));
  W::Add(runner, W::Component("SplineController", {{"spline", Path("ProgressSpline")}, {"position", 0}}));
  W::Add(runner, W::Component("ProgressSplineController"));
  W::Add(runner, W::Component("RigidBody", {{"isKinematic", true}, {"useGravity", false}}));
  W::Add(runner, W::Component("SphereCollider", {{"isTrigger", true}, {"radius", 2}}));
  W::Child(root, std::move(runner));
}

// Distance, clocks and laps are written into d, so a caller that stores the profile has to do so
// after this call.
RaceTemplateWriter::Json RaceTemplateWriter::Write(RacingTypesProfile& d) {
  const RaceEntry& e = *race_.entry;
  d.Distance = static_cast<float>(W::Round((laps_ ? length_ * static_cast<float>(e.laps) : finishS_ - playerS_) / 1000.0f));
  Json root = W::Object(race_.name);
  W::Add(root, W::Component("RacingSetupManager"));
  W::Add(root, W::Component("RacingPositionManager"));
  W::Add(root, W::Component(kTypeComponents[static_cast<size_t>(e.type)]));
  Grid(root);
  Lines(root);
  Corners(root);
  Waypoints(root);
  W::Child(root, Across("FinishLine", finishS_, "FinishLine"));
  Gates(root, d);
  Progress(root);
  return {{"objects", Json::array({std::move(root)})}};
}

RaceTemplateWriter::Json RaceTemplateWriter::WriteIntro(const IntroSource& intro) {
  Json root = W::Object(race_.name);
  Grid(root);
  // Each car keeps to a line of its own through its slot: the intro cars steer along theirs.
  Json lines = W::Object("RaceLines");
  Json followers = W::Object("Followers");
  Json cars = W::Object("IntroCars");
  Json introCars = Json::array();
  std::string player;
  for (size_t i = 0; i < slots_.size(); ++i) {
    const Slot& slot = slots_[i];
    const bool isPlayer = i + 1 == slots_.size();
    const std::string line = "Line_" + std::to_string(i);
    W::Child(lines, Line(line, slot.lateral, 0.0f, false, true));
    // An autopilot distance of 0 falls back to the usual lead, so the player's follower never
    // starts closer to its car than that.
    const float from = isPlayer ? std::max(intro.autopilotFrom, slot.s + kFollowerLead) : slot.s + kFollowerLead;
    Json follower = W::Object(isPlayer ? "PlayerFollower" : "Follower_" + std::to_string(i), At(from, slot.lateral));
    W::Add(follower, W::Component(isPlayer ? "PlayerSplineController_Ref" : "SplineController_Ref"));
    W::Add(follower, W::Component("SplineController", {{"spline", Path("RaceLines/" + line)}, {"position", W::Round(from)}}));
    W::Child(followers, std::move(follower));
    // A car keeps its template's name: its own references start with it.
    const std::string& path = isPlayer ? intro.playerCar : intro.aiCars[i];
    // The text after the last slash; without a slash rfind gives npos, which plus 1 wraps to 0 and
    // keeps the whole path.
    const std::string name = path.substr(path.rfind('/') + 1);
    Json car = {{"template", path},
                {"position", W::Vec(At(slot.s, slot.lateral) + glm::vec3(0, 0.25f, 0))},
                {"rotation", W::Vec(glm::vec3(0, race_.route->At(slot.s).yaw, 0))}};
    // The player's car meets the route's triggers as the player's from the start.
    if (isPlayer) {
      car["tag"] = "Player";
      car["set"] = {{"Car_Profile", {{"isPlayer", true}}}};
    }
    W::Child(cars, std::move(car));
    if (isPlayer) player = Path("IntroCars/" + name);
    else introCars.push_back(Path("IntroCars/" + name));
  }
  W::Child(root, std::move(lines));
  W::Child(root, std::move(followers));
  W::Child(root, std::move(cars));
  Waypoints(root);
  Progress(root);
  W::Child(root, Across("SlowMotionObjective", intro.slowMotionAt, "ObjectivesTrigger", {{"EnableSlowMotion", true}}));
  W::Child(root, Across("IntroEnd", intro.dialogueAt, "StoryDialogueTrigger",
                        {{"StoryDialogues_StartIndx", intro.firstPage},
                         {"StoryDialogues_EndIndx", intro.lastPage},
                         {"checkCarUiComponents", true}}));
  W::Add(root, W::Component("GameIntro", {{"PlayerCar", player},
                                          {"IntroCars", introCars},
                                          {"IntroEnd", Path("IntroEnd")},
                                          {"timerToControlPlayerCar", intro.guideAfter}}));
  return {{"objects", Json::array({std::move(root)})}};
}

}  // namespace velmora::mapgen
