#include "game/online/ads/Rewarded_Ads_Master.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"

namespace velmora {

VELMORA_COMPONENT(Rewarded_Ads_Master);

void Rewarded_Ads_Master::Awake() {
  if (!instance) instance = this;
}

void Rewarded_Ads_Master::Update() { ShowRewardedAd(); }

void Rewarded_Ads_Master::ClearResultsOf(const std::string& placement) {
  if (RewardedAdID != placement) return;
  GotReward = isAdComplete = false;
  RewardedAdID.clear();
}

// No ad network is wired in yet, so no video is loaded: the request ends without a result.
void Rewarded_Ads_Master::ShowRewardedAd() {
  if (!AskFor_RewardedAdRequest || !Confirm_RewardedAdRequest) return;
  Log::Info("no rewarded video is ready for ", _ShowRewardedAdID);
  AskFor_RewardedAdRequest = Confirm_RewardedAdRequest = false;
}

}  // namespace velmora
