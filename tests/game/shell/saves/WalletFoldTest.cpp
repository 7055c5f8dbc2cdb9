/*
 * Checks the wallet arithmetic on plain values, without files or components: clamped sums and
 * products first, then whole folds built from them.
 */
#include <gtest/gtest.h>

#include <climits>

#include "game/shell/saves/WalletFold.h"

using namespace velmora;

TEST(WalletFold, SumsAndProductsStopAtTheIntRange) {
  EXPECT_EQ(WalletFold::Add(INT_MAX - 10, 100), INT_MAX);
  EXPECT_EQ(WalletFold::Add(INT_MIN + 5, -6), INT_MIN);
  EXPECT_EQ(WalletFold::Add(1200, -500), 700);
  // INT_MAX / 2 + 1 is 1073741824, and doubling it lands exactly one past INT_MAX.
  EXPECT_EQ(WalletFold::Multiply(INT_MAX / 2 + 1, 2), INT_MAX);
  EXPECT_EQ(WalletFold::Multiply(-1000, 3), -3000);
}

// Factors 3 and 2 turn 1000 + 500 into 2500 and 100 + 50 into 200, while golds and skills points
// are added unscaled.
TEST(WalletFold, FactorsMultiplyMoneyAndXpRewardsOnly) {
  const PlayerData_Database wallet(5, 1000, 100, 40, 7, 3);
  struct Case {
    const char* name;
    WalletDelta pending;
    int moneyFactor, xpFactor;
    PlayerData_Database want;
  } cases[] = {
      {"plain", {2, 500, 50, 1}, 1, 1, {7, 1500, 150, 40, 8, 3}},
      {"rewards multiplied", {2, 500, 50, 1}, 3, 2, {7, 2500, 200, 40, 8, 3}},
      {"a charge is never multiplied", {0, -500, 0, -2}, 3, 3, {5, 500, 100, 40, 5, 3}},
      {"saturates", {0, INT_MAX / 2, 0, 0}, 5, 1, {5, INT_MAX, 100, 40, 7, 3}},
  };
  for (const Case& c : cases) EXPECT_EQ(WalletFold::Fold(wallet, c.pending, c.moneyFactor, c.xpFactor), c.want) << c.name;
  EXPECT_EQ(WalletFold::Sum({1, 2, 3, 4}, {10, -20, INT_MAX, 0}), (WalletDelta{11, -18, INT_MAX, 4}));
}
