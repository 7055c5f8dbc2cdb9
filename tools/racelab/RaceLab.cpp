/*
 * Runs a race of the desert map without a player at the wheel and measures how its AI cars drive.
 * Run starts the map, builds the race from its template, puts a car on each slot through StartAi,
 * lets the start pass with handbrakes on, then releases them and samples each Runner ten times a
 * second. Each Runner carries two LineTrackers: one on the spline its own follower uses, for the
 * sideways error, and one on the race's progress spline, for the finish. Races lists the paths
 * that Run accepts, and WriteSummary prints the Result. Each run has its own engine and data
 * folder.
 */
#include "tools/racelab/RaceLab.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <ostream>

#include "engine/core/Documents.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/spline/Spline.h"
#include "engine/spline/SplineController.h"
#include "game/cars/markers/Markers.h"
#include "game/cars/physics/Car.h"
#include "game/cars/physics/CarController.h"
#include "game/cars/physics/CarWheel.h"
#include "game/cars/profiles/Car_Profile.h"
#include "game/racing/ai/Ai_AutoDrive.h"
#include "game/racing/ai/Ai_AutoDrive_I.h"
#include "game/racing/ai/Ai_New_Brakes.h"
#include "game/racing/ai/Ai_Profile.h"
#include "game/racing/ai/Ai_Steering_Handler.h"
#include "game/racing/icons/RaceIconProfile.h"
#include "game/racing/progress/SplineInfo.h"
#include "game/racing/series/ChallengeSeries_Racing.h"
#include "game/racing/template/AiPositions_Ref.h"
#include "game/racing/template/Markers.h"
#include "game/shell/session/MapSession.h"
#include "game/world/roads/MapRoad.h"
#include "game/world/start/DirectSceneStart.h"
#include "game/world/traffic/Gameplay_AiTraffic_Master.h"
#include "game/world/traffic/TrafficController.h"
#include "tools/racelab/LabDataFolder.h"
#include "tools/racelab/LineTracker.h"

