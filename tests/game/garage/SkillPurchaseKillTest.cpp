#include <gtest/gtest.h>

#include <string>

#include "support/HomeCarKillFixture.h"

namespace {

// The game bought a skill at home and was killed in the middle of saving it: after the next start
// the skill points and the car's skill flags agree, both changed or neither.
class SkillPurchaseKill : public HomeCarKillFixture {
 protected:
  void Seed() override {
    SeedHome(R"({"Player_Money":500,"Player_Skills_Points":4})",
                             R"("carSkills_Database":{"isSkillUnlocked":[1,1,0,0,0,0,0],"isSkillPurchased":[1,0,0,0,0,0,0]},)"
                             R"("carBuilds_Database":{"BuildsPurchased":[1,0,0],"ActiveBuild":0},)");
  }
};

TEST_F(SkillPurchaseKill, WalletAndCarFileAgreeAfterAKillWhileSaving) {
  // The skills screen from the home menu, the next skill (3 points) bought.
  const std::string buy = Script("buy.txt",
                                 "14 click Canvas/HomeMenu/GarageButton\n"
                                 "14.5 click Canvas/GarageMenu/SkillsButton\n"
                                 "15 click Canvas/CarSkillsMastery_Menu/SkillsBuy_Button\n"
                                 "16 click Canvas/MessageContainer/Yes_No_Container/YesButton\n"
                                 "40 quit\n");
  const std::string again = Script("again.txt", "14 quit\n");
  struct Case {
    const char* name;
    const char* heldAt;  // the save whose temporary file holds the game
    int skillPoints;
    std::vector<int> purchased;
  } cases[] = {
      {"before the purchase is written down", "PendingSaves.json", 4, {1, 0, 0, 0, 0, 0, 0}},
      {"after it is written down, before the car's file and the wallet are", "Sandstorm_1_CarCustomization.json", 1,
       {1, 1, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NO_FATAL_FAILURE(KillAndRead(c.heldAt, buy, again));
    EXPECT_EQ(wallet.Player_Skills_Points, c.skillPoints);
    EXPECT_EQ(car.car_CustomizationsDatabaseMaster.carSkills_Database.isSkillPurchased, c.purchased);
  }
}

}  // namespace
