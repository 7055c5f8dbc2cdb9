/*
 * Moves the player's XP bar and rank forward and pays the rewards of the ranks passed. Two timers
 * set in Start raise the first flags; after that each step raises the flag of the next, from
 * copying the stored values through filling the bar to the rank loop. The loop's end posts the
 * rewards to the wallet after a short delay and asks for the crown again. The rank is an index
 * from zero into RankProfiles, and an empty table stops the chain at its first steps.
 */
#include "game/garage/PlayerRank_Master.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/Assets.h"
#include "engine/io/SaveReadReport.h"
#include "engine/reflect/Fields.h"
#include "game/shell/saves/PlayerData_Master.h"
#include "game/shell/saves/Wallet.h"

namespace velmora {

VELMORA_COMPONENT(PlayerRank_Master);

void PlayerRank_Master::Awake() {
  if (!instance) instance = this;
}

void PlayerRank_Master::Start() {
  // A table taken in before Start is kept, and the asset is then not read.
  if (RankProfiles.empty() && !RankTableAsset.empty()) {
    RankTable table;
    const auto text = Assets::ReadText(RankTableAsset);
    SaveReadReport report(RankTableAsset);
    if (!text || !reflect::ReadText(*text, table, &report)) Log::Error("the rank table ", RankTableAsset, " can't be read");
    // Called after a failed read too: a table left empty is refused by Problem.
    UseTable(table);
  }
  // The stored values are copied at 7 seconds and the rank is checked at 8. The other way round,
  // the check would compare an XP of 0.
  Invoke(kCheckRankDataDelay, [this] { Check_PlayerRankData = true; });
  Invoke(kCheckRankDelay, [this] { CheckRank = true; });
}

std::string PlayerRank_Master::Problem(const RankTable& table) {
  if (table.RankProfiles.empty()) return "it has no ranks";
  // Thresholds must rise strictly: 1000 followed by 1000 is refused and reported as rank 1.
  for (size_t i = 1; i < table.RankProfiles.size(); ++i)
    if (table.RankProfiles[i].RankRequiredPoints <= table.RankProfiles[i - 1].RankRequiredPoints)
      return "the XP of rank " + std::to_string(i) + " does not rise above the rank before it";
  for (const RankCrownProfile& crown : table.RankCrownProfiles)
    if (crown.RequiredRank >= static_cast<int>(table.RankProfiles.size()) || crown.NewRankCrownIcon.empty())
      return "the crown \"" + crown.NewRankCrownIcon + "\" names no rank of the table";
  return {};
}

void PlayerRank_Master::UseTable(const RankTable& table) {
  const std::string problem = Problem(table);
  if (!problem.empty()) Log::Error("the rank table is not used: ", problem);
  // It is all or nothing: one bad crown drops the ranks as well. The claimed flags start again at
  // 0, so this has to come before ClaimedFlags marks the paid ranks.
  RankProfiles = problem.empty() ? table.RankProfiles : std::vector<RankProfile>{};
  RankCrownProfiles = problem.empty() ? table.RankCrownProfiles : std::vector<RankCrownProfile>{};
  Clamied_Rank_Rewards.assign(RankProfiles.size(), 0);
}

void PlayerRank_Master::Update() { PlayerRank_Master_ApplyNewRank(); }

void PlayerRank_Master::PlayerRank_Master_ApplyNewRank() {
  // A flag raised by one step is seen by the steps below it in the same frame, so a short climb
  // can check the rank, fill the bar and pay the first reward at once.
  ClaimedFlags();
  RankCheck();
  CrownChoice();
  CrownDisplay();
  BarAnimation();
  RankUpLoop();
}

void PlayerRank_Master::ShowRank() {
  // The index counts from zero and the label from one: rank 0 reads "1".
  for (const Ref<Text>& label : PlayerRankTexts)
    if (Text* t = label.get()) t->text = std::to_string(CurrentPlayerRank + 1);
}

// Cumulative XP against the current rank's cumulative threshold; past it the bar is full.
void PlayerRank_Master::ShowBar() {
  const float threshold = static_cast<float>(RankProfiles[static_cast<size_t>(CurrentPlayerRank)].RankRequiredPoints);
  // With 1500 XP and a threshold of 2000 the bar stands at 0.75, even if the rank before ended at
  // 1000. The threshold is the divisor and must not be 0.
  _RankLvlBar = std::clamp(CurrentPlayer_XP_Points / threshold, 0.0f, 1.0f);
  for (const Ref<Image>* bar : {&RankLvlBar, &Tutorial_RankLvlBar})
    if (Image* image = bar->get()) {
      image->type = Image::Type::Filled;
      image->fillAmount = _RankLvlBar;
    }
}

// The claimed flags are not stored: every rank below the stored one counts as paid. A stored rank
// beyond the table is taken as its last rank.
void PlayerRank_Master::ClaimedFlags() {
  if (!Check_PlayerRankData) return;
  const PlayerData_Master* owner = PlayerData_Master::instance.get();
  // Without an owner the request stays raised and is tried again next frame.
  if (!owner) return;
  Check_PlayerRankData = false;
  if (RankProfiles.empty()) {
    CheckRank = false;
    return;
  }
  Player_XP_Points = static_cast<float>(owner->Player_XP_Points);
  CurrentPlayer_XP_Points = static_cast<float>(owner->CurrentPlayer_XP_Points);
  // In a table of 50 ranks a stored 60 becomes 49. The empty table has to be turned away above, as
  // its upper bound would be -1.
  Rank = CurrentPlayerRank = std::clamp(owner->Player_Rank, 0, LastRank());
  if (Rank != owner->Player_Rank) Log::Error("the stored rank ", owner->Player_Rank, " is beyond the rank table");
  // A stored rank of 3 marks 0, 1 and 2 as paid and leaves 3 open for the loop.
  for (int i = 0; i < Rank; ++i) Clamied_Rank_Rewards[static_cast<size_t>(i)] = 1;
}

// Below the threshold the rank stays and is shown now; so is the last rank, which the loop never takes.
void PlayerRank_Master::RankCheck() {
  if (!CheckRank || RankProfiles.empty()) return;
  if (Player_XP_Points < static_cast<float>(RankProfiles[static_cast<size_t>(CurrentPlayerRank)].RankRequiredPoints) ||
      CurrentPlayerRank >= LastRank()) {
    ShowRank();
    CheckRankCrown = true;
  }
  CheckRank = false;
  FillNew_XP_Points = true;
}

// The last crown the rank has reached wins; without one the choice is tried again next frame.
void PlayerRank_Master::CrownChoice() {
  if (!CheckRankCrown) return;
  // There is no break, so a later match replaces an earlier one: with crowns for ranks 0, 5 and
  // 10, rank 7 ends on the second. The table must list them in rising order for the highest to
  // win.
  for (size_t i = 0; i < RankCrownProfiles.size(); ++i) {
    if (RankCrownProfiles[i].RequiredRank > CurrentPlayerRank) continue;
    ActiveRankCrownProfileIndx = static_cast<int>(i);
    CheckRankCrown = false;
    ApplyRankCrown = true;
  }
}

void PlayerRank_Master::CrownDisplay() {
  if (!ApplyRankCrown) return;
  ApplyRankCrown = false;
  const std::string& sprite = RankCrownProfiles[static_cast<size_t>(ActiveRankCrownProfileIndx)].NewRankCrownIcon;
  for (const Ref<Image>& icon : RankCrownIcons)
    if (Image* image = icon.get()) image->sprite = sprite;
}

void PlayerRank_Master::BarAnimation() {
  if (!FillNew_XP_Points) return;
  // CurrentPlayer_XP_Points is the XP shown, which climbs to the real XP in Player_XP_Points and
  // is cut back to it on overshoot. Storing it with the owner lets the next climb start from
  // there.
  if (CurrentPlayer_XP_Points < Player_XP_Points) CurrentPlayer_XP_Points += Time::deltaTime() * kBarSpeed;
  if (CurrentPlayer_XP_Points >= Player_XP_Points) {
    CurrentPlayer_XP_Points = Player_XP_Points;
    if (PlayerData_Master* owner = PlayerData_Master::instance.get())
      owner->CurrentPlayer_XP_Points = static_cast<int>(Player_XP_Points);
    FillNew_XP_Points = false;
    ApplyRank = true;
  }
  ShowBar();
}

// One rank a frame; the last rank of the table is the highest and its own threshold pays nothing.
void PlayerRank_Master::RankUpLoop() {
  if (!ApplyRank) return;
  if (CurrentPlayerRank >= LastRank()) return EndLoop();
  const size_t current = static_cast<size_t>(CurrentPlayerRank);
  const RankProfile& rank = RankProfiles[current];
  // The claimed flag keeps a reward from being paid twice. With thresholds 1000, 2500 and 5000 and
  // 2600 XP, rank 0 is paid in one frame and rank 1 in the next; rank 2 is the last, so the loop
  // ends there.
  if (CurrentPlayer_XP_Points < static_cast<float>(rank.RankRequiredPoints) || Clamied_Rank_Rewards[current] == 1)
    return EndLoop();
  NewMoney += rank.RankMoneyReward;
  NewGolds += rank.RankGoldsReward;
  NewSkillPoints += rank.RankSkillPointsReward;
  Clamied_Rank_Rewards[current] = 1;
  ++Rank;
  ++CurrentPlayerRank;
  ShowBar();
  ShowRank();
  if (CurrentPlayerRank >= LastRank()) EndLoop();
}

void PlayerRank_Master::EndLoop() {
  // Lowered at once so that the loop ends, and posts, once for each climb.
  ApplyRank = false;
  Invoke(kPostingDelay, [this] { Trigger_Check_NewPlayerData(); });
}

// The rewards are added to what is pending: a charge or reward not folded yet stays.
void PlayerRank_Master::Trigger_Check_NewPlayerData() {
  CheckRankCrown = true;
  if (PlayerData_Master* owner = PlayerData_Master::instance.get()) owner->Player_Rank = Rank;
  Wallet::Post({.golds = NewGolds, .money = NewMoney, .skillsPoints = NewSkillPoints});
  // The amounts stay readable for three seconds after they are posted.
  Invoke(kClearRewardsDelay, [this] { NewMoney = NewGolds = NewSkillPoints = 0; });
}

}  // namespace velmora
