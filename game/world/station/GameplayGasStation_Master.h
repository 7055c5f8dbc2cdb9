#pragma once
#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/reflect/Fields.h"
#include "engine/ui/Image.h"

namespace velmora {

// The map's gas station: the HUD fuel gauge with its low-fuel warning, and whether the station's
// prompt or screen is up.
class GameplayGasStation_Master : public Component {
 public:
  static constexpr float kGaugeLitres = 50.0f;
  static constexpr float kGaugeFill = 0.425f;
  static constexpr float kWarningLitres = 5.0f;
  static constexpr float kBlinkHalfPeriod = 0.35f;

  static inline Ref<GameplayGasStation_Master> instance;

  // The player's tank in whole litres, as the gauge shows it.
  int GasTank = 0;
  // Request: redraw the gauge and check the low-fuel warning.
  bool CheckGasPercentageNow = false;
  Ref<Image> GasBarMask, GasBar, GasIcon;
  bool isGasWarningActive = false;
  int isGasWarningActiveIndx = 0;
  float redAlertTimer = 0.0f, whiteAlertTimer = 0.0f;
  // The station's prompt is up during a stop; its screen is open.
  bool isGasStationOnHold = false;
  bool isGasStationStage = false;
  VELMORA_FIELDS(GameplayGasStation_Master, GasTank, CheckGasPercentageNow, GasBarMask, GasBar, GasIcon,
                 isGasWarningActive, isGasWarningActiveIndx, isGasStationOnHold, isGasStationStage)

  void Awake() override;
  void Update() override;

 private:
  void CheckGasPercentage();
  void GasWarningBlink();
};

}  // namespace velmora
