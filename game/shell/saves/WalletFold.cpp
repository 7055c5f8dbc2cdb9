#include "game/shell/saves/WalletFold.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "game/shell/saves/PlayerDataProfile.h"

namespace velmora {

namespace {
int Saturate(int64_t v) {
  return static_cast<int>(std::clamp<int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

using Skill = StaticSkills;

// A reward is multiplied by the car's first skill when it is the matching one and bought;
// a charge is never multiplied.
int Reward(int value, int pending, Skill wanted, const std::vector<SkillsProfile>& skills,
           const std::vector<int>& purchased) {
  bool multiplied = pending > 0 && !skills.empty() && skills[0].SkillName == wanted && !purchased.empty() &&
                    purchased[0] == 1;
  int gain = multiplied ? WalletFold::Multiply(pending, static_cast<int>(skills[0].SkillPoints)) : pending;
  return WalletFold::Add(value, gain);
}
}  // namespace

int WalletFold::Add(int value, int delta) { return Saturate(static_cast<int64_t>(value) + delta); }

int WalletFold::Multiply(int value, int factor) { return Saturate(static_cast<int64_t>(value) * factor); }

bool WalletFold::FoldOnMap(PlayerDataProfile& profile,
                           const std::vector<SkillsProfile>& skills,
                           const std::vector<int>& isSkillPurchased, bool inRacing) {
  if (!profile.CheckNewPlayer_Data) return false;
  int golds = profile.Player_Golds, money = profile.Player_Money, xp = profile.Player_XP_Points;
  int skillsPoints = profile.Player_Skills_Points;
  int pendingGolds = profile.Rewarded_Golds, pendingMoney = profile.Rewarded_Money;
  int pendingXp = profile.Rewarded_XP_Points, pendingSkills = profile.Rewarded_Skills_Points;
  profile.Rewarded_Golds = profile.Rewarded_Money = profile.Rewarded_XP_Points = profile.Rewarded_Skills_Points = 0;

  if (profile.Cut_PlayerNewRewardsOnly) {
    money = Add(money, pendingMoney);
    xp = Add(xp, pendingXp);
    profile.Cut_PlayerNewRewardsOnly = false;
  } else {
    money = Reward(money, pendingMoney, inRacing ? Skill::RaceCredits : Skill::Credits, skills, isSkillPurchased);
    xp = Reward(xp, pendingXp, inRacing ? Skill::RaceXPPoints : Skill::XPPoints, skills, isSkillPurchased);
  }
  golds = Add(golds, pendingGolds);
  skillsPoints = Add(skillsPoints, pendingSkills);

  profile.Player_Golds = golds;
  profile.Player_Money = money;
  profile.Player_XP_Points = xp;
  profile.Player_Skills_Points = skillsPoints;
  profile.CheckNewPlayer_Data = false;
  return true;
}

}  // namespace velmora
