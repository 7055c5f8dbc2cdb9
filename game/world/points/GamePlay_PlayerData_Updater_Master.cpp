/*
 * Keeps the player's wallet in step between the live profile, the data file and the labels.
 * Nothing is folded or written until the stored wallet has been read, which walletRead_ records.
 * After that each frame may fold pending rewards into the profile's wallet and write the result,
 * with a failed write tried again later. FoldNow is the immediate route: it saves the wallet
 * together with other files and undoes the profile's changes if that fails.
 */
#include "game/world/points/GamePlay_PlayerData_Updater_Master.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/SaveFile.h"
#include "engine/reflect/Codecs.h"
#include "game/cars/mechanics/Car_Skills.h"
#include "game/shell/session/NamedComponents.h"
#include "game/shell/saves/Paths_Master.h"
#include "game/shell/saves/PlayerDataProfile.h"
#include "game/shell/saves/WalletFold.h"
#include "game/world/pause/GameplayPause_Master.h"
#include "game/world/start/Gameplay_Master.h"
#include "game/world/tutorial/Tutorial_Master.h"
#include "game/shell/ui/AmountText.h"

namespace velmora {

VELMORA_COMPONENT(GamePlay_PlayerData_Updater_Master);

namespace {
constexpr float kRetryWriteDelay = 1.0f;

// Labels are optional: an unset reference is skipped.
void Show(const Ref<Text>& label, const std::string& text) {
  if (Text* t = label.get()) t->text = text;
}
}  // namespace

void GamePlay_PlayerData_Updater_Master::Awake() {
  if (!instance) instance = this;
  Register(this);
}

// The labels show the profile's wallet until the stored one is read.
void GamePlay_PlayerData_Updater_Master::Start() { GPPDUM_ShowPlayerData(); }

// The read comes first, so a reward already waiting can be folded and saved in the same frame the
// wallet arrives.
void GamePlay_PlayerData_Updater_Master::Update() {
  GPPDUM_ReadStoredWallet();
  GPPDUM_Get_SaveNewPlayerData();
}

std::string GamePlay_PlayerData_Updater_Master::FilePath() const {
  return Paths_Master::FileIn(PlayerData_Database_Path, PlayerData_Database_EndPoint);
}

// Answers from the profile, not from disk, so the result matches the file's contents only after
// the first read; without a profile it is a default record.
PlayerData_Database GamePlay_PlayerData_Updater_Master::StoredWallet() const {
  const PlayerDataProfile* profile = PlayerDataProfile::instance.get();
  return profile ? profile->Wallet() : PlayerData_Database();
}

Car_Skills* GamePlay_PlayerData_Updater_Master::PlayerSkills() const {
  const Gameplay_Master* map = Gameplay_Master::instance.get();
  return map && map->Player ? map->Player->GetComponentInChildren<Car_Skills>(true) : nullptr;
}

// The stored file is the wallet's truth: a map started on its own never had it in the profile, and
// every fold here starts from the profile.
void GamePlay_PlayerData_Updater_Master::GPPDUM_ReadStoredWallet() {
  if (walletRead_) return;
  Paths_Master* paths = Paths_Master::instance.get();
  PlayerDataProfile* profile = PlayerDataProfile::instance.get();
  // Tried again every frame until the paths and the profile are both there.
  if (!paths || !paths->isPathsReady || paths->PlayerData_Database_Path.empty() || !profile) return;
  PlayerData_Database_Path = paths->PlayerData_Database_Path;
  PlayerData_Database_EndPoint = paths->PlayerData_EndPoint;
  if (!Files::IsDirectory(PlayerData_Database_Path)) Files::CreateDirectories(PlayerData_Database_Path);
  PlayerData_Database stored;
  const LoadResult read = SaveFile::Read(FilePath(), stored);
  if (read == LoadResult::Loaded) {
    profile->SetWallet(stored);
    // StorePlayer_Data holds the text of the record last read or written.
    StorePlayer_Data = reflect::WriteText(stored);
  } else if (read == LoadResult::Corrupt) {
    Log::Error("the player data file could not be read; the wallet carries on from the profile");
  }
  // Set whatever the read returned, so a missing or corrupt file does not block saving; the next
  // write then stores the profile's wallet.
  walletRead_ = true;
  GPPDUM_ShowPlayerData();
}

// Callers must have checked that the profile exists, as it is used here without a test. The skill
// factors apply to money and XP only.
bool GamePlay_PlayerData_Updater_Master::Fold() {
  PlayerDataProfile* profile = PlayerDataProfile::instance.get();
  // Copied before ClearPending, because the return value is judged from it at the end.
  const WalletDelta pending = profile->Pending();
  Player_Golds = profile->Player_Golds, Player_Money = profile->Player_Money;
  Player_XP_Points = profile->Player_XP_Points, Player_Skills_Points = profile->Player_Skills_Points;
  Player_Rank = profile->Player_Rank;
  int moneyFactor = 1, xpFactor = 1;
  // This flag serves one fold: it is lowered here and both factors stay at 1. They also stay at 1
  // when the car has no skills component.
  if (profile->Cut_PlayerNewRewardsOnly) {
    profile->Cut_PlayerNewRewardsOnly = false;
  } else if (const Car_Skills* skills = PlayerSkills()) {
    const GameplayPause_Master* pause = GameplayPause_Master::instance.get();
    const bool racing = pause && pause->inRacing;
    moneyFactor = skills->FirstSkillFactor(racing ? StaticSkills::RaceCredits : StaticSkills::Credits);
    xpFactor = skills->FirstSkillFactor(racing ? StaticSkills::RaceXPPoints : StaticSkills::XPPoints);
  }
  profile->SetWallet(WalletFold::Fold(profile->Wallet(), pending, moneyFactor, xpFactor));
  profile->ClearPending();
  profile->CheckNewPlayer_Data = false;
  Player_Golds = profile->Player_Golds, Player_Money = profile->Player_Money;
  Player_XP_Points = profile->Player_XP_Points, Player_Skills_Points = profile->Player_Skills_Points;
  return pending != WalletDelta{};
}

// A change waits for the map's car (its skills decide the multipliers) and for the end of the intro
// drive; a fold that changed nothing writes nothing.
void GamePlay_PlayerData_Updater_Master::GPPDUM_Get_SaveNewPlayerData() {
  PlayerDataProfile* profile = PlayerDataProfile::instance.get();
  const Gameplay_Master* map = Gameplay_Master::instance.get();
  // Fold stands last so that it runs only when every other condition holds. Until then
  // CheckNewPlayer_Data stays raised and the pending amounts stay untouched for a later frame.
  if (profile && profile->CheckNewPlayer_Data && walletRead_ && map && map->Player &&
      !NamedComponents::FindInScene("GameIntro") && Fold())
    Save_PlayerDataNow = true;
  if (!Save_PlayerDataNow || !walletRead_ || !profile) return;
  Save_PlayerDataNow = false;
  const PlayerData_Database record = profile->Wallet();
  // The fold is already in the profile's wallet when a write fails, so the retry only writes again
  // and adds no reward twice.
  if (!SaveFile::Write(FilePath(), record)) {
    Log::Error("player data could not be written to ", FilePath(), "; trying again");
    Invoke(kRetryWriteDelay, [this] { Save_PlayerDataNow = true; });
    return;
  }
  StorePlayer_Data = reflect::WriteText(record);
  GPPDUM_ShowPlayerData();
}

// Folds what is pending, adds the plain change without skill factors, and writes the wallet and
// the goods in one journal call. False means the save did not happen, and the caller must not
// treat the goods as granted.
bool GamePlay_PlayerData_Updater_Master::FoldNow(const WalletDelta& plain, const std::vector<SaveJournal::Entry>& goods) {
  PlayerDataProfile* profile = PlayerDataProfile::instance.get();
  Paths_Master* paths = Paths_Master::instance.get();
  if (!walletRead_ || !profile || !paths || paths->PendingSavesJournal().empty()) return false;
  // Taken before Fold, which overwrites the wallet, clears the pending amounts and lowers both
  // flags; the failure branch puts all of these back.
  const PlayerData_Database wallet = profile->Wallet();
  const WalletDelta pending = profile->Pending();
  const bool cut = profile->Cut_PlayerNewRewardsOnly, check = profile->CheckNewPlayer_Data;
  // The result is ignored because the plain change needs saving even with nothing pending.
  Fold();
  profile->SetWallet(WalletFold::Fold(profile->Wallet(), plain));
  const PlayerData_Database record = profile->Wallet();
  std::vector<SaveJournal::Entry> files = goods;
  files.push_back({FilePath(), reflect::WriteText(record)});
  if (!SaveJournal::WriteTogether(paths->PendingSavesJournal(), paths->MainPlayerData_Path, files)) {
    profile->SetWallet(wallet);
    profile->Rewarded_Golds = pending.golds, profile->Rewarded_Money = pending.money;
    profile->Rewarded_XP_Points = pending.xp, profile->Rewarded_Skills_Points = pending.skillsPoints;
    profile->Cut_PlayerNewRewardsOnly = cut, profile->CheckNewPlayer_Data = check;
    return false;
  }
  // The record just saved includes everything an ordinary write would store, so a waiting one is
  // dropped.
  Save_PlayerDataNow = false;
  // The wallet's entry was pushed last, after the goods, so back() is its text.
  StorePlayer_Data = files.back().text;
  GPPDUM_ShowPlayerData();
  return true;
}

// Ranks are shown counted from 1 here too, as at home: the stored index would read one lower.
void GamePlay_PlayerData_Updater_Master::GPPDUM_ShowPlayerData() {
  const PlayerDataProfile* profile = PlayerDataProfile::instance.get();
  if (!profile) return;
  const std::string money = AmountText::Of(profile->Player_Money);
  const std::string golds = AmountText::Of(profile->Player_Golds);
  const std::string rank = std::to_string(WalletFold::Add(profile->Player_Rank, 1));
  Show(PlayerMoney, money);
  Show(VisualData_PlayerMoney, money);
  Show(VisualData_PlayerGolds, golds);
  Show(VisualData_PlayerRank, rank);
  const Tutorial_Master* tutorial = Tutorial_Master::instance.get();
  // Past the first tutorial index the tutorial's own labels are left as they are; without a
  // tutorial object they are still filled.
  if (tutorial && tutorial->isTutorialsCompleted_Indx > 0) return;
  Show(Tutorial_PlayerMoney, money);
  Show(Tutorial_VisualData_PlayerMoney, money);
  Show(Tutorial_VisualData_PlayerGolds, golds);
  Show(Tutorial_VisualData_PlayerRank, rank);
}

}  // namespace velmora
