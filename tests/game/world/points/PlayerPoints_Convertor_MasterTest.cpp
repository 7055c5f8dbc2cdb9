/*
 * Follows the points of a run through the convertor, the pending rewards and the map's fold to the
 * stored wallet. The convertor sits on the same object as the fold's owner, and a test hands it
 * points and raises its flag, as the end of a run would.
 */
#include <gtest/gtest.h>

#include "game/world/points/PlayerPoints_Convertor_Master.h"
#include "support/MapWalletFixture.h"

using namespace velmora;

namespace {
// A run's points through the convertor and the map's fold into the stored wallet.
class Conversion : public MapWalletFixture {
 protected:
  void SetUp() override {
    MapWalletFixture::SetUp();
    Bring();
    convertor = owner->gameObject()->AddComponent<PlayerPoints_Convertor_Master>();
    Run(0.2f);
  }
  PlayerPoints_Convertor_Master* convertor = nullptr;
};
}  // namespace

// One credit takes 25 points and one skill point 150000, both rounded down: 149999 points give
// 5999 credits and no skill point. The points multiplier works before this split, 1000 x 2 / 25 =
// 80, but the race XP factor comes after it, so 300000 XP still bring one skill point.
TEST_F(Conversion, PointsBecomeXpMoneyAndSkillPointsInTheStoredWallet) {
  struct Case {
    const char* name;
    std::vector<SkillsProfile> list;
    bool racing;
    float points;
    PlayerData_Database want;  // gold, money, XP, shown XP, skill points, rank
  } cases[] = {
      {"just short of a skill point", {}, false, 149999, {0, 5999, 149999, 0, 0, 0}},
      {"a skill point", {}, false, 150000, {0, 6000, 150000, 0, 1, 0}},
      {"less than a credit", {}, false, 24, {0, 0, 24, 0, 0, 0}},
      {"whole points multiplier", {Skill(StaticSkills::NewPointsMultiplier, 2.9f)}, false, 1000, {0, 80, 2000, 0, 0, 0}},
      {"race credits while racing", {Skill(StaticSkills::RaceCredits, 2)}, true, 75000, {0, 6000, 75000, 0, 0, 0}},
      {"race XP while racing", {Skill(StaticSkills::RaceXPPoints, 2)}, true, 150000, {0, 6000, 300000, 0, 1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    profile->SetWallet({});
    skills->Skills = c.list;
    skills->isSkillPurchased = std::vector<int>(c.list.size(), 1);
    pause->inRacing = c.racing;
    convertor->New_Points = c.points;
    convertor->Convert_XP_Points = true;
    Run(0.05f);
    EXPECT_EQ(Stored(), c.want);
    // The wallet is stored before the convertor has reset itself, so its fields get another 0.3 s.
    Run(0.3f);
    EXPECT_FLOAT_EQ(convertor->New_Points, 0.0f) << "nothing carried to the next run";
    EXPECT_EQ(convertor->Current_XP_Points, 0);
  }
}

TEST_F(Conversion, ARunWaitsForTheCar) {
  map->Player = nullptr;
  convertor->New_Points = 500;
  convertor->Convert_XP_Points = true;
  Run(1.0f);
  EXPECT_TRUE(convertor->Convert_XP_Points);
  // Nothing may reach the profile early, or the points could be counted again when the car
  // arrives.
  EXPECT_EQ(profile->Rewarded_XP_Points, 0);
  map->Player = car;
  Run(0.05f);
  EXPECT_EQ(Stored().Player_XP_Points, 500);
}
