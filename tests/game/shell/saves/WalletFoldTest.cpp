#include <gtest/gtest.h>

#include <climits>

#include "engine/core/GameObject.h"
#include "game/shell/saves/PlayerDataProfile.h"
#include "game/shell/saves/WalletFold.h"
#include "support/EngineFixture.h"

using namespace velmora;

TEST(WalletFold, SumsAndProductsStopAtTheIntRange) {
  EXPECT_EQ(WalletFold::Add(INT_MAX - 10, 100), INT_MAX);
  EXPECT_EQ(WalletFold::Add(INT_MIN + 5, -6), INT_MIN);
  EXPECT_EQ(WalletFold::Add(1200, -500), 700);
  EXPECT_EQ(WalletFold::Multiply(INT_MAX / 2 + 1, 2), INT_MAX);
  EXPECT_EQ(WalletFold::Multiply(-1000, 3), -3000);
}

using MapFoldTest = EngineFixture;

TEST_F(MapFoldTest, FirstSkillMultipliesRewardsOnly) {
  auto skill = [](StaticSkills kind, float points) {
    SkillsProfile s;
    s.SkillName = kind;
    s.SkillPoints = points;
    return std::vector<SkillsProfile>{s};
  };
  struct Case {
    const char* name;
    std::vector<SkillsProfile> skills;
    std::vector<int> purchased;
    bool inRacing;
    bool cut;
    int pendingMoney, pendingXp;
    int wantMoney, wantXp;
  } cases[] = {
      {"race credits bought", skill(StaticSkills::RaceCredits, 2.9f), {1}, true, false, 1000, 50, 3000, 150},
      {"cut skips the skill", skill(StaticSkills::RaceCredits, 2), {1}, true, true, 1000, 50, 2000, 150},
      {"credits not bought", skill(StaticSkills::Credits, 2), {0}, false, false, 1000, 50, 2000, 150},
      {"free-drive skill in a race", skill(StaticSkills::Credits, 2), {1}, true, false, 1000, 50, 2000, 150},
      {"xp skill", skill(StaticSkills::XPPoints, 3), {1}, false, false, 1000, 50, 2000, 250},
      {"no skills", {}, {}, false, false, 1000, 50, 2000, 150},
      {"charge is never multiplied", skill(StaticSkills::Credits, 2), {1}, false, false, -500, 0, 500, 100},
      {"reward saturates", skill(StaticSkills::Credits, 5), {1}, false, false, INT_MAX / 2, 0, INT_MAX, 100},
  };
  auto* profile = GameObject::Create("Profile")->AddComponent<PlayerDataProfile>();
  for (const auto& c : cases) {
    profile->Player_Money = 1000;
    profile->Player_XP_Points = 100;
    profile->Player_Golds = 5;
    profile->Player_Rank = 3;
    profile->Rewarded_Money = c.pendingMoney;
    profile->Rewarded_XP_Points = c.pendingXp;
    profile->Rewarded_Golds = 2;
    profile->Cut_PlayerNewRewardsOnly = c.cut;
    profile->CheckNewPlayer_Data = true;
    ASSERT_TRUE(WalletFold::FoldOnMap(*profile, c.skills, c.purchased, c.inRacing)) << c.name;
    EXPECT_EQ(profile->Player_Money, c.wantMoney) << c.name;
    EXPECT_EQ(profile->Player_XP_Points, c.wantXp) << c.name;
    EXPECT_EQ(profile->Player_Golds, 7) << c.name;
    EXPECT_EQ(profile->Player_Rank, 3) << c.name;
    EXPECT_EQ(profile->Rewarded_Money, 0) << c.name;
    EXPECT_FALSE(profile->Cut_PlayerNewRewardsOnly) << c.name;
    EXPECT_FALSE(profile->CheckNewPlayer_Data) << c.name;
  }
  profile->Rewarded_Money = 10;
  EXPECT_FALSE(WalletFold::FoldOnMap(*profile, {}, {}, false));
  EXPECT_EQ(profile->Rewarded_Money, 10);
}
