#pragma once
#include <string>
#include <vector>

#include "engine/io/SaveJournal.h"

namespace velmora {

class PlayerDataProfile;

// Paying at the station. The price is checked against the wallet less the charges not folded
// yet, so a second purchase in the same frame sees the first; it is added to the pending
// change, folded into the wallet at once and written in one step together with the files of
// what it bought, so a kill at any moment keeps both the charge and the goods or neither.
class StationPurchase {
 public:
  enum class Currency { Money, Golds };

  // What the player can spend now, from the stored wallet.
  static int Available(Currency currency);
  // The player data file of the active account; empty before its paths are built.
  static std::string PlayerDataFile();
  // False, with nothing charged or written, when the wallet does not reach, the account's
  // folders are not ready or the files could not be written. cutRewards folds without the
  // car's reward multipliers (fuel).
  static bool Pay(Currency currency, int price, const std::vector<SaveJournal::Entry>& goods, bool cutRewards);

 private:
  static int Available(const PlayerDataProfile& profile, Currency currency);
  static bool SyncWallet(PlayerDataProfile& profile, const std::string& file);
};

}  // namespace velmora
