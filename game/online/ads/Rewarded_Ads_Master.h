#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/reflect/Record.h"

namespace velmora {

// The one way to rewarded videos. A video is shown only when a button asked for its placement
// and the caller confirmed; its results name that placement, so one offer's reward is never
// taken by another. Until an ad network is wired in, no video is ever ready.
class Rewarded_Ads_Master : public Component {
 public:
  static inline Ref<Rewarded_Ads_Master> instance;

  bool AskFor_RewardedAdRequest = false;
  bool Confirm_RewardedAdRequest = false;
  // The placement asked for ("GasRefill", "TiresRefill").
  std::string _ShowRewardedAdID;
  // The last video's results and the placement they belong to; cleared by the offer that uses them.
  bool GotReward = false;
  bool isAdComplete = false;
  std::string RewardedAdID;

  VELMORA_FIELDS(Rewarded_Ads_Master, AskFor_RewardedAdRequest, Confirm_RewardedAdRequest, _ShowRewardedAdID,
                 GotReward, isAdComplete, RewardedAdID)

  // Results of a video that ends up rewarded and closed for a placement.
  bool RewardedAndClosedFor(const std::string& placement) const {
    return GotReward && isAdComplete && RewardedAdID == placement;
  }
  // Drops the results of that placement only.
  void ClearResultsOf(const std::string& placement);

  void Awake() override;
  void Update() override;

 private:
  void ShowRewardedAd();
};

}  // namespace velmora
