#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace velmora {

// The open map's session as the layers below the world see it: whether the map runs and the car
// the player drives there. The map's driver derives from it and fills it.
class MapSession : public Component {
 public:
  // The map's driver while it lives; none at home.
  static inline Ref<MapSession> current;

  static bool Running() { return static_cast<bool>(current); }
  // The player's car on the map; none at home or before the start sequence spawns it.
  static GameObject* PlayerCar() {
    MapSession* session = current.get();
    return session ? session->Player.get() : nullptr;
  }

  Ref<GameObject> Player;
};

}  // namespace velmora
