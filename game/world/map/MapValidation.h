#pragma once
#include <vector>

#include "game/world/map/MapViolation.h"

namespace velmora {

class GameObject;

// The rules a map scene keeps so that no manager meets an empty list, an index out of range or
// a spot it can never leave. The map tool checks its built document with them and fails on any
// broken rule; the game checks again as the scene loads and mends what it can (a fallback spot,
// a faulty camera taken out), so play goes on.
class MapValidation {
 public:
  // Every broken rule among the objects under the roots, inactive ones included.
  static std::vector<MapViolation> Check(const std::vector<GameObject*>& roots);
  // The same, mending each rule as it is found broken.
  static std::vector<MapViolation> CheckAndMend(const std::vector<GameObject*>& roots);

  static constexpr float kMaxSpotHeight = 30.0f;  // metres from y = 0
  static constexpr float kMaxObstacleWeight = 5000.0f;
  static constexpr int kMaxSpeedKmh = 500;

 private:
  static std::vector<MapViolation> Run(const std::vector<GameObject*>& roots, bool mend);
};

}  // namespace velmora
