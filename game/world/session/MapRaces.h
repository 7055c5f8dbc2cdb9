#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace velmora {

class Car_ActionsTrigger;
class GameObject;

// The map's races as the world sees them. The race launcher derives from it and answers for the
// race icons the car stops at or the full map picks, for the race a car is in, for the in-drive
// containers of a race that the pause hides and brings back, and for the respawn during a race.
class MapRaces : public Component {
 public:
  enum class Contact { Enter, Stay, Exit };

  // The race launcher while it lives; none at home.
  static inline Ref<MapRaces> current;

  // The car stopped at (entry, stay) or left a zone; false when the zone is no race icon. The
  // world has checked its own conditions (stopped, no race, map closed; on exit no race running).
  virtual bool RaceZone(Car_ActionsTrigger& trigger, GameObject* zone, Contact contact) = 0;
  // The full map picked an object: true when it was a race icon whose card is now asked for.
  virtual bool PickRace(GameObject* picked) = 0;
  // The active boss's race icons raised toward the map camera or lowered back for the car; false
  // while there is no icon to move.
  virtual bool RaiseMapIcons(GameObject* mapCamera) = 0;
  virtual bool LowerMapIcons(GameObject* car) = 0;
  // The car takes part in a race.
  virtual bool CarInRace(GameObject* car) const = 0;
  // The race card of a stop is up; the drag race's gauge is up.
  virtual bool RaceCardLive() const = 0;
  virtual bool DragGaugeLive() const = 0;
  // The respawn button during a race: the race puts the car back on its line.
  virtual void RespawnOnRaceLine() = 0;
};

}  // namespace velmora