namespace velmora {

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kSample = 0.1f;
constexpr float kGo = 4.0f;        // the staged start has run its course by then
constexpr float kLead = 20.0f;     // a follower of our own starts this far ahead of its car
constexpr float kGravity = 9.81f;
const char* const kAiFolder = "Cars/OtherCars/Original-Ai/";

// One car under test. A usable runner has exactly one of driver and older set; a null car is how
// StartAi reports failure. line follows the car's own spline, route the race's progress spline,
// and lateral keeps the signed samples until the percentile is taken.
struct Runner {
  std::string name;
  GameObject* car = nullptr;
  Car* sim = nullptr;
  Ai_AutoDrive_I* driver = nullptr;
  Ai_AutoDrive* older = nullptr;  // an older-generation car's driver, in place of driver
  Ai_New_Brakes* brakes = nullptr;
  Ai_Profile* root = nullptr;
  LineTracker line, route;
  bool finished = false, player = false;
  float time = 0, maxOffRoad = 0;
  std::vector<float> lateral;
};

// Needs a runner that StartAi accepted, as one of the two drivers is then set.
int Resets(const Runner& r) { return r.driver ? r.driver->Resets : r.older->Resets; }

// An AI car of the race on its slot, started as the grid starts it.
Runner StartAi(const std::string& name, const Template* t, const Transform* slot, SplineController* follower) {
  Runner r;
  r.name = name;
  // Dropped from 0.25 m above the slot, so the wheels don't start inside the ground.
  r.car = Instantiate(t, slot->position() + glm::vec3(0, 0.25f, 0), slot->rotation());
  if (!r.car) return r;
  r.sim = r.car->GetComponent<Car>();
  r.driver = r.car->GetComponentInChildren<Ai_AutoDrive_I>(true);
  // The older driver is looked for only when the newer one is missing, which keeps the two
  // exclusive.
  r.older = r.driver ? nullptr : r.car->GetComponentInChildren<Ai_AutoDrive>(true);
  r.brakes = r.car->GetComponentInChildren<Ai_New_Brakes>(true);
  r.root = r.car->GetComponentInChildren<Ai_Profile>(true);
  auto* hub = r.car->GetComponent<CarController>();
  // The newer generation also needs its Ai_Profile, which is enabled below and used at the finish;
  // the older one needs only its driver.
  if (!r.sim || !(r.driver ? r.root != nullptr : r.older != nullptr) || !hub) {
    r.car = nullptr;
    return r;
  }
  if (r.driver) {
    r.driver->splineController = follower;
    r.driver->Setup = true;
    r.root->SetEnabled(true);
  } else {
    r.older->splineController = follower;
    r.older->Setup = true;
  }
  hub->AiInput = true;
  // Full throttle against a held handbrake: the car waits on its slot until Run lets the handbrake
  // go.
  hub->_HandbrakeAxis = 1;
  hub->_ThrottleAxis = 1;
  if (auto* handler = r.car->GetComponentInChildren<Ai_Steering_Handler>(true)) handler->SetEnabled(true);
  return r;
}

// How far the car's wheels stand beyond the road: 0 while each touches asphalt (or is in the air),
// else the distance past the edge of the nearest road; a trail race's road is the dirt trail.
float OffRoad(const Car& car, const std::vector<MapRoad*>& roads) {
  // The result is the worst wheel's, not an average.
  float worst = 0;
  for (const auto& w : car.wheels) {
    if (!w->onGround) continue;
    const Collider* ground = w->hit.collider.get();
    // Ground marked as asphalt ends the check for this wheel, wherever the road lines lie.
    if (ground && ground->gameObject()->GetComponent<AsphaltRef>()) continue;
    float nearest = 1e30f;
    for (const MapRoad* road : roads) {
      const auto* line = road->gameObject()->GetComponent<Spline>();
      if (!line) continue;
      const glm::vec3 on = line->Point(line->NearestDistance(w->hit.point)), d = w->hit.point - on;
      // Distance on the ground plane from the road's centre line less half its width: 5.5 m out on
      // a road of half width 4 gives 1.5. On the road it is negative and ends up as 0.
      nearest = std::min(nearest, std::sqrt(d.x * d.x + d.z * d.z) - road->halfWidth);
    }
    // With no road line to measure against, nearest keeps its huge start value and counts as 0.
    worst = std::max(worst, nearest < 1e29f ? nearest : 0.0f);
  }
  return std::max(worst, 0.0f);
}

// The route driven at the car's grip limit: 1 g to the side and when braking, the engine's power
// (less a drag that holds the car at its top speed) when accelerating, from a standstill.
float GripLineTime(const Spline& line, float laps, const Car_Profile& profile) {
  // Works on speeds at points 2 m apart, in three passes: the corner limit at each point, then
  // forward for what the engine can reach, then backward for what the brakes allow. Each pass only
  // lowers speeds, so the order keeps all three limits.
  const float step = 2.0f, length = line.length() * laps;
  const int n = static_cast<int>(length / step) + 1;
  // A corner needs three points; a shorter line gives 0, which WriteSummary treats as no figure.
  if (n < 3) return 0;
  // The profile's km/h become m/s. The floors on speed and mass keep the divisions below away from
  // zero.
  const float top = std::max(profile.CarTopSpeed, 50.0f) / 3.6f;
  const float power = profile.enginePowerHp * 745.7f, mass = std::max(profile.massKg, 500.0f);
  std::vector<float> v(static_cast<size_t>(n), top);
  for (int i = 1; i + 1 < n; ++i) {
    const glm::vec3 a = line.Point(line.Wrap((i - 1) * step)), b = line.Point(line.Wrap(i * step)),
                    c = line.Point(line.Wrap((i + 1) * step));
    // The angle between two neighbouring steps; the clamp keeps rounding from pushing the cosine
    // outside what acos accepts.
    const float turn = std::acos(std::clamp(glm::dot(glm::normalize(b - a), glm::normalize(c - b)), -1.0f, 1.0f));
    // Radius is step over angle and the limit is the root of g times radius: 0.1 rad over 2 m is a
    // 20 m radius, so about 14 m/s. Nearly straight points keep the top speed, which also avoids
    // dividing by zero.
    if (turn > 1e-4f) v[static_cast<size_t>(i)] = std::min(top, std::sqrt(kGravity * step / turn));
  }
  v[0] = 0;
  for (int i = 1; i < n; ++i) {
    // At the standing start the speed is 0 and power over speed would be infinite, so at least 1
    // m/s is assumed.
    const float u = std::max(v[static_cast<size_t>(i - 1)], 1.0f);
    // The drag term grows with the square of the speed and equals the engine's share exactly at
    // top speed, where acceleration becomes 0.
    const float accel = std::min(kGravity, power / (mass * u)) - power / (mass * top) * (u / top) * (u / top);
    v[static_cast<size_t>(i)] = std::min(v[static_cast<size_t>(i)], std::sqrt(u * u + 2 * std::max(accel, 0.0f) * step));
  }
  // Each point may be only as fast as braking at 1 g to the next one allows: 10 m/s there permits
  // about 11.8 here. The last point has no such limit, so the line is crossed at speed.
  for (int i = n - 2; i >= 0; --i)
    v[static_cast<size_t>(i)] = std::min(v[static_cast<size_t>(i)],
                                         std::sqrt(v[static_cast<size_t>(i + 1)] * v[static_cast<size_t>(i + 1)] + 2 * kGravity * step));
  float t = 0;
  // Each step takes its length over the mean of its two end speeds, hence the factor 2.
  for (int i = 1; i < n; ++i) t += 2 * step / std::max(v[static_cast<size_t>(i)] + v[static_cast<size_t>(i - 1)], 0.5f);
  return t;
}

// Takes a copy, because it replaces values by their size and reorders them. Left and right errors
// count alike. Ten values give index 9, the largest.
float Percentile95(std::vector<float> values) {
  if (values.empty()) return 0;
  for (float& x : values) x = std::fabs(x);
  const size_t k = std::min(values.size() - 1, static_cast<size_t>(0.95 * static_cast<double>(values.size())));
  std::nth_element(values.begin(), values.begin() + static_cast<long>(k), values.end());
  return values[k];
}

// Builds each icon's template path just as Races does and compares it with the one asked for, so a
// path from that list finds its definition. Null when no icon matches.
const RacingTypesProfile* Definition(const Engine& engine, const std::string& race) {
  const ChallengeSeries_Racing* series = ChallengeSeries_Racing::instance.get();
  const std::string name = series ? series->ChallengeSeriesName : "";
  for (const RaceIconProfile* icon : engine.FindAll<RaceIconProfile>(true))
    if (icon->RacingTypesProfile && icon->RacingTypesProfile->TemplatePath(name, icon->RaceContainerPath) == race)
      return icon->RacingTypesProfile.get();
  return nullptr;
}

}  // namespace

