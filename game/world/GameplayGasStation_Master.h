#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Fields.h"

namespace velmora {

// The map's gas station: the fuel gauge, the low-fuel warning and the fuel shop.
class GameplayGasStation_Master : public Component {
 public:
  static inline Ref<GameplayGasStation_Master> instance;

  // The player's tank in whole litres, as the gauge shows it.
  int GasTank = 0;
  // Request: redraw the gauge and check the low-fuel warning.
  bool CheckGasPercentageNow = false;
  VELMORA_FIELDS(GameplayGasStation_Master, GasTank, CheckGasPercentageNow)

  void Awake() override;
};

}  // namespace velmora
