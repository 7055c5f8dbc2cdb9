#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "game/world/markers/HiddenMarker.h"

namespace velmora {

// Markers of a race template that the grid and the race logic find by type, in child order.
// A follower of an AI slot's race line (the same object carries its spline controller).
class SplineController_Ref : public HiddenMarker {};
// Where the player's car stands at the start.
class PlayerPosition_Ref : public HiddenMarker {};
// The player's lane follower of a drag race.
class PlayerSplineController_Ref : public HiddenMarker {};
// The finish line: its trigger volume is the line.
class FinishLine : public HiddenMarker {};
// A corner's critical point and the zones before and after it.
class CriticalBrakeZone : public HiddenMarker {};
class BrakeZoneBefore_Ref : public HiddenMarker {};
class BrakeZoneAfter_Ref : public HiddenMarker {};
// Gates across the road: a checkpoint adds the next checkpoint's time; a speed trap takes each
// car's speed through it. Each car counts once per gate.
class Checkpoint_Ref : public HiddenMarker {
 public:
  std::vector<Ref<GameObject>> TriggeredCars;
};
class SpeedTrap_Ref : public HiddenMarker {
 public:
  std::vector<Ref<GameObject>> TriggeredCars;
};

}  // namespace velmora