int RaceLab::Result::finished() const {
  return static_cast<int>(std::count_if(cars.begin(), cars.end(), [](const CarResult& c) { return c.finished; }));
}
float RaceLab::Result::maxOffRoad() const {
  float m = 0;
  for (const CarResult& c : cars) m = std::max(m, c.maxOffRoad);
  return m;
}
int RaceLab::Result::resets() const {
  int n = 0;
  for (const CarResult& c : cars) n += c.resets;
  return n;
}

// Launches the map and steps it until a player car exists, for at most 15 simulated seconds, then
// lets it run half a second more. The caller owns the engine and seeds the random numbers
// beforehand; FreeDriveLab starts its map here too.
bool RaceLab::StartMap(Engine& engine, std::string& error) {
  if (!DirectSceneStart::Launch("DesertEnvironment")) {
    error = "the desert map would not load";
    return false;
  }
  for (float t = 0; t < 15 && !MapSession::PlayerCar(); t += kFrame) engine.Step(kFrame);
  if (!MapSession::PlayerCar()) {
    error = "the map did not hand over a player car";
    return false;
  }
  engine.RunFor(0.5);
  return true;
}

// Starts the whole map just to read its icons. An empty list comes with the reason in error.
std::vector<std::string> RaceLab::Races(std::string& error) {
  LabDataFolder data;
  Engine engine;
  std::vector<std::string> out;
  if (!StartMap(engine, error)) return out;
  const ChallengeSeries_Racing* series = ChallengeSeries_Racing::instance.get();
  const std::string name = series ? series->ChallengeSeriesName : "";
  for (const RaceIconProfile* icon : engine.FindAll<RaceIconProfile>(true)) {
    if (!icon->RacingTypesProfile) continue;
    const std::string path = icon->RacingTypesProfile->TemplatePath(name, icon->RaceContainerPath);
    // Several icons may lead to the same race; it is listed once, in the order the icons are
    // found.
    if (std::find(out.begin(), out.end(), path) == out.end()) out.push_back(path);
  }
  if (out.empty()) error = "the map has no race icons";
  return out;
}

