#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/garage/PlayerRank_Master.h"
#include "game/shell/saves/Wallet.h"
#include "support/PlayerDataFixture.h"

using namespace velmora;

namespace {
// The home scene's rank over a stored wallet, with one rank label, the XP bar and a crown.
class RankTest : public PlayerDataFixture {
 protected:
  // The editor's default table: rank i completes at (i + 1) million XP and pays 10,000, 1 and 1.
  static PlayerRank_Master::RankTable DefaultTable(int ranks) {
    PlayerRank_Master::RankTable t;
    for (int i = 0; i < ranks; ++i) t.RankProfiles.push_back({(i + 1) * 1000000, 10000, 1, 1});
    t.RankCrownProfiles = {{"Ranks/Crown_0", 0}, {"Ranks/Crown_1", 2}};
    return t;
  }
  void Start(const PlayerData_Database& stored, int ranks = 500) {
    Store(stored);
    Bring();
    rank = GameObject::Create("Rank")->AddComponent<PlayerRank_Master>();
    rank->RankTableAsset.clear();
    rank->UseTable(DefaultTable(ranks));
    label = GameObject::Create("Label")->AddComponent<Text>();
    bar = GameObject::Create("Bar")->AddComponent<Image>();
    crown = GameObject::Create("Crown")->AddComponent<Image>();
    rank->PlayerRankTexts = {label};
    rank->RankLvlBar = bar;
    rank->RankCrownIcons = {crown};
  }
  // Past the posting and the home fold's next save.
  void Evaluate() { Run(PlayerRank_Master::kCheckRankDelay + 2.5f); }

  PlayerRank_Master* rank = nullptr;
  Text* label = nullptr;
  Image* bar = nullptr;
  Image* crown = nullptr;
};
}  // namespace

TEST_F(RankTest, PassedThresholdsAreTakenOneRankAFrameAndPaidOnce) {
  Start(PlayerData_Database(0, 100, 2500000, 0, 0, 0));
  ASSERT_TRUE(RunUntil([this] { return rank->CurrentPlayerRank > 0; }, 9.0f));
  EXPECT_EQ(rank->CurrentPlayerRank, 1);
  engine->Step(1.0f / 60.0f);
  EXPECT_EQ(rank->CurrentPlayerRank, 2);
  Evaluate();
  EXPECT_EQ(label->text, "3");
  EXPECT_FLOAT_EQ(bar->fillAmount, 2500000.0f / 3000000.0f);
  EXPECT_EQ(crown->sprite, "Ranks/Crown_1");
  EXPECT_EQ(Stored(), PlayerData_Database(2, 20100, 2500000, 2500000, 2, 2)) << "ranks 0 and 1 paid, the bar's XP kept";
}

TEST_F(RankTest, AStoredRankIsPaidNoMoreAndBelowTheThresholdNothingIs) {
  struct Case {
    const char* name;
    int storedRank, xp;
    PlayerData_Database want;
    const char* shown;
  } cases[] = {
      {"rank 1 passes its threshold", 1, 2500000, {1, 10000, 2500000, 2500000, 1, 2}, "3"},
      {"rank 3 below its threshold", 3, 2500000, {0, 0, 2500000, 2500000, 0, 3}, "4"},
      {"no XP", 0, 0, {0, 0, 0, 0, 0, 0}, "1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    Start(PlayerData_Database(0, 0, c.xp, 0, 0, c.storedRank));
    Evaluate();
    EXPECT_EQ(Stored(), c.want);
    EXPECT_EQ(label->text, c.shown);
    for (int i = 0; i < c.storedRank; ++i) EXPECT_EQ(rank->Clamied_Rank_Rewards[static_cast<size_t>(i)], 1);
  }
}

// The last rank is the highest and pays nothing; a stored rank beyond the table is its last rank.
TEST_F(RankTest, TheLastRankEndsTheLoopAndARankBeyondTheTableIsClamped) {
  Start(PlayerData_Database(0, 0, 5000000, 0, 0, 0), 3);
  Evaluate();
  EXPECT_EQ(Stored(), PlayerData_Database(2, 20000, 5000000, 5000000, 2, 2));
  TearDown();
  SetUp();
  Start(PlayerData_Database(0, 0, 5000000, 0, 0, 7), 3);
  Evaluate();
  EXPECT_EQ(rank->CurrentPlayerRank, 2);
  EXPECT_EQ(label->text, "3");
  EXPECT_EQ(Stored(), PlayerData_Database(0, 0, 5000000, 5000000, 0, 2));
}

// A purchase inside the home fold's hold and the rank's posting a few seconds later: the posting adds
// its rewards to the wallet and replaces nothing, so both reach the file.
TEST_F(RankTest, AChargeInsideTheFoldsHoldSurvivesTheRankPosting) {
  Start(PlayerData_Database(0, 5000, 1500000, 0, 0, 0));
  Run(0.3f);
  ASSERT_TRUE(Wallet::Pay(Wallet::Currency::Money, 1200, {}));
  Wallet::Post({.money = 300});
  Evaluate();
  EXPECT_EQ(Stored(), PlayerData_Database(1, 5000 - 1200 + 300 + 10000, 1500000, 1500000, 1, 1));
}

TEST_F(RankTest, TheShippedTableIsUsed) {
  rank = GameObject::Create("Rank")->AddComponent<PlayerRank_Master>();
  Run(0.05f);
  ASSERT_EQ(rank->RankProfiles.size(), 100u);
  EXPECT_EQ(rank->Clamied_Rank_Rewards.size(), 100u);
  EXPECT_EQ(rank->RankCrownProfiles.size(), 10u);

  PlayerRank_Master::RankTable falling = DefaultTable(3);
  falling.RankProfiles[2].RankRequiredPoints = 1;
  EXPECT_NE(PlayerRank_Master::Problem(falling).find("rank 2"), std::string::npos);
  rank->UseTable(falling);
  EXPECT_TRUE(rank->RankProfiles.empty()) << "a bad table evaluates nothing";
}
