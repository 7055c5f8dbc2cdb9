#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Record.h"
#include "game/world/session/MapRaces.h"

namespace velmora {

class Car_Profile;

// On the player's car: turns its contacts with the map's zones into requests on the zones'
// owners. Stop zones (race icons, gas station, garage spot) act once the car has nearly stopped
// inside and no race runs; pass-through zones (objectives, the map border, speed cameras) act on
// entry at any speed.
class Car_ActionsTrigger : public Component {
 public:
  static constexpr int kStoppedSpeed = 3;

  int Speed = 0;
  // The race icon the car stopped at, and 1 once its card was asked for in this stop.
  Ref<GameObject> raceIcon_Ref;
  int CheckRaceDataIndx = 0;
  bool disableGasStationTrigger = false;
  VELMORA_FIELDS(Car_ActionsTrigger, Speed, CheckRaceDataIndx, disableGasStationTrigger)

  void Update() override;
  void OnTriggerEnter(Collider* other) override;
  void OnTriggerStay(Collider* other) override;
  void OnTriggerExit(Collider* other) override;

 private:
  // Zones answer only the local player's car while its components are on.
  bool Listening() const;
  bool StoppedFreely() const;
  bool InRace() const;
  void RaceZone(Collider* other, MapRaces::Contact contact);
};

}  // namespace velmora