// False means that the race could not be set up. A race that runs out of time still returns true,
// with the cars concerned marked unfinished.
bool RaceLab::Run(const std::string& race, const RaceLabOptions& options, std::ostream* csv, Result& out,
                  std::string& error) {
  out = Result();
  out.race = race;
  // Declared before the engine so that it outlives it: locals are destroyed in reverse order.
  LabDataFolder data;
  Engine engine;
  Random::InitState(options.seed);
  if (!StartMap(engine, error)) return false;
  const RacingTypesProfile* definition = Definition(engine, race);
  const Template* raceTemplate = Resources::Load(race);
  if (!definition || !raceTemplate) {
    error = race + " is no race of the map";
    return false;
  }
  // The road traffic is hidden before the race is built.
  if (auto* traffic = Gameplay_AiTraffic_Master::instance.get()) traffic->ShowTraffic(false);
  GameObject* root = Instantiate(raceTemplate, glm::vec3(0), glm::quat(1, 0, 0, 0));
  if (!root) {
    error = race + " could not be built";
    return false;
  }
  const Spline* progress = nullptr;
  for (const SplineInfo* info : root->GetComponentsInChildren<SplineInfo>(true))
    progress = info->gameObject()->GetComponent<Spline>();
  if (!progress) {
    error = race + " has no progress spline";
    return false;
  }
  // A lap race counts at least one lap, even when its profile says 0; other types run the route
  // once.
  const float laps = RacingTypesProfile::IsLapRace(definition->racingTypes)
                         ? static_cast<float>(std::max(definition->Circuits_KnockoutProfile.TotalLaps, 1))
                         : 1.0f;
  // Metres each car must cover on the progress spline: 3 laps of 1200 m make 3600.
  const float total = progress->length() * laps;

  std::vector<Runner> runners;
  auto slots = root->GetComponentsInChildren<AiPositions_Ref>(true);
  auto followers = root->GetComponentsInChildren<SplineController_Ref>(true);
  const auto& groups = definition->racing_CarsRank_Profile.Race_Ai_Cars;
  // Slots, followers and car groups belong together by index, and the shortest of the three lists
  // sets how many cars start.
  for (size_t i = 0; i < slots.size() && i < followers.size() && i < groups.size(); ++i) {
    // An empty group leaves its slot free without shifting the cars after it.
    if (groups[i].Cars.empty()) continue;
    // The first car of a group is the one that runs, so the same race has the same field each
    // time.
    const std::string& path = groups[i].Cars[0].path;
    auto* follower = followers[i]->gameObject()->GetComponent<SplineController>();
    Runner r = StartAi(path.substr(path.rfind('/') + 1), Resources::Load(path), slots[i]->transform(), follower);
    if (!r.car) {
      error = path + " is no AI car";
      return false;
    }
    runners.push_back(std::move(r));
  }
  // The player's car on its slot, held there or driven by an AI of the same car.
  GameObject* player = MapSession::PlayerCar();
  auto playerSlots = root->GetComponentsInChildren<PlayerPosition_Ref>(true);
  if (!playerSlots.empty()) {
    const Transform* slot = playerSlots[0]->transform();
    if (options.playerAi) {
      const auto* profile = player->GetComponent<Car_Profile>();
      const std::string path = std::string(kAiFolder) + profile->CarBrand + "/" + profile->CarName;
      auto lanes = root->GetComponentsInChildren<PlayerSplineController_Ref>(true);
      // Uses the race's own lane for the player when the template has one, else the progress
      // spline.
      const Spline* line = lanes.empty() ? progress : lanes[0]->gameObject()->GetComponent<SplineController>()->spline.get();
      // Serves only to measure the slot: how far along the line it lies and how far to the side.
      LineTracker where(line, slot->position());
      auto* follower = GameObject::Create("PlayerFollower")->AddComponent<SplineController>();
      follower->spline = const_cast<Spline*>(line);
      // The follower starts 20 m ahead of the slot and keeps the slot's sideways offset, so the
      // car isn't pulled across the track at once.
      follower->position = where.at() + kLead;
      follower->offsetRadius = where.across();
      follower->offsetAngle = -90;
      follower->Place();
      // The player's own car gives way to the copy before that is put on the slot.
      player->SetActive(false);
      Runner r = StartAi("player:" + profile->CarName, Resources::Load(path), slot, follower);
      if (!r.car) {
        error = path + " is no AI car";
        return false;
      }
      r.player = true;
      runners.push_back(std::move(r));
    } else if (auto* body = player->GetComponent<RigidBody>()) {
      // Moved through its body, with both velocities cleared so that it doesn't carry old motion
      // onto the grid; the handbrake then holds it there.
      body->SetPosition(slot->position() + glm::vec3(0, 0.25f, 0));
      body->SetRotation(slot->rotation());
      body->SetVelocity(glm::vec3(0));
      body->SetAngularVelocity(glm::vec3(0));
      auto* hub = player->GetComponent<CarController>();
      hub->AiInput = true;
      hub->_HandbrakeAxis = 1;
    }
  }
  // A race without opponents (a time attack, a drift) has nothing to run unless the player's car drives.
  if (runners.empty()) return true;
  std::vector<MapRoad*> roads = engine.FindAll<MapRoad>(true);
  // The cars stand on their handbrakes through these four seconds.
  engine.RunFor(kGo);
  if (const TrafficController* traffic = TrafficController::instance.get()) out.traffic.active = traffic->currentDensity();
  for (Runner& r : runners) {
    r.car->GetComponent<CarController>()->_HandbrakeAxis = 0;
    // The player's car leaves its slot beside the line and then comes back to it, as from a swerve.
    if (r.player)
      if (auto* handler = r.car->GetComponentInChildren<Ai_Steering_Handler>(true)) handler->Reset_SplineControllerOffset = true;
    const SplineController* follows = r.driver ? r.driver->splineController.get() : r.older->splineController.get();
    // A runner without a line is allowed: its tracker does nothing and the sideways error stays 0.
    const Spline* own = follows ? follows->spline.get() : nullptr;
    // The trackers are made only now, so they begin where the cars really stand after the wait.
    r.line = LineTracker(own, r.car->transform()->position());
    r.route = LineTracker(progress, r.car->transform()->position());
  }
  const auto wallStart = std::chrono::steady_clock::now();
  // Time enough for an average of 6 m/s plus 90 s: 3600 m allows 690 s.
  const float limit = total / 6 + 90;
  // Time counts from the release of the handbrakes, so the staged start is not part of a car's
  // result.
  float t = 0, nextSample = 0;
  while (t < limit) {
    engine.Step(kFrame);
    t += kFrame;
    // The small margin absorbs rounding in the summed frame times; without it a sample could slip
    // to the next frame.
    if (t + 1e-4f < nextSample) continue;
    nextSample += kSample;
    bool running = false;
    for (Runner& r : runners) {
      if (r.finished) continue;
      running = true;
      const glm::vec3 p = r.car->transform()->position();
      // Both trackers must be moved at each sample, as they search only near their last place.
      r.line.Update(p);
      r.route.Update(p);
      const float off = OffRoad(*r.sim, roads);
      r.maxOffRoad = std::max(r.maxOffRoad, off);
      const float lateral = r.line.across();
      r.lateral.push_back(lateral);
      // The columns must keep the order that WriteCsvHeader names. A car without Ai_New_Brakes
      // writes -1 for the corner.
      if (csv)
        *csv << t << ',' << r.name << ',' << r.route.at() << ',' << lateral << ',' << off << ','
             << r.sim->Speed << ',' << (r.brakes ? r.brakes->currentWaypoint : -1) << ',' << Resets(r) << '\n';
      // On a closed route the distance counts on past the start, so laps add up to the total. On
      // an open one it stops at the spline's length, and the 1 m margin lets a car that ends just
      // short still finish.
      if (r.route.at() >= total - 1) {
        r.finished = true;
        r.time = t;
        if (r.driver) r.root->DisableAiCar = true;
        else r.older->Stop();
      }
    }
    // True only at a sample where all cars had finished earlier, so the race's time runs one
    // sample past the last finish.
    if (!running) break;
  }
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  out.time = t;
  out.realtime = wall > 0 ? t / wall : 0;
  for (const Runner& r : runners) {
    CarResult c;
    c.name = r.name;
    c.finished = r.finished;
    // An unfinished car gets the time at which the race was stopped.
    c.time = r.finished ? r.time : t;
    c.p95Lateral = Percentile95(r.lateral);
    c.maxOffRoad = r.maxOffRoad;
    c.resets = Resets(r);
    // Without a Car_Profile there is no ideal time, and the field keeps its initial value.
    if (const auto* profile = r.car->GetComponent<Car_Profile>()) c.gripLineTime = GripLineTime(*progress, laps, *profile);
    out.cars.push_back(c);
  }
  return true;
}

