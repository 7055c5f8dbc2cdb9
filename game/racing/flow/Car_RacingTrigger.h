#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/reflect/Fields.h"

namespace velmora {

class Waypoints_Ref;

// A racing car's own view of the race markers it meets: the waypoints it has passed in order in
// this lap, and whether it is at one now (the progress runner asks both of the player's car).
class Car_RacingTrigger : public Component {
 public:
  std::vector<Ref<Waypoints_Ref>> waypoints;
  bool isWayPointsPassed = false;
  VELMORA_FIELDS(Car_RacingTrigger, isWayPointsPassed)

  bool HasPassed(const Waypoints_Ref* w) const;
};

}  // namespace velmora
