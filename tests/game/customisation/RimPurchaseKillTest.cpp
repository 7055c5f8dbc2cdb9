#include <gtest/gtest.h>

#include <string>

#include "game/customisation/RimsCatalogue.h"
#include "support/HomeCarKillFixture.h"

namespace {

// The game bought rims at home and was killed in the middle of saving them: after the next start
// the wallet and the car's rims agree, both changed or neither.
class RimPurchaseKill : public HomeCarKillFixture {
 protected:
  void Seed() override {
    SeedHome(R"({"Player_Money":5000})", R"("carBuilds_Database":{"BuildsPurchased":[1,0,0],"ActiveBuild":0},)");
  }
};

TEST_F(RimPurchaseKill, WalletAndCarFileAgreeAfterAKillWhileSaving) {
  // The rims screen from the customisation menu, the first catalogue rim on all four wheels.
  const std::string buy = Script("buy.txt",
                                 "14 click Canvas/HomeMenu/GarageButton\n"
                                 "14.5 click Canvas/GarageMenu/CustomizationsButton\n"
                                 "15 click Canvas/CustomizationsMenu/RimsButton\n"
                                 "15.5 click Canvas/CarRims_Menu/RimsList/Viewport/Content/RimCard1\n"
                                 "16 click Canvas/CarRims_Menu/RimsBuy_Button\n"
                                 "16.5 click Canvas/MessageContainer/Yes_No_Container/YesButton\n"
                                 "40 quit\n");
  const std::string again = Script("again.txt", "14 quit\n");
  const std::string rim = velmora::RimsCatalogue::Names()[1];
  struct Case {
    const char* name;
    const char* heldAt;  // the save whose temporary file holds the game
    bool bought;
  } cases[] = {
      {"before the purchase is written down", "PendingSaves.json", false},
      {"after it is written down, before the car's file and the wallet are", "Sandstorm_1_CarCustomization.json", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NO_FATAL_FAILURE(KillAndRead(c.heldAt, buy, again));
    const velmora::Rims_Database& rims = car.car_CustomizationsDatabaseMaster.rims_Database;
    EXPECT_EQ(rims.EquipedFrontRimsName, c.bought ? rim : "RimStock");
    EXPECT_EQ(rims.EquipedRearRimsName, c.bought ? rim : "RimStock");
    // The first rim costs 180 a wheel.
    EXPECT_EQ(wallet.Player_Money, c.bought ? 5000 - 4 * 180 : 5000);
  }
}

}  // namespace