// Names the columns in the order that Run writes them.
void RaceLab::WriteCsvHeader(std::ostream& out) {
  out << "t,car,s_m,lateral_m,off_road_m,speed_kmh,corner,resets\n";
}

// One line for the race, then one for each car. Pace is the car's time over its grip-limit time:
// 120 s against 100 s gives 1.20, and it prints 0 when there is no such time. snprintf cuts a line
// that outgrows the buffer.
void RaceLab::WriteSummary(std::ostream& out, const Result& r) {
  char line[512];
  std::snprintf(line, sizeof line, "racelab: %s finished %d/%zu time %.1f max_off_road_m %.2f resets %d realtime %.0fx\n",
                r.race.c_str(), r.finished(), r.cars.size(), r.time, r.maxOffRoad(), r.resets(), r.realtime);
  out << line;
  for (const CarResult& c : r.cars) {
    std::snprintf(line, sizeof line,
                  "racelab:   %s %s time %.1f p95_lateral_m %.2f max_off_road_m %.2f resets %d grip_line %.1f pace %.2f\n",
                  c.name.c_str(), c.finished ? "finished" : "unfinished", c.time, c.p95Lateral, c.maxOffRoad, c.resets,
                  c.gripLineTime, c.gripLineTime > 0 ? c.time / c.gripLineTime : 0.0f);
    out << line;
  }
}

}  // namespace velmora
