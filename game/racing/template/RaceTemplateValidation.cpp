#include "game/racing/template/RaceTemplateValidation.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "engine/core/Documents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/spline/Spline.h"
#include "engine/spline/SplineController.h"
#include "game/cars/markers/WorldObstacle_Ref.h"
#include "game/racing/icons/RaceIconProfile.h"
#include "game/racing/progress/ProgressSplineController.h"
#include "game/racing/progress/SplineInfo.h"
#include "game/racing/series/ChallengeSeries_Racing.h"
#include "game/racing/template/AiPositions_Ref.h"
#include "game/racing/template/BrakeZone.h"
#include "game/racing/template/BrakeZonesManager.h"
#include "game/racing/template/Markers.h"
#include "game/racing/template/RaceLineRoom.h"
#include "game/racing/template/Waypoints_Ref.h"
#include "game/racing/types/Checkpoints_Racing.h"
#include "game/racing/types/RaceTypeComponent.h"
#include "game/racing/types/SpeedTraps_Racing.h"
#include "game/world/map/ComponentsUnder.h"
#include "game/world/speedcams/SpeedTrapCamera_Ref.h"
#include "game/world/story/ObjectivesTrigger.h"
#include "game/world/story/StoryDialogueTrigger.h"

namespace velmora {

namespace {

using Type = RacingTypesProfile::RacingTypes;
using Faults = std::vector<MapViolation>;

constexpr float kSlotOffLine = 1.5f;  // metres an AI slot may stand beside its own race line

std::string PathOf(const Component* c) { return c->gameObject()->transform()->Path(); }

bool HasTrigger(const GameObject* o) {
  auto colliders = o->GetComponents<Collider>();
  return std::any_of(colliders.begin(), colliders.end(), [](const Collider* c) { return c->isTrigger(); });
}

const Spline* SplineOf(const GameObject* o) {
  const SplineController* c = o ? o->GetComponent<SplineController>() : nullptr;
  const Spline* s = c ? c->spline.get() : nullptr;
  return s && s->points.size() >= 2 ? s : nullptr;
}

int AiCount(const RacingTypesProfile& d) {
  int n = 0;
  for (const Race_Ai_Cars_Profile& g : d.racing_CarsRank_Profile.Race_Ai_Cars) n += g.Required_Count;
  return n;
}

// How far the road reaches from the route's line near a point: the nearest waypoint spans it.
float HalfWidthNear(const std::vector<Waypoints_Ref*>& waypoints, const glm::vec3& p) {
  float best = 1e30f, half = 5.0f;
  for (const Waypoints_Ref* w : waypoints) {
    const float d = glm::distance(w->transform()->position(), p);
    const BoxCollider* box = w->gameObject()->GetComponent<BoxCollider>();
    if (d < best && box) {
      best = d;
      half = std::max(1.0f, box->size().x * 0.5f - 2.0f);
    }
  }
  return half;
}

}  // namespace

Faults RaceTemplateValidation::Check(const std::vector<GameObject*>& roots, const RacingTypesProfile& d) {
  Faults out;
  if (roots.empty()) return {{"race-template", "template", "holds no object"}};
  const std::string where = roots[0]->name;
  auto fault = [&](const char* rule, const std::string& object, const std::string& what) {
    out.push_back({rule, object, what});
  };
  const bool laps = RacingTypesProfile::IsLapRace(d.racingTypes);

  auto types = roots[0]->GetComponents<RaceTypeComponent>();
  if (types.size() != 1) fault("race-type", where, std::to_string(types.size()) + " race-type components on its top object");
  else if (types[0]->type() != d.racingTypes)
    fault("race-type", where, std::string("runs a ") + RacingTypesProfile::TypeName(types[0]->type()) + " race for a " +
                                  RacingTypesProfile::TypeName(d.racingTypes) + " definition");

  const int ai = AiCount(d);
  if (ai + 1 > kMostCars) fault("race-cars", where, std::to_string(ai + 1) + " cars; the places count eight");
  std::set<std::string> distinct;
  for (const Race_Ai_Cars_Profile& g : d.racing_CarsRank_Profile.Race_Ai_Cars)
    for (const TemplateRef& car : g.Cars) distinct.insert(car.path);
  if (static_cast<int>(distinct.size()) < ai)
    fault("grid-draws", where, std::to_string(ai) + " draws from " + std::to_string(distinct.size()) +
                                   " cars: a car drawn twice leaves its slot empty");

  auto slots = ComponentsUnder<AiPositions_Ref>(roots);
  if (d.CarDifficultyLvl_Stage != 0) {
    if (static_cast<int>(slots.size()) != ai)
      fault("grid-slots", where, std::to_string(slots.size()) + " AI slots for " + std::to_string(ai) + " AI cars");
    std::set<int> taken;
    for (const AiPositions_Ref* s : slots)
      if (s->indx < 0 || s->indx >= ai || !taken.insert(s->indx).second)
        fault("grid-slots", PathOf(s), "slot index " + std::to_string(s->indx) + " is not one car of the draw");
    auto followers = ComponentsUnder<SplineController_Ref>(roots);
    if (followers.size() < slots.size())
      fault("followers", where, std::to_string(followers.size()) + " race-line followers for " +
                                    std::to_string(slots.size()) + " AI slots");
    for (const SplineController_Ref* f : followers)
      if (!SplineOf(f->gameObject())) fault("followers", PathOf(f), "follows no race line");
      else if (SplineOf(f->gameObject())->isClosed() != laps)
        fault("lap-route", PathOf(f), laps ? "a lap race's line must close" : "the race line closes");
    // Slot and follower pair up in order; a line wide of its slot sends the car across the grid.
    for (size_t i = 0; i < slots.size() && i < followers.size(); ++i) {
      const Spline* line = SplineOf(followers[i]->gameObject());
      if (!line) continue;
      const glm::vec3 at = slots[i]->transform()->position(), on = line->Point(line->NearestDistance(at));
      const float off = glm::length(glm::vec2(at.x - on.x, at.z - on.z));
      if (off > kSlotOffLine)
        fault("followers", PathOf(followers[i]), "its race line passes " + std::to_string(static_cast<int>(off)) +
                                                     " m beside its slot");
    }
  }
  if (ComponentsUnder<PlayerPosition_Ref>(roots).empty()) fault("player-slot", where, "no player slot");
  if (d.racingTypes == Type::Drag) {
    auto lane = ComponentsUnder<PlayerSplineController_Ref>(roots);
    if (lane.empty() || !SplineOf(lane[0]->gameObject())) fault("drag-lane", where, "no lane for the player's car");
  }

  auto waypoints = ComponentsUnder<Waypoints_Ref>(roots);
  if (waypoints.empty()) fault("waypoints", where, "no waypoint");
  for (size_t i = 1; i < waypoints.size() + (laps ? 1 : 0) && waypoints.size() > 1; ++i) {
    const Waypoints_Ref* a = waypoints[i - 1];
    const Waypoints_Ref* b = waypoints[i % waypoints.size()];
    const float gap = glm::distance(a->transform()->position(), b->transform()->position());
    if (gap > kMostWaypointGap)
      fault("waypoints", PathOf(b), std::to_string(static_cast<int>(gap)) + " m from the waypoint before it");
  }
  auto finish = ComponentsUnder<FinishLine>(roots);
  if (finish.size() != 1) fault("finish-line", where, std::to_string(finish.size()) + " finish lines");

  auto corners = ComponentsUnder<BrakeZonesManager>(roots);
  if (corners.size() == 1 || corners.size() == 2)
    fault("corners", where, "the AI's braking needs three corners or none, not " + std::to_string(corners.size()));
  for (const BrakeZonesManager* c : corners) {
    bool zone = false;
    for (const Transform* child : c->transform()->children())
      zone |= child->gameObject()->GetComponent<BrakeZone>() && HasTrigger(child->gameObject());
    if (!zone) fault("corners", PathOf(c), "no brake-zone trigger among its own children");
  }

  for (const RaceLineRoom* room : ComponentsUnder<RaceLineRoom>(roots)) {
    const Spline* line = room->gameObject()->GetComponent<Spline>();
    const std::string why = line ? room->Fault(line->points.size()) : "stands on no line";
    if (!why.empty()) fault("line-room", PathOf(room), why);
  }

  auto infos = ComponentsUnder<SplineInfo>(roots);
  auto runners = ComponentsUnder<ProgressSplineController>(roots);
  const Spline* progress = infos.size() == 1 ? infos[0]->gameObject()->GetComponent<Spline>() : nullptr;
  if (!progress || progress->points.size() < 2) fault("progress", where, "no progress spline (one SplineInfo on a spline)");
  else if (progress->isClosed() != laps)
    fault("lap-route", PathOf(infos[0]), laps ? "a lap race's progress spline must close" : "the progress spline closes");
  if (runners.size() != 1) {
    fault("progress", where, std::to_string(runners.size()) + " progress runners");
  } else {
    const GameObject* r = runners[0]->gameObject();
    const RigidBody* body = r->GetComponent<RigidBody>();
    if (!SplineOf(r) || !HasTrigger(r) || !body || !body->isKinematic)
      fault("progress", PathOf(runners[0]), "a runner needs a spline controller, a trigger and a kinematic body");
  }

  if (laps && d.Circuits_KnockoutProfile.TotalLaps < 1) fault("laps", where, "a lap race of no laps");
  const auto* checkpoints = roots[0]->GetComponent<Checkpoints_Racing>();
  auto gates = ComponentsUnder<Checkpoint_Ref>(roots);
  if (checkpoints) {
    if (gates.empty()) fault("checkpoints", where, "no checkpoint gate");
    if (checkpoints->Checkpoints.size() != gates.size() + 1 || checkpoints->CheckpointsCount != static_cast<int>(gates.size()))
      fault("checkpoints", where, std::to_string(checkpoints->Checkpoints.size()) + " checkpoint times and a count of " +
                                      std::to_string(checkpoints->CheckpointsCount) + " for " +
                                      std::to_string(gates.size()) + " gates");
  }
  const auto* traps = roots[0]->GetComponent<SpeedTraps_Racing>();
  auto trapGates = ComponentsUnder<SpeedTrap_Ref>(roots);
  if (traps) {
    if (trapGates.empty()) fault("speed-traps", where, "no speed-trap gate");
    if (static_cast<int>(traps->speedTraps.size()) != ai + 1)
      fault("speed-traps", where, std::to_string(traps->speedTraps.size()) + " speed lists for " +
                                      std::to_string(ai + 1) + " cars");
  }

  std::vector<const Component*> zones;
  for (auto* z : waypoints) zones.push_back(z);
  for (auto* z : finish) zones.push_back(z);
  for (auto* z : gates) zones.push_back(z);
  for (auto* z : trapGates) zones.push_back(z);
  for (auto* z : ComponentsUnder<BrakeZone>(roots)) zones.push_back(z);
  for (const Component* z : zones)
    if (!HasTrigger(z->gameObject())) fault("zone-trigger", PathOf(z), "a race marker without a trigger volume");
  return out;
}

Faults RaceTemplateValidation::CheckSeries(const std::vector<GameObject*>& roots) {
  Faults out;
  auto all = ComponentsUnder<ChallengeSeries_Racing>(roots);
  if (all.size() > 1) out.push_back({"series", "scene", std::to_string(all.size()) + " challenge series"});
  const ChallengeSeries_Racing* series = all.empty() ? nullptr : all[0];
  std::set<const RaceIconProfile*> inBosses;
  auto templateAt = [&](const RacingTypesProfile& d, const std::string& container, const std::string& object) {
    const std::string path = d.TemplatePath(series ? series->ChallengeSeriesName : "", container);
    if (!Resources::Exists(path)) out.push_back({"race-template", object, "no race template at \"" + path + "\""});
  };
  if (series) {
    if (!SafePath::IsSafeName(series->ChallengeSeriesName))
      out.push_back({"series-name", PathOf(series), "\"" + series->ChallengeSeriesName + "\" cannot name the series file"});
    for (size_t b = 0; b < series->ChallengeSeries_BossProfiles.size(); ++b) {
      const ChallengeSeries_BossProfile& boss = series->ChallengeSeries_BossProfiles[b];
      const std::string who = PathOf(series) + " boss " + std::to_string(b) + " (" + boss.RaceContainerPath + ")";
      const auto& defs = boss.Boss_RacingTypesProfiles;
      const int n = static_cast<int>(defs.size());
      if (n == 0) out.push_back({"boss-races", who, "no races"});
      if (boss.Boss_Races_Status.size() != defs.size())
        out.push_back({"boss-races", who, std::to_string(boss.Boss_Races_Status.size()) + " statuses for " +
                                              std::to_string(n) + " races"});
      if (boss.Boss_Races_StartIndx < 0 || boss.Boss_Races_EndIndx < boss.Boss_Races_StartIndx ||
          boss.Boss_Races_EndIndx > boss.Boss_Races_StartIndx + n - 1)
        out.push_back({"boss-races", who, "its king race opens after more wins than it has races"});
      if (!boss.WorldRaces_Container) {
        out.push_back({"boss-races", who, "no world-races container"});
        continue;
      }
      auto icons = boss.WorldRaces_Container->GetComponentsInChildren<RaceIconProfile>(true);
      if (static_cast<int>(icons.size()) != n)
        out.push_back({"icon-definition", who, std::to_string(icons.size()) + " icons for " + std::to_string(n) + " races"});
      for (size_t k = 0; k < defs.size(); ++k) {
        if (!defs[k]) {
          out.push_back({"icon-definition", who, "race " + std::to_string(k) + " has no definition"});
          continue;
        }
        templateAt(*defs[k], boss.RaceContainerPath, who + " race " + std::to_string(k));
        if (k >= icons.size()) continue;
        const RaceIconProfile* icon = icons[k];
        inBosses.insert(icon);
        const bool last = k + 1 == defs.size();
        const RacingTypesProfile* own = icon->RacingTypesProfile.get();
        if (icon->RacingListedIndx != static_cast<int>(k) || icon->RaceContainerPath != boss.RaceContainerPath || !own ||
            own->racingTypes != defs[k]->racingTypes || own->RaceIndx != defs[k]->RaceIndx)
          out.push_back({"icon-definition", PathOf(icon), "is not the icon of race " + std::to_string(k) + " of " +
                                                              boss.RaceContainerPath});
        if (icon->isKingRace != last)
          out.push_back({"icon-definition", PathOf(icon), last ? "the last race is the king race" : "only the last race is the king race"});
        if (last && (!boss.BossRace_Container || !icon->transform()->IsChildOf(boss.BossRace_Container->transform())))
          out.push_back({"icon-definition", PathOf(icon), "the king race's icon stands in the king-race container"});
      }
    }
  }
  auto icons = ComponentsUnder<RaceIconProfile>(roots);
  for (const RaceIconProfile* icon : icons) {
    if (!HasTrigger(icon->gameObject())) out.push_back({"icon-trigger", PathOf(icon), "a race icon without a stop zone"});
    if (inBosses.count(icon)) continue;
    if (!icon->RacingTypesProfile) out.push_back({"icon-definition", PathOf(icon), "a race icon without its definition"});
    else templateAt(*icon->RacingTypesProfile, icon->RaceContainerPath, PathOf(icon));
  }
  // Icons that can stand together must not share a stop zone: those of one boss, and the quick races.
  for (size_t i = 0; i < icons.size(); ++i)
    for (size_t j = i + 1; j < icons.size(); ++j) {
      const RaceIconProfile *a = icons[i], *b = icons[j];
      const bool together = a->RaceContainerPath == b->RaceContainerPath || !inBosses.count(a) || !inBosses.count(b);
      if (together && glm::distance(a->transform()->position(), b->transform()->position()) < kNearestIcons)
        out.push_back({"icon-overlap", PathOf(b), "stands within 12 m of " + PathOf(a)});
    }
  return out;
}

Faults RaceTemplateValidation::CheckRoute(const std::vector<GameObject*>& race, const std::vector<GameObject*>& map) {
  Faults out;
  auto infos = ComponentsUnder<SplineInfo>(race);
  const Spline* line = infos.empty() ? nullptr : infos[0]->gameObject()->GetComponent<Spline>();
  if (!line || line->points.size() < 2) return out;
  auto waypoints = ComponentsUnder<Waypoints_Ref>(race);
  const std::string where = race.empty() ? "race" : race[0]->name;
  auto near = [&](const Component* c, float reach) {
    const glm::vec3 p = c->transform()->position();
    const glm::vec3 q = line->Point(line->NearestDistance(p));
    return glm::length(glm::vec2(p.x - q.x, p.z - q.z)) <= HalfWidthNear(waypoints, q) + reach;
  };
  std::vector<const Component*> passThrough;
  for (auto* t : ComponentsUnder<ObjectivesTrigger>(map)) passThrough.push_back(t);
  for (auto* t : ComponentsUnder<StoryDialogueTrigger>(map)) passThrough.push_back(t);
  for (auto* t : ComponentsUnder<SpeedTrapCamera_Ref>(map)) passThrough.push_back(t);
  // They fire at any speed, in a race too.
  for (const Component* t : passThrough)
    if (near(t, 1.0f)) out.push_back({"route-trigger", where, "runs through " + PathOf(t)});
  for (const WorldObstacle_Ref* o : ComponentsUnder<WorldObstacle_Ref>(map))
    if (near(o, 0.0f)) out.push_back({"route-obstacle", where, "runs into " + PathOf(o)});
  return out;
}

bool RaceTemplateValidation::Accept(GameObject* root, const RacingTypesProfile& definition) {
  if (!root) return false;
  const Faults faults = Check({root}, definition);
  for (const MapViolation& v : faults) Log::Error("race template refused: ", v.Text());
  return faults.empty();
}

}  // namespace velmora
