#pragma once
#include "engine/core/Component.h"
#include "engine/core/ComponentAction.h"
#include "engine/core/DocumentContext.h"
#include "engine/reflect/Record.h"

namespace velmora {

// A rewarded-video button: a press asks the ads master for its placement 0.1 s later, unless
// its owner holds it back.
class RewardedAdType_Manager : public Component {
 public:
  enum class rewardedAdTypes { GasRefill, TiresRefill };

  rewardedAdTypes rewardedAdType = rewardedAdTypes::GasRefill;
  bool DontRequest_Ad = false;

  VELMORA_FIELDS(RewardedAdType_Manager, rewardedAdType, DontRequest_Ad)

  void OnClick();
  VELMORA_ACTIONS(RewardedAdType_Manager, OnClick)

  static const char* Name(rewardedAdTypes t) { return t == rewardedAdTypes::GasRefill ? "GasRefill" : "TiresRefill"; }
};

}  // namespace velmora
