#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Fields.h"

namespace velmora {

// The map's nitrous HUD: the jar bars of the player's car and whether a burst burns.
class GameplayNitrous_Master : public Component {
 public:
  static inline Ref<GameplayNitrous_Master> instance;

  bool isCarNitrousActive = false;
  // Request: re-balance the jar levels after a burst.
  bool ReCalculate_NitrousJarsNow = false;
  VELMORA_FIELDS(GameplayNitrous_Master, isCarNitrousActive, ReCalculate_NitrousJarsNow)

  void Awake() override;
};

}  // namespace velmora
