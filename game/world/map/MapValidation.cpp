/*
 * Checks a loaded map against a fixed table of rules and returns one violation for each fault
 * found, whether or not it was mended. Run gathers the markers into Contents once, then calls each
 * rule with the same Contents, a mend flag and a report callback. Rules that drop or add markers
 * also change the shared lists, so a later rule sees the result of the earlier ones and the
 * table's order matters. With the flag off, rules report and leave the map unchanged.
 */
#include "game/world/map/MapValidation.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/io/Files.h"
#include "engine/physics/BoxCollider.h"
#include "game/world/map/ComponentsUnder.h"
#include "game/world/map/MapNames.h"
#include "game/world/markers/Markers.h"
#include "game/world/story/ObjectivesTrigger.h"
#include "game/world/speedcams/SpeedTrapCamera_Ref.h"
#include "game/world/speedcams/SpeedTrap_Icon_Ref.h"
#include "game/world/story/StoryDialogueTrigger.h"
#include "game/world/traffic/Spline_Traffic_Lane_Director.h"
#include "game/world/traffic/TrafficTurnPath.h"
#include "game/cars/markers/WorldObstacle_Ref.h"

namespace velmora {

namespace {

// Depth first with the object itself tested before its children, so the first match in hierarchy
// order wins.
GameObject* FindNamed(GameObject* o, const char* name) {
  if (o->name == name) return o;
  for (Transform* c : o->transform()->children())
    if (GameObject* f = FindNamed(c->gameObject(), name)) return f;
  return nullptr;
}

std::string PathOf(const Component* c) { return c->gameObject()->transform()->Path(); }

bool Inside(const BoxCollider& box, const glm::vec3& world) {
  // Working in the box's local space takes its rotation and scale into account. The absolute size
  // allows for negative extents, and a point exactly on a face counts as inside.
  glm::vec3 p = box.transform()->InverseTransformPoint(world) - box.center();
  glm::vec3 half = glm::abs(box.size()) * 0.5f;
  return std::abs(p.x) <= half.x && std::abs(p.y) <= half.y && std::abs(p.z) <= half.z;
}

// Box colliders on the marker's own object are what counts here, not those on its children; with
// no zones the answer is false.
bool InZoneOf(const std::vector<Component*>& zones, const glm::vec3& p) {
  for (const Component* z : zones)
    for (const BoxCollider* b : z->gameObject()->GetComponents<BoxCollider>())
      if (Inside(*b, p)) return true;
  return false;
}

// A vector of derived pointers does not convert to a vector of base pointers, so the pointers are
// copied one by one.
template <class T>
std::vector<Component*> AsComponents(const std::vector<T*>& v) {
  return {v.begin(), v.end()};
}

template <class T>
void Drop(std::vector<T*>& list, T* item) {
  // The pointer leaves the list before the component is destroyed, so later rules never meet it
  // there. Callers must loop over a copy, since this erase would upset a loop over the list
  // itself.
  list.erase(std::remove(list.begin(), list.end(), item), list.end());
  Destroy(item);
}

// What the rules look at, gathered once; mending keeps it up to date.
struct Contents {
  std::vector<GameObject*> roots;
  // The tutorial start is in this list too, told apart by its object's name.
  std::vector<StartPosition_Ref*> starts;
  std::vector<RespawnPoints_Ref*> respawns;
  std::vector<Boarder_Ref*> borders;
  std::vector<GasStation_Ref*> stations;
  std::vector<SpeedTrapCamera_Ref*> cameras;
  std::vector<WorldObstacle_Ref*> obstacles;
  std::vector<StoryDialogueTrigger*> dialogues;
  std::vector<Spline_Traffic_Lane_Director*> directors;
  // Dropping a marker does not take it out of this list, so a rule that reads it has to run before
  // those that drop cameras or dialogues.
  std::vector<Component*> zones;  // markers that act through a trigger volume

