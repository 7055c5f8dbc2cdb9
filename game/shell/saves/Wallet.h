#pragma once
#include <vector>

#include "engine/io/SaveJournal.h"
#include "game/shell/saves/WalletDelta.h"

namespace velmora {

// The one way to charge or reward the player, in both scenes. A price is checked against the stored
// wallet less the charges not folded yet, folded into the wallet at once by the scene's owner of the
// player data file and written in one step together with the files of what it bought, so a kill at
// any moment keeps both the charge and the goods or neither, and no later change can wipe it. A
// reward (points, race results, rank rewards, lessons) is added to what is pending and folded by the
// scene's owner on its next step, with the car's reward multipliers on the map.
class Wallet {
 public:
  enum class Currency { Money, Golds, SkillsPoints };

  // What the player can spend now; 0 while the wallet is not read.
  static int Available(Currency currency);
  // False, with nothing charged or written, when the wallet does not reach, it is not read yet or
  // the files could not be written. What the purchase pays at once (an instant skill's reward) is
  // folded in the same step, as it is.
  static bool Pay(Currency currency, int price, const std::vector<SaveJournal::Entry>& goods,
                  const WalletDelta& granted = {});
  // Adds to the pending changes (never replaces them) and asks the scene's owner to fold them.
  static void Post(const WalletDelta& delta);
};

}  // namespace velmora
