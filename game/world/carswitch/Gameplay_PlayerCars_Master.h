#pragma once
#include "engine/core/Component.h"
#include "engine/reflect/Fields.h"

namespace velmora {

// The in-world garage spot: whether its prompt is up during a stop and whether its car list is
// open.
class Gameplay_PlayerCars_Master : public Component {
 public:
  static inline Ref<Gameplay_PlayerCars_Master> instance;

  bool isGameplay_MyGarage_OnHold = false;
  bool isGameplay_MyGarage_Stage = false;
  VELMORA_FIELDS(Gameplay_PlayerCars_Master, isGameplay_MyGarage_OnHold, isGameplay_MyGarage_Stage)

  void Awake() override;
};

}  // namespace velmora
