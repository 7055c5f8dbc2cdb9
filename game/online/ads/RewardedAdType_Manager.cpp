/*
 * Turns a press into a delayed request on the shared ads master.
 */
#include "game/online/ads/RewardedAdType_Manager.h"

#include "engine/core/ComponentRegistry.h"
#include "game/online/ads/Rewarded_Ads_Master.h"

namespace velmora {

VELMORA_COMPONENT(RewardedAdType_Manager);

void RewardedAdType_Manager::OnClick() {
  Invoke(0.1f, [this] {
    auto* ads = Rewarded_Ads_Master::instance.get();
    // Checked when the delay ends, so a hold-back set after the press still counts.
    if (DontRequest_Ad || !ads) return;
    ads->_ShowRewardedAdID = Name(rewardedAdType);
    ads->AskFor_RewardedAdRequest = true;
  });
}

}  // namespace velmora
