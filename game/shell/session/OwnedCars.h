#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/shell/saves/CarsProfiles_Database.h"

namespace velmora {

// The owned-cars file as the layers below the garage see it: the list once read and the car
// shown at home. The garage's owner of the file (PlayerCarsMaster) derives from it and fills it.
class OwnedCars : public Component {
 public:
  // The owner while it lives.
  static inline Ref<OwnedCars> current;

  // The active car parked in the garage; none on the map.
  Ref<GameObject> Player;
  bool NoPlayerCars = false;
  // Set once the owned-cars file of the current folder has been read (or found absent); until
  // then NoPlayerCars and the car list mean nothing and saves wait.
  bool isPlayerCarsDataRead = false;
  // Raised by the save paths once the account's folders are built.
  bool SetupPathNow = false;
  velmora::CarsProfiles_Database CarsProfiles_Database;  // named after its type
};

}  // namespace velmora
