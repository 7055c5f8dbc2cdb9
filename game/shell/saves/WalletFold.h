#pragma once

#include "game/shell/saves/PlayerData_Database.h"
#include "game/shell/saves/WalletDelta.h"

namespace velmora {

// Arithmetic of folding pending changes into the wallet, shared by the owners of the player
// data file. Sums and products stop at the int range instead of overflowing.
class WalletFold {
 public:
  static int Add(int value, int delta);
  static int Multiply(int value, int factor);

  // The wallet with the changes in. A money or XP reward is multiplied by its factor (the car's
  // reward skill on the map, 1 at home); a charge, gold and skill points never are.
  static PlayerData_Database Fold(const PlayerData_Database& wallet, const WalletDelta& pending, int moneyFactor = 1,
                                  int xpFactor = 1);
  // The sum of two changes.
  static WalletDelta Sum(const WalletDelta& a, const WalletDelta& b);
};

}  // namespace velmora
