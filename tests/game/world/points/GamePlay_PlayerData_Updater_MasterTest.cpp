/*
 * Checks how rewards posted to the wallet are folded into the player's stored data on the map. A
 * posted change stays pending until the driver has a car; the fold then applies the skill factor,
 * updates the profile and the file, and clears the request flags. A purchase goes through the same
 * fold without waiting for a frame.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/io/Files.h"
#include "game/shell/saves/Wallet.h"
#include "support/MapWalletFixture.h"

using namespace velmora;

using MapFold = MapWalletFixture;

// For example, a factor of 3.9 on XP counts as 3, so 1000 XP become 3000, while the 2 gold and 3
// skill points beside them stay as posted.
TEST_F(MapFold, OnlyTheCarsFirstSkillMultipliesAndOnlyMoneyAndXpRewards) {
  struct Case {
    const char* name;
    std::vector<SkillsProfile> list;
    std::vector<int> purchased;
    bool racing, cut;
    // The pending change lists gold, money, XP and skill points; the wanted wallet has shown XP
    // before the skill points and the rank at the end.
    WalletDelta pending;
    PlayerData_Database want;
  } cases[] = {
      {"race credits while racing", {Skill(StaticSkills::RaceCredits, 2)}, {1}, true, false, {0, 5000, 0, 0},
       {0, 10000, 0, 0, 0, 0}},
      {"the same with the cut", {Skill(StaticSkills::RaceCredits, 2)}, {1}, true, true, {0, 5000, 0, 0},
       {0, 5000, 0, 0, 0, 0}},
      {"race credits in free drive", {Skill(StaticSkills::RaceCredits, 2)}, {1}, false, false, {0, 5000, 0, 0},
       {0, 5000, 0, 0, 0, 0}},
      {"credits not bought", {Skill(StaticSkills::Credits, 2)}, {0}, false, false, {0, 5000, 0, 0},
       {0, 5000, 0, 0, 0, 0}},
      {"credits not first", {Skill(StaticSkills::Drifting, 2), Skill(StaticSkills::Credits, 2)}, {1, 1}, false, false,
       {0, 5000, 0, 0}, {0, 5000, 0, 0, 0, 0}},
      {"whole xp factor, gold and skill points plain", {Skill(StaticSkills::XPPoints, 3.9f)}, {1}, false, false,
       {2, 100, 1000, 3}, {2, 100, 3000, 0, 3, 0}},
      {"race xp with an empty list", {}, {}, true, false, {0, 0, 1000, 0}, {0, 0, 1000, 0, 0, 0}},
  };
  Bring();
  Run(0.2f);
  ASSERT_TRUE(owner->isWalletRead());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // An empty wallet makes the wanted values equal to the folded change alone.
    profile->SetWallet({});
    skills->Skills = c.list;
    skills->isSkillPurchased = c.purchased;
    pause->inRacing = c.racing;
    // The fold clears this flag, so each case has to set it again before it posts.
    profile->Cut_PlayerNewRewardsOnly = c.cut;
    Wallet::Post(c.pending);
    Run(0.05f);
    EXPECT_EQ(profile->Wallet(), c.want);
    EXPECT_EQ(Stored(), c.want);
    EXPECT_FALSE(profile->CheckNewPlayer_Data);
    EXPECT_FALSE(profile->Cut_PlayerNewRewardsOnly);
  }
}

TEST_F(MapFold, TheStoredWalletIsReadAndAChangeWaitsForTheCar) {
  Store(PlayerData_Database(3, 10000, 500, 400, 1, 0));
  Bring(false);
  Run(0.2f);
  EXPECT_EQ(profile->Wallet(), PlayerData_Database(3, 10000, 500, 400, 1, 0));
  EXPECT_EQ(owner->VisualData_PlayerMoney->text, "10,000");
  EXPECT_EQ(owner->VisualData_PlayerRank->text, "1") << "ranks count from 1, as at home";

  Wallet::Post({.money = 250, .skillsPoints = 2});
  // Without a car the change stays pending for these 30 frames, and the file keeps its old amount.
  Run(0.5f);
  EXPECT_TRUE(profile->CheckNewPlayer_Data);
  EXPECT_EQ(Stored().Player_Money, 10000);
  map->Player = car;
  Run(0.05f);
  EXPECT_EQ(Stored(), PlayerData_Database(3, 10250, 500, 400, 3, 0));
  EXPECT_EQ(owner->VisualData_PlayerMoney->text, "10,250");

  // A fold with nothing in it writes nothing.
  std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
  const auto before = std::filesystem::last_write_time(file);
  profile->CheckNewPlayer_Data = true;
  Run(0.5f);
  EXPECT_FALSE(profile->CheckNewPlayer_Data);
  EXPECT_EQ(std::filesystem::last_write_time(file), before);
}

// A purchase folds what is pending with the car's multiplier and adds its charge as it is.
TEST_F(MapFold, APurchaseOnTheMapFoldsThroughTheMapsOwner) {
  Store(PlayerData_Database(0, 1000, 0, 0, 0, 0));
  Bring();
  skills->Skills = {Skill(StaticSkills::Credits, 2)};
  skills->isSkillPurchased = {1};
  Run(0.2f);
  Wallet::Post({.money = 100});
  ASSERT_TRUE(Wallet::Pay(Wallet::Currency::Money, 1000, {{folder + "Goods.json", "{}"}}));
  // 1000 + 100 x 2 - 1000 = 200; a charge that was doubled too would not leave this. No frame runs
  // between the payment and this check, so the payment itself has folded and stored.
  EXPECT_EQ(Stored(), PlayerData_Database(0, 200, 0, 0, 0, 0));
  EXPECT_TRUE(Files::Exists(folder + "Goods.json"));
  // One more than the 200 left is refused, and so is one gold from a balance of 0.
  EXPECT_FALSE(Wallet::Pay(Wallet::Currency::Money, 201, {}));
  EXPECT_FALSE(Wallet::Pay(Wallet::Currency::Golds, 1, {}));
}
