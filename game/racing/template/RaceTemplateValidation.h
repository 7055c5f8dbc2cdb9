#pragma once
#include <vector>

#include "game/racing/records/RacingTypesProfile.h"
#include "game/world/map/MapViolation.h"

namespace velmora {

class GameObject;

// The rules a race keeps so that no part of the race meets an empty list, an index out of range
// or a marker it can never reach: the grid, the lines, the markers and the type's own lists of a
// template, the series' icons against their definitions, and a route against the map's
// pass-through triggers. The map tool checks every race it writes with them; the game checks a
// template again when a race loads it, and refuses a broken one.
class RaceTemplateValidation {
 public:
  static constexpr int kMostCars = 8;
  static constexpr float kMostWaypointGap = 250.0f;  // metres a car can go unseen by the triggers
  static constexpr float kNearestIcons = 12.0f;

  // Every broken rule of one template (its top objects) for the definition it stands for.
  static std::vector<MapViolation> Check(const std::vector<GameObject*>& roots, const RacingTypesProfile& definition);
  // The challenge series and the race icons of a map scene.
  static std::vector<MapViolation> CheckSeries(const std::vector<GameObject*>& roots);
  // A race's route against the map's objective, dialogue and speed-camera triggers and obstacles.
  static std::vector<MapViolation> CheckRoute(const std::vector<GameObject*>& race, const std::vector<GameObject*>& map);
  // An instantiated template may run: false, with a log line for each broken rule, when not.
  static bool Accept(GameObject* root, const RacingTypesProfile& definition);
};

}  // namespace velmora
