#include <gtest/gtest.h>

#include <filesystem>

#include "engine/io/Files.h"
#include "game/shell/saves/Wallet.h"
#include "support/PlayerDataFixture.h"

using namespace velmora;

namespace {
// The charge channel in the home scene, with its owner of the player data file.
class WalletTest : public PlayerDataFixture {
 protected:
  void SetUp() override {
    PlayerDataFixture::SetUp();
    goods = dataDir + "/Resources/acct/PlayerCars/Goods.json";
    std::filesystem::create_directories(dataDir + "/Resources/acct/PlayerCars");
  }
  std::string goods;
};
}  // namespace

TEST_F(WalletTest, APurchaseIsCheckedFoldedAtOnceAndWrittenWithItsGoods) {
  Store(PlayerData_Database(4, 1200, 0, 0, 9, 0));
  Bring();
  EXPECT_FALSE(Wallet::Pay(Wallet::Currency::Money, 10, {{goods, "{}"}})) << "the wallet is not read yet";
  Run(0.3f);
  ASSERT_EQ(Wallet::Available(Wallet::Currency::Money), 1200);

  EXPECT_FALSE(Wallet::Pay(Wallet::Currency::Money, 1201, {{goods, "{\"a\":1}"}}));
  EXPECT_FALSE(Wallet::Pay(Wallet::Currency::Money, -5, {}));
  EXPECT_FALSE(Files::Exists(goods));

  // Inside the fold's hold after its load, and twice in one frame: both are charged.
  ASSERT_TRUE(Wallet::Pay(Wallet::Currency::Money, 700, {{goods, "{\"a\":1}"}}));
  ASSERT_TRUE(Wallet::Pay(Wallet::Currency::SkillsPoints, 9, {}));
  EXPECT_FALSE(Wallet::Pay(Wallet::Currency::Money, 501, {}));
  EXPECT_EQ(Stored(), PlayerData_Database(4, 500, 0, 0, 0, 0));
  EXPECT_EQ(*Files::ReadText(goods), "{\"a\":1}");
  EXPECT_EQ(profile->Player_Money, 500);
  EXPECT_EQ(owner->Player_Skills_Points, 0);
  EXPECT_EQ(Wallet::Available(Wallet::Currency::Golds), 4);
}

// A reward posted meanwhile is added to the charge's fold, and a posting after it adds to whatever is
// pending instead of replacing it.
TEST_F(WalletTest, PostingsAddUpAndNoneWipesACharge) {
  Store(PlayerData_Database(0, 1000, 50, 0, 0, 0));
  Bring();
  Run(0.3f);
  Wallet::Post({.xp = 25});
  ASSERT_TRUE(Wallet::Pay(Wallet::Currency::Money, 300, {}));
  EXPECT_EQ(Stored(), PlayerData_Database(0, 700, 75, 0, 0, 0));

  Wallet::Post({.golds = 1, .money = 100});
  Wallet::Post({.money = 0, .skillsPoints = 2});
  EXPECT_EQ(profile->Rewarded_Money, 100);
  Run(1.5f);
  EXPECT_EQ(Stored(), PlayerData_Database(1, 800, 75, 0, 2, 0));
  EXPECT_FALSE(profile->CheckNewPlayer_Data);
}

TEST_F(WalletTest, APurchaseThatCantBeWrittenChargesNothing) {
  Store(PlayerData_Database(0, 1000, 0, 0, 0, 0));
  Bring();
  Run(0.3f);
  Wallet::Post({.money = 50});
  // Goods outside the account's folder are refused with the whole purchase.
  EXPECT_FALSE(Wallet::Pay(Wallet::Currency::Money, 100, {{dataDir + "/Elsewhere.json", "{}"}}));
  EXPECT_EQ(Stored().Player_Money, 1000);
  EXPECT_EQ(owner->Player_Money, 1000);
  EXPECT_EQ(profile->Rewarded_Money, 50) << "what was pending stays pending";
  EXPECT_FALSE(Files::Exists(dataDir + "/Elsewhere.json"));
}
