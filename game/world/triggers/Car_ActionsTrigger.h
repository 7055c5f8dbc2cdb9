#pragma once
#include "engine/core/Component.h"
#include "engine/reflect/Fields.h"

namespace velmora {

class Car_Profile;

// On the player's car: turns its contacts with the map's zones into requests on the zones'
// owners. Stop zones (gas station, garage spot) act once the car has nearly stopped inside;
// pass-through zones (objectives, the map border, speed cameras) act on entry at any speed.
class Car_ActionsTrigger : public Component {
 public:
  static constexpr int kStoppedSpeed = 3;

  int Speed = 0;
  bool disableGasStationTrigger = false;
  VELMORA_FIELDS(Car_ActionsTrigger, Speed, disableGasStationTrigger)

  void Update() override;
  void OnTriggerEnter(Collider* other) override;
  void OnTriggerStay(Collider* other) override;
  void OnTriggerExit(Collider* other) override;

 private:
  // Zones answer only the local player's car while its components are on.
  bool Listening() const;
  bool StoppedFreely() const;
};

}  // namespace velmora