  StartPosition_Ref* Tutorial() const {
    for (StartPosition_Ref* s : starts)
      if (s->gameObject()->name == MapNames::kTutorialStart) return s;
    return nullptr;
  }
  // The qualified call reaches the free function, which this member's name would otherwise hide.
  GameObject* FindNamed(const char* name) const {
    for (GameObject* r : roots)
      if (GameObject* f = velmora::FindNamed(r, name)) return f;
    return nullptr;
  }
  // A fallback spot stands where another spot does, else one metre above the origin.
  template <class T>
  T* AddSpot(const std::string& name, const Transform* like) {
    // The lists were gathered before this object existed, so the caller must add the returned spot
    // to the right one.
    GameObject* o = GameObject::Create(name);
    if (like) {
      o->transform()->SetPosition(like->position());
      o->transform()->SetRotation(like->rotation());
    } else {
      o->transform()->SetPosition({0.0f, 1.0f, 0.0f});
    }
    return o->AddComponent<T>();
  }
};

using Report = std::function<void(const std::string& object, const std::string& detail)>;

struct Rule {
  const char* name;
  // With mend false a rule must only report. The type is a plain function pointer, so a rule keeps
  // its state in Contents or in its own locals.
  void (*run)(Contents& c, bool mend, const Report& report);
};

// A zone without any collider is merely inert; a solid one is a wall on the road.
void ZoneTrigger(Contents& c, bool mend, const Report& report) {
  for (Component* z : c.zones) {
    auto colliders = z->gameObject()->GetComponents<Collider>();
    // One trigger among the colliders is enough for the zone to work, whatever the others are.
    if (std::any_of(colliders.begin(), colliders.end(), [](const Collider* k) { return k->isTrigger(); })) continue;
    report(PathOf(z), colliders.empty() ? "a zone marker without a trigger collider"
                                        : "a zone marker whose collider is solid");
    // Only the first collider becomes a trigger; a marker with no collider is reported and left as
    // it is.
    if (mend && !colliders.empty()) colliders[0]->SetTrigger(true);
  }
}

void SpotInBorder(Contents& c, bool mend, const Report& report) {
  auto zones = AsComponents(c.borders);
  auto check = [&](auto& list) {
    // The loop runs over a copy because Drop erases from the real list.
    for (auto* s : std::vector(list)) {
      if (!InZoneOf(zones, s->transform()->position())) continue;
      report(PathOf(s), "a spot inside a map-border zone sends the car straight back");
      if (mend) Drop(list, s);
    }
  };
  check(c.starts);
  check(c.respawns);
}

// A ray from the spot along the box's direction meets it.
bool Crosses(const BoxCollider& box, const glm::vec3& from, const glm::vec3& dir) {
  const Transform* t = box.transform();
  // Slab test in the box's local space: each axis narrows the stretch of the ray that lies within
  // the box, and the ray meets the box if some stretch is left. For a box 2 deep centred 50 ahead,
  // the depth axis gives 49 to 51, a hit.
  glm::vec3 o = t->InverseTransformPoint(from) - box.center();
  // The direction may be scaled by the box's transform; it is not normalised, so distances along
  // the ray stay comparable between the axes.
  glm::vec3 d = t->InverseTransformVector(dir);
  glm::vec3 half = glm::abs(box.size()) * 0.5f;
  // Starting at 0 leaves out boxes behind the spot: the same box 50 behind gives -51 to -49, so
  // far falls below near. A spot inside the box counts as a hit.
  float near = 0.0f, far = 1e30f;
  for (int i = 0; i < 3; ++i) {
    // A ray parallel to this pair of faces would divide by almost zero; it misses if it starts
    // outside them and is otherwise unrestricted on this axis.
    if (std::abs(d[i]) < 1e-9f) {
      if (std::abs(o[i]) > half[i]) return false;
      continue;
    }
    float a = (-half[i] - o[i]) / d[i], b = (half[i] - o[i]) / d[i];
    // A negative direction swaps the entry and exit values, hence the min and max.
    near = std::max(near, std::min(a, b));
    far = std::min(far, std::max(a, b));
  }
  return near <= far;
}

// The border ring must stand all round a spot: a spot outside it starts the car off the map.
void SpotBeyondBorder(Contents& c, bool mend, const Report& report) {
  // Without this return, a map with no border would have all its spots judged outside and dropped;
  // BorderRing reports the missing border itself.
  if (c.borders.empty()) return;
  auto enclosed = [&](const glm::vec3& p) {
    // The four rays are level and follow the world axes, so a border box counts only where it
    // spans the spot's own height. One open side is enough to fail the spot.
    for (glm::vec3 dir : {glm::vec3(1, 0, 0), glm::vec3(-1, 0, 0), glm::vec3(0, 0, 1), glm::vec3(0, 0, -1)}) {
      bool met = false;
      for (const Boarder_Ref* b : c.borders)
        for (const BoxCollider* box : b->gameObject()->GetComponents<BoxCollider>()) met |= Crosses(*box, p, dir);
      if (!met) return false;
    }
    return true;
  };
  auto check = [&](auto& list) {
    for (auto* s : std::vector(list)) {
      if (enclosed(s->transform()->position())) continue;
      report(PathOf(s), "a spot outside the map's border ring");
      if (mend) Drop(list, s);
    }
  };
  check(c.starts);
  check(c.respawns);
}

void StartPositions(Contents& c, bool mend, const Report& report) {
  // Runs after the two border rules, so a list they have emptied is filled again here.
  if (!c.starts.empty()) return;
  report("scene", "no start position");
  if (mend)
    c.starts.push_back(c.AddSpot<StartPosition_Ref>(
        "StartPosition (fallback)", c.respawns.empty() ? nullptr : c.respawns[0]->transform()));
}

void TutorialStart(Contents& c, bool mend, const Report& report) {
  // By now mending has ensured at least one start, so the tutorial start copies the place of the
  // first one. Its object name is what lets Tutorial find it afterwards.
  if (c.Tutorial()) return;
  report("scene", std::string("no tutorial start position \"") + MapNames::kTutorialStart + "\"");
  if (mend)
    c.starts.push_back(
        c.AddSpot<StartPosition_Ref>(MapNames::kTutorialStart, c.starts.empty() ? nullptr : c.starts[0]->transform()));
}

void RespawnPoints(Contents& c, bool mend, const Report& report) {
  // On a map with no spots at all, the fallback start stands at (0, 1, 0) and this point takes the
  // same place.
  if (!c.respawns.empty()) return;
  report("scene", "no respawn point");
  if (mend)
    c.respawns.push_back(c.AddSpot<RespawnPoints_Ref>("RespawnPoint (fallback)",
                                                      c.starts.empty() ? nullptr : c.starts[0]->transform()));
}

void BorderRing(Contents& c, bool, const Report& report) {
  // Report only: a ring cannot be made up from the other markers.
  if (c.borders.empty()) report("scene", "no map-border zone: nothing brings a car back from the edge");
}

void SpeedCameraId(Contents& c, bool mend, const Report& report) {
  std::set<std::string> seen;
  for (SpeedTrapCamera_Ref* cam : std::vector(c.cameras)) {
    // A reference into the camera, so the report has to be written before the camera is dropped.
    const std::string& id = cam->SpeedtrapID;
    // The id names the camera's record file.
    const char* fault = !SafePath::IsSafeName(id) ? "an id that is not a plain file name"
                        : !seen.insert(id).second ? "an id another camera has"
                                                  : nullptr;
    if (!fault) continue;
    report(PathOf(cam), std::string(fault) + " (\"" + id + "\")");
    if (mend) Drop(c.cameras, cam);
  }
}

void SpeedCameraLevels(Contents& c, bool mend, const Report& report) {
  for (SpeedTrapCamera_Ref* cam : std::vector(c.cameras)) {
    const auto& levels = cam->SpeedTraps;
    // No levels at all is a fault too. Speeds must rise strictly: 120, 160, 200 passes, while 120,
    // 120 fails at the second level.
    bool ok = !levels.empty();
    for (size_t i = 0; ok && i < levels.size(); ++i) {
      int s = levels[i].TargetedSpeed;
      ok = s > 0 && s < MapValidation::kMaxSpeedKmh && (i == 0 || s > levels[i - 1].TargetedSpeed);
    }
    if (ok) continue;
    report(PathOf(cam), "levels must be speeds between 1 and 499 km/h in ascending order");
    if (mend) Drop(c.cameras, cam);
  }
}

void SpeedCameraStars(Contents& c, bool mend, const Report& report) {
  for (SpeedTrapCamera_Ref* cam : std::vector(c.cameras)) {
    // Stars are added up over all the icon components under the camera's icon, inactive ones
    // included; a camera without an icon has 0. Three levels with two stars is a fault.
    size_t stars = 0;
    if (GameObject* icon = cam->SpeedTrapIcon.get())
      for (SpeedTrap_Icon_Ref* i : icon->GetComponentsInChildren<SpeedTrap_Icon_Ref>(true)) stars += i->Stars.size();
    if (stars >= cam->SpeedTraps.size()) continue;
    report(PathOf(cam), "fewer stars on its icon than levels");
    if (mend) Drop(c.cameras, cam);
  }
}

void MinimapGasStation(Contents& c, bool mend, const Report& report) {
  GameObject* items = c.FindNamed(MapNames::kMinimapFixedItems);
  // Report only, since there are no items to put in order.
  if (!items) {
    report("scene", std::string("no fixed minimap items \"") + MapNames::kMinimapFixedItems + "\"");
    return;
  }
  auto zones = AsComponents(c.stations);
  auto inStation = [&](const Transform* t) { return InZoneOf(zones, t->position()); };
  const auto& children = items->transform()->children();
  // Position decides, not name: the first child must lie inside a gas station's box, height
  // included.
  if (!children.empty() && inStation(children[0])) return;
  report(items->transform()->Path(), "the first fixed minimap item is not the gas station");
  if (!mend) return;
  // Moving an item changes the very child list being walked, so the function returns at once. If
  // no item lies in a station, the order stays as it is.
  for (Transform* t : children)
    if (inStation(t)) return t->SetSiblingIndex(0);
}

void ObstacleWeight(Contents& c, bool mend, const Report& report) {
  for (WorldObstacle_Ref* o : c.obstacles) {
    float w = o->ObjectWeight;
    if (std::isfinite(w) && w > 0.0f && w <= MapValidation::kMaxObstacleWeight) continue;
    report(PathOf(o), "a weight outside 0..5000 kg");
    // Clamping raises 0 or -5 to 1 and lowers 9000 to the maximum. NaN and infinity are replaced
    // with 10 instead, because clamp would let NaN through. A small valid weight such as 0.5
    // passes the test above and is kept.
    if (mend) o->ObjectWeight = std::isfinite(w) ? std::clamp(w, 1.0f, MapValidation::kMaxObstacleWeight) : 10.0f;
  }
}

void DialogueRange(Contents& c, bool mend, const Report& report) {
  for (StoryDialogueTrigger* d : std::vector(c.dialogues)) {
    // Both ends are included in the test, so a single page, 3 to 3, passes; 5 to 4 or a start of
    // -1 does not.
    if (d->StoryDialogues_StartIndx >= 0 && d->StoryDialogues_EndIndx >= d->StoryDialogues_StartIndx) continue;
    report(PathOf(d), "a page range that does not run from a first page to a later one");
    if (mend) Drop(c.dialogues, d);
  }
}

void GroundHeight(Contents& c, bool, const Report& report) {
  // Report only, and the height counts both above and below zero. Spots dropped by earlier rules
  // are no longer in the lists, while fallbacks are checked like the rest.
  auto check = [&](const auto& list) {
    for (const auto* s : list)
      if (std::abs(s->transform()->position().y) > MapValidation::kMaxSpotHeight)
        report(PathOf(s), "a spot more than 30 m from the ground level the map's pins expect");
  };
  check(c.starts);
  check(c.respawns);
}

// A director stands on its lane, and each turn it hands out leaves from there and ends on the
// lane it joins; a broken way is taken out, and traffic goes on straight or is put away at the end.
void TrafficWays(Contents& c, bool mend, const Report& report) {
  constexpr float kReach = 1.0f;
  // A point is on a lane when the lane's nearest point is less than kReach away; a null lane is
  // near nothing.
  auto near = [](const Spline* lane, const glm::vec3& p) {
    return lane && glm::distance(lane->Point(lane->NearestDistance(p)), p) < kReach;
  };
  for (Spline_Traffic_Lane_Director* d : c.directors) {
    const glm::vec3 at = d->transform()->position();
    // Reported without a mend, and the director's turns are still checked.
    if (!near(d->Lane.get(), at)) report(PathOf(d), "stands on no lane");
    // Pointers to the two fields let a mend clear the field itself.
    for (Ref<Spline>* way : {&d->Spline_Right, &d->Spline_Left}) {
      const Spline* turn = way->get();
      // An unset turn is allowed and simply means there is none on that side.
      if (!turn) continue;
      const auto* path = turn->gameObject()->GetComponent<TrafficTurnPath>();
      // The turn must start at the director, carry a path component and end on that path's exit
      // lane.
      if (glm::distance(turn->Point(0), at) < kReach && path && near(path->Exit.get(), turn->Point(turn->length())))
        continue;
      report(PathOf(d), "hands out a turn that does not run from it onto a lane");
      if (mend) *way = nullptr;
    }
  }
}

// In this order: spots taken out for standing in a border are replaced by the fallbacks after.
constexpr Rule kRules[] = {
    {"zone-trigger", ZoneTrigger},
    {"spot-in-border", SpotInBorder},
    {"spot-beyond-border", SpotBeyondBorder},
    {"start-positions", StartPositions},
    {"tutorial-start", TutorialStart},
    {"respawn-points", RespawnPoints},
    {"border-ring", BorderRing},
    {"speed-camera-id", SpeedCameraId},
    {"speed-camera-levels", SpeedCameraLevels},
    {"speed-camera-stars", SpeedCameraStars},
    {"minimap-gas-station", MinimapGasStation},
    {"obstacle-weight", ObstacleWeight},
    {"dialogue-range", DialogueRange},
    {"ground-height", GroundHeight},
    {"traffic-ways", TrafficWays},
};

}  // namespace

// May list fewer faults than CheckAndMend for the same map: a sole start inside a border is one
// fault here, but mending drops it and so the missing start is reported as well.
std::vector<MapViolation> MapValidation::Check(const std::vector<GameObject*>& roots) { return Run(roots, false); }

std::vector<MapViolation> MapValidation::CheckAndMend(const std::vector<GameObject*>& roots) {
  return Run(roots, true);
}

std::vector<MapViolation> MapValidation::Run(const std::vector<GameObject*>& roots, bool mend) {
  Contents c;
  c.roots = roots;
  c.starts = ComponentsUnder<StartPosition_Ref>(roots);
  c.respawns = ComponentsUnder<RespawnPoints_Ref>(roots);
  c.borders = ComponentsUnder<Boarder_Ref>(roots);
  c.stations = ComponentsUnder<GasStation_Ref>(roots);
  c.cameras = ComponentsUnder<SpeedTrapCamera_Ref>(roots);
  c.obstacles = ComponentsUnder<WorldObstacle_Ref>(roots);
  c.dialogues = ComponentsUnder<StoryDialogueTrigger>(roots);
  c.directors = ComponentsUnder<Spline_Traffic_Lane_Director>(roots);
  // Markers that work by being driven into are gathered here as well, for the trigger rule.
  // Starts, respawn points and obstacles are left out because they are not trigger zones.
  for (auto* z : ComponentsUnder<Boarder_Ref>(roots)) c.zones.push_back(z);
  for (auto* z : ComponentsUnder<GasStation_Ref>(roots)) c.zones.push_back(z);
  for (auto* z : ComponentsUnder<Gameplay_MyGarage_Ref>(roots)) c.zones.push_back(z);
  for (auto* z : ComponentsUnder<SpeedTrapCamera_Ref>(roots)) c.zones.push_back(z);
  for (auto* z : ComponentsUnder<ObjectivesTrigger>(roots)) c.zones.push_back(z);
  for (auto* z : ComponentsUnder<StoryDialogueTrigger>(roots)) c.zones.push_back(z);

  std::vector<MapViolation> out;
  // Rules run in table order on the one Contents, and the callback puts the rule's name on each
  // violation.
  for (const Rule& r : kRules)
    r.run(c, mend, [&](const std::string& object, const std::string& detail) {
      out.push_back({r.name, object, detail});
    });
  return out;
}

}  // namespace velmora
