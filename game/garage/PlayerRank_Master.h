#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Record.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace velmora {

// The player's rank, evaluated once per visit of the home scene a few seconds after it starts: the
// XP bar climbs from the XP last shown to the wallet's XP, every rank threshold passed is taken one
// rank a frame paying its one-time reward, and the rewards and the new rank go to the home scene's
// owner of the player data file. The rank table and the crowns are authored ("Tables/Ranks.json").
class PlayerRank_Master : public Component {
 public:
  static constexpr float kCheckRankDataDelay = 7.0f, kCheckRankDelay = 8.0f;
  static constexpr float kPostingDelay = 0.5f, kClearRewardsDelay = 3.0f;
  static constexpr float kBarSpeed = 25000.0f * 500.0f;

  struct RankProfile {
    int RankRequiredPoints = 0;  // cumulative XP at which this rank is completed
    int RankMoneyReward = 0;
    int RankGoldsReward = 0;
    int RankSkillPointsReward = 0;
    bool operator==(const RankProfile&) const = default;
    void CheckRead(reflect::ReadContext& ctx) {
      reflect::AtLeast(ctx, "RankRequiredPoints", RankRequiredPoints, 1);
      reflect::AtLeast(ctx, "RankMoneyReward", RankMoneyReward, 0);
      reflect::AtLeast(ctx, "RankGoldsReward", RankGoldsReward, 0);
      reflect::AtLeast(ctx, "RankSkillPointsReward", RankSkillPointsReward, 0);
    }
    VELMORA_FIELDS(RankProfile, RankRequiredPoints, RankMoneyReward, RankGoldsReward, RankSkillPointsReward)
  };
  struct RankCrownProfile {
    std::string NewRankCrownIcon;  // sprite name
    int RequiredRank = 0;          // lowest rank index that shows it
    bool operator==(const RankCrownProfile&) const = default;
    void CheckRead(reflect::ReadContext& ctx) { reflect::AtLeast(ctx, "RequiredRank", RequiredRank, 0); }
    VELMORA_FIELDS(RankCrownProfile, NewRankCrownIcon, RequiredRank)
  };
  // The authored table document.
  struct RankTable {
    std::vector<RankProfile> RankProfiles;
    std::vector<RankCrownProfile> RankCrownProfiles;
    bool operator==(const RankTable&) const = default;
    VELMORA_FIELDS(RankTable, RankProfiles, RankCrownProfiles)
  };

  static inline Ref<PlayerRank_Master> instance;

  std::string RankTableAsset = "Tables/Ranks.json";
  std::vector<Ref<Text>> PlayerRankTexts;
  Ref<Image> RankLvlBar;
  Ref<Image> Tutorial_RankLvlBar;
  std::vector<Ref<Image>> RankCrownIcons;
  float Player_XP_Points = 0.0f;
  float CurrentPlayer_XP_Points = 0.0f;
  int Rank = 0;
  int CurrentPlayerRank = 0;
  float _RankLvlBar = 0.0f;
  std::vector<RankProfile> RankProfiles;
  std::vector<int> Clamied_Rank_Rewards;
  std::vector<RankCrownProfile> RankCrownProfiles;
  int ActiveRankCrownProfileIndx = 0;
  int NewMoney = 0, NewGolds = 0, NewSkillPoints = 0;
  bool Check_PlayerRankData = false, CheckRank = false, CheckRankCrown = false, ApplyRankCrown = false,
       FillNew_XP_Points = false, ApplyRank = false;

  VELMORA_FIELDS(PlayerRank_Master, RankTableAsset, PlayerRankTexts, RankLvlBar, Tutorial_RankLvlBar, RankCrownIcons,
                 Player_XP_Points, CurrentPlayer_XP_Points, Rank, CurrentPlayerRank, ActiveRankCrownProfileIndx,
                 NewMoney, NewGolds, NewSkillPoints, Check_PlayerRankData, CheckRank, CheckRankCrown,
                 ApplyRankCrown, FillNew_XP_Points, ApplyRank)

  // What is wrong with a table (thresholds that do not rise, a crown beyond the ranks); empty when
  // nothing is.
  static std::string Problem(const RankTable& table);
  // Takes a table in, with a claimed flag per rank; an empty table when it has a problem.
  void UseTable(const RankTable& table);

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void PlayerRank_Master_ApplyNewRank();
  void ClaimedFlags();
  void RankCheck();
  void CrownChoice();
  void CrownDisplay();
  void BarAnimation();
  void RankUpLoop();
  void EndLoop();
  void Trigger_Check_NewPlayerData();
  void ShowRank();
  void ShowBar();
  int LastRank() const { return static_cast<int>(RankProfiles.size()) - 1; }
};

}  // namespace velmora
