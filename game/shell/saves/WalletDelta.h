#pragma once

namespace velmora {

// A change of the four balances of the wallet: positive a reward, negative a charge.
struct WalletDelta {
  int golds = 0;
  int money = 0;
  int xp = 0;
  int skillsPoints = 0;
  bool operator==(const WalletDelta&) const = default;
};

}  // namespace velmora
