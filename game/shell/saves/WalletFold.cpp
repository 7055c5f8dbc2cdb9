/*
 * Adds pending changes to a copy of the wallet, or adds two changes together, and leaves the
 * inputs untouched. Every sum and product is formed in 64 bits and then clamped to int, so a full
 * balance stays at the limit instead of wrapping round. Money and XP take the extra route through
 * Reward, which decides whether a factor applies.
 */
#include "game/shell/saves/WalletFold.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace velmora {

namespace {
int Saturate(int64_t v) {
  return static_cast<int>(std::clamp<int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// A gain of 100 at factor 2 adds 200, while a charge of -100 takes exactly 100 whatever the
// factor. The product is clamped before it is added.
int Reward(int value, int pending, int factor) {
  return WalletFold::Add(value, pending > 0 ? WalletFold::Multiply(pending, factor) : pending);
}
}  // namespace

int WalletFold::Add(int value, int delta) { return Saturate(static_cast<int64_t>(value) + delta); }

int WalletFold::Multiply(int value, int factor) { return Saturate(static_cast<int64_t>(value) * factor); }

PlayerData_Database WalletFold::Fold(const PlayerData_Database& wallet, const WalletDelta& pending, int moneyFactor,
                                     int xpFactor) {
  // Starting from a copy keeps the wallet fields that no change touches.
  PlayerData_Database next = wallet;
  next.Player_Golds = Add(wallet.Player_Golds, pending.golds);
  next.Player_Money = Reward(wallet.Player_Money, pending.money, moneyFactor);
  next.Player_XP_Points = Reward(wallet.Player_XP_Points, pending.xp, xpFactor);
  next.Player_Skills_Points = Add(wallet.Player_Skills_Points, pending.skillsPoints);
  return next;
}

WalletDelta WalletFold::Sum(const WalletDelta& a, const WalletDelta& b) {
  return {Add(a.golds, b.golds), Add(a.money, b.money), Add(a.xp, b.xp), Add(a.skillsPoints, b.skillsPoints)};
}

}  // namespace velmora
