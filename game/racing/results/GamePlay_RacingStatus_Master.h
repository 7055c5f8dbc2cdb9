#pragma once
#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/reflect/Fields.h"

namespace velmora {

// The race end on the map. What a race already won pays from then on is authored here, and the
// progress runner stands still while the finish-line stage runs.
class GamePlay_RacingStatus_Master : public Component {
 public:
  static inline Ref<GamePlay_RacingStatus_Master> instance;

  static constexpr int kMinimumMoney = 500, kMinimumXP = 250;

  int MinimumRaceReward_Money = kMinimumMoney;
  int MinimumRaceReward_XP_Points = kMinimumXP;
  bool isRaceFinishLine_Stage = false;
  VELMORA_FIELDS(GamePlay_RacingStatus_Master, MinimumRaceReward_Money, MinimumRaceReward_XP_Points,
                 isRaceFinishLine_Stage)

  void Awake() override;
};

}  // namespace velmora
