/*
 * Charges the player for station goods. A purchase first reloads the wallet fields from the
 * account's player data file into the shared profile, then checks the price against what is left
 * after pending charges. The price is booked as a negative pending reward and folded into the
 * wallet, and the new wallet is journalled together with the files of the goods. If that write
 * fails, the amounts saved beforehand go back into the profile.
 */
#include "game/world/station/StationPurchase.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/io/SaveFile.h"
#include "engine/reflect/Fields.h"
#include "game/shell/saves/Paths_Master.h"
#include "game/shell/saves/PlayerDataProfile.h"
#include "game/shell/saves/PlayerData_Database.h"
#include "game/shell/saves/WalletFold.h"

namespace velmora {

// The stored wallet is the truth: a map started on its own never loaded it into the profile.
bool StationPurchase::SyncWallet(PlayerDataProfile& profile, const std::string& file) {
  PlayerData_Database stored;
  const LoadResult read = SaveFile::Read(file, stored);
  if (read == LoadResult::Corrupt) {
    Log::Error("a station purchase was refused: the player data file can't be read");
    return false;
  }
  // Any other result, such as no file yet, keeps the profile's own values and still counts as
  // success.
  if (read == LoadResult::Loaded) {
    profile.Player_Golds = stored.Player_Golds;
    profile.Player_Money = stored.Player_Money;
    profile.Player_XP_Points = stored.Player_XP_Points;
    profile.CurrentPlayer_XP_Points = stored.CurrentPlayer_XP_Points;
    profile.Player_Skills_Points = stored.Player_Skills_Points;
    profile.Player_Rank = stored.Player_Rank;
  }
  return true;
}

int StationPurchase::Available(Currency currency) {
  PlayerDataProfile* profile = PlayerDataProfile::instance.get();
  const std::string file = PlayerDataFile();
  if (!profile || file.empty() || !SyncWallet(*profile, file)) return 0;
  return Available(*profile, currency);
}

int StationPurchase::Available(const PlayerDataProfile& profile, Currency currency) {
  const bool money = currency == Currency::Money;
  const int wallet = money ? profile.Player_Money : profile.Player_Golds;
  const int pending = money ? profile.Rewarded_Money : profile.Rewarded_Golds;
  // Pending rewards don't count until they are folded, but pending charges do: a wallet of 500
  // with -200 pending gives 300, and with +200 pending it stays 500.
  return WalletFold::Add(wallet, std::min(pending, 0));
}

std::string StationPurchase::PlayerDataFile() {
  Paths_Master* paths = Paths_Master::instance.get();
  if (!paths || !paths->isPathsReady || paths->PlayerData_Database_Path.empty()) return {};
  return paths->PlayerData_Database_Path + paths->PlayerData_EndPoint + ".json";
}

bool StationPurchase::Pay(Currency currency, int price, const std::vector<SaveJournal::Entry>& goods,
                          bool cutRewards) {
  PlayerDataProfile* profile = PlayerDataProfile::instance.get();
  Paths_Master* paths = Paths_Master::instance.get();
  const std::string file = PlayerDataFile();
  // A negative price would pass the wallet check and add to the pending amount, so it is refused
  // here; a price of 0 goes through.
  if (!profile || file.empty() || price < 0) {
    Log::Error("a station purchase was refused: no account folder to save it in");
    return false;
  }
  if (!SyncWallet(*profile, file)) return false;
  if (Available(*profile, currency) < price) return false;

  struct Wallet {
    int golds, money, xp, skills, pendingGolds, pendingMoney, pendingXp, pendingSkills;
    bool cut, check;
  };
  PlayerDataProfile& p = *profile;
  // Taken after the sync and before the charge, so a failed write puts back the stored wallet and
  // the earlier pending amounts.
  const Wallet before{p.Player_Golds,         p.Player_Money,     p.Player_XP_Points, p.Player_Skills_Points,
                      p.Rewarded_Golds,       p.Rewarded_Money,   p.Rewarded_XP_Points,
                      p.Rewarded_Skills_Points, p.Cut_PlayerNewRewardsOnly, p.CheckNewPlayer_Data};
  (currency == Currency::Money ? profile->Rewarded_Money : profile->Rewarded_Golds) -= price;
  // A cut that was already requested stays on even when this purchase doesn't ask for one.
  profile->Cut_PlayerNewRewardsOnly = profile->Cut_PlayerNewRewardsOnly || cutRewards;
  profile->CheckNewPlayer_Data = true;
  // The fold has to come before the record is built, since the record copies the wallet fields as
  // they stand.
  WalletFold::FoldOnMap(*profile, {}, {}, false);
  PlayerData_Database record(profile->Player_Golds, profile->Player_Money, profile->Player_XP_Points,
                             profile->CurrentPlayer_XP_Points, profile->Player_Skills_Points, profile->Player_Rank);
  std::vector<SaveJournal::Entry> files = goods;
  // The wallet joins the goods in one list so that a single journal write covers both.
  files.push_back({file, reflect::WriteText(record)});
  if (SaveJournal::WriteTogether(paths->PendingSavesJournal(), paths->MainPlayerData_Path, files)) return true;
  Log::Error("a station purchase could not be saved; nothing was charged");
  p.Player_Golds = before.golds, p.Player_Money = before.money, p.Player_XP_Points = before.xp;
  p.Player_Skills_Points = before.skills, p.Rewarded_Golds = before.pendingGolds;
  p.Rewarded_Money = before.pendingMoney, p.Rewarded_XP_Points = before.pendingXp;
  p.Rewarded_Skills_Points = before.pendingSkills, p.Cut_PlayerNewRewardsOnly = before.cut;
  p.CheckNewPlayer_Data = before.check;
  return false;
}

}  // namespace velmora
