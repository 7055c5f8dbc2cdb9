/*
 * Checks and passes on every charge and reward without keeping a balance of its own. Pay goes
 * straight to the scene's WalletOwner, which folds and saves at once, while Post only adds to the
 * profile's pending amounts and leaves the fold to a later step.
 */
#include "game/shell/saves/Wallet.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/shell/saves/PlayerDataProfile.h"
#include "game/shell/saves/WalletFold.h"
#include "game/shell/saves/WalletOwner.h"

namespace velmora {

namespace {
int Balance(const PlayerData_Database& wallet, Wallet::Currency currency) {
  switch (currency) {
    case Wallet::Currency::Money: return wallet.Player_Money;
    case Wallet::Currency::Golds: return wallet.Player_Golds;
    case Wallet::Currency::SkillsPoints: return wallet.Player_Skills_Points;
  }
  // Reached only by a value outside the enumerators.
  return 0;
}

int Pending(const PlayerDataProfile& profile, Wallet::Currency currency) {
  switch (currency) {
    case Wallet::Currency::Money: return profile.Rewarded_Money;
    case Wallet::Currency::Golds: return profile.Rewarded_Golds;
    case Wallet::Currency::SkillsPoints: return profile.Rewarded_Skills_Points;
  }
  return 0;
}
}  // namespace

int Wallet::Available(Currency currency) {
  WalletOwner* owner = WalletOwner::current();
  if (!owner || !owner->isWalletRead()) return 0;
  const PlayerDataProfile* profile = PlayerDataProfile::instance.get();
  // Pending charges count at once, pending rewards only after their fold: with 500 stored, -200
  // pending leaves 300 to spend, but +200 still leaves 500.
  return WalletFold::Add(Balance(owner->StoredWallet(), currency), profile ? std::min(Pending(*profile, currency), 0) : 0);
}

bool Wallet::Pay(Currency currency, int price, const std::vector<SaveJournal::Entry>& goods,
                 const WalletDelta& granted) {
  WalletOwner* owner = WalletOwner::current();
  // A negative price would turn into a reward when negated below.
  if (price < 0) {
    Log::Error("a purchase with a negative price was refused");
    return false;
  }
  if (!owner || !owner->isWalletRead()) {
    Log::Error("a purchase was refused: the wallet is not read yet");
    return false;
  }
  // Too small a balance is an ordinary answer, so it is not logged.
  if (Available(currency) < price) return false;
  WalletDelta charge;
  (currency == Currency::Money ? charge.money : currency == Currency::Golds ? charge.golds : charge.skillsPoints) = -price;
  if (owner->FoldNow(WalletFold::Sum(charge, granted), goods)) return true;
  Log::Error("a purchase could not be saved; nothing was charged");
  return false;
}

void Wallet::Post(const WalletDelta& delta) {
  PlayerDataProfile* profile = PlayerDataProfile::instance.get();
  if (!profile) {
    Log::Error("a reward was posted with no player profile to hold it");
    return;
  }
  const WalletDelta pending = WalletFold::Sum(profile->Pending(), delta);
  profile->Rewarded_Golds = pending.golds;
  profile->Rewarded_Money = pending.money;
  profile->Rewarded_XP_Points = pending.xp;
  profile->Rewarded_Skills_Points = pending.skillsPoints;
  // PlayerData_Setup waits for this flag; without it the amounts would sit on the profile until
  // the next purchase or post.
  profile->CheckNewPlayer_Data = true;
}

}  // namespace velmora
