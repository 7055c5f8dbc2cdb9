/*
 * Runs the wallet in the home scene as a chain of one-shot flags polled every frame. Start raises
 * the first flag, the path step finds or creates the folder, and a delayed search loads the stored
 * record. Later changes pending on the profile pass through setup, check, fold and save within one
 * Update call, and a timer then readies the next round. FoldNow goes round this chain for
 * purchases and writes the wallet and the goods before it returns. Both routes work on the same
 * balance fields.
 */
#include "game/shell/saves/PlayerData_Master.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/SaveFile.h"
#include "engine/reflect/Codecs.h"
#include "game/shell/saves/AccountServices.h"
#include "game/shell/saves/Paths_Master.h"
#include "game/shell/saves/PlayerDataProfile.h"
#include "game/shell/saves/WalletFold.h"
#include "game/shell/saves/WalletFields.h"
#include "game/shell/ui/AmountText.h"

namespace velmora {

VELMORA_COMPONENT(PlayerData_Master);

namespace {
// A label the scene has not set is skipped.
void Show(const Ref<Text>& label, int value) {
  if (Text* t = label.get()) t->text = AmountText::Of(value);
}
}  // namespace

void PlayerData_Master::Awake() {
  if (!instance) instance = this;
  Register(this);
}

void PlayerData_Master::Start() { SetupPathNow = true; }

// The order carries a change from setup to save in one frame. Reading comes after saving, so a
// loaded wallet is shown and written back on the next frame; the reset comes last so that it can
// act in the frame that found the folder empty.
void PlayerData_Master::Update() {
  PlayerData_Path_Folders();
  PlayerData_Setup();
  PlayerData_Check();
  PlayerData_Update();
  PlayerData_SaveData();
  PlayerData_RetriveData();
  ResetProfileData();
}

std::string PlayerData_Master::FilePath() const {
  return Paths_Master::FileIn(PlayerData_Database_Path, PlayerData_Database_EndPoint);
}

void PlayerData_Master::Trigger_Ready_To_Update_PlayerData() {
  Invoke(1.0f, [this] { Ready_To_Update_PlayerData = true; });
}

void PlayerData_Master::PlayerData_Path_Folders() {
  if (!SetupPathNow) return;
  if (Paths_Master* paths = Paths_Master::instance.get()) {
    PlayerData_Database_Path = paths->PlayerData_Database_Path;
    PlayerData_Database_EndPoint = paths->PlayerData_EndPoint;
  }
  // While no path is known the flag stays up, and the step is tried again on the next frame.
  if (!PlayerData_Database_Path.empty()) {
    // A folder that has just been created holds no file to wait for, so the wallet counts as read
    // at once; an existing folder is searched 0.1 seconds later.
    if (!Files::IsDirectory(PlayerData_Database_Path)) {
      Files::CreateDirectories(PlayerData_Database_Path);
      UpdatePlayerData_Active = true;
      walletRead_ = true;
    } else {
      Invoke(0.1f, [this] { PlayerDataFileSearching = true; });
    }
    SetupPathNow = false;
  }
  Trigger_Ready_To_Update_PlayerData();
}

void PlayerData_Master::PlayerData_Setup() {
  PlayerDataProfile* profile = PlayerDataProfile::instance.get();
  // A change posted before the timer has run stays on the profile with its flag up, and is picked
  // up once the ready flag is set.
  if (!profile || PlayerData_Database_Path.empty() || !profile->CheckNewPlayer_Data || !Ready_To_Update_PlayerData)
    return;
  profile->CheckNewPlayer_Data = false;
  Ready_To_Update_PlayerData = false;
  UpdatePlayerData_Active = true;
  PlayerProfile_Check = true;
}

void PlayerData_Master::PlayerData_Check() {
  if (!PlayerProfile_Check || !UpdatePlayerData_Active) return;
  if (PlayerDataProfile* profile = PlayerDataProfile::instance.get()) {
    // Taking the amounts and zeroing the profile in one step makes each change count once.
    // Assigning rather than adding loses nothing, because PlayerData_Update folds and zeroes these
    // fields later in the same frame.
    Rewarded_Golds = profile->Rewarded_Golds;
    Rewarded_Moeny = profile->Rewarded_Money;
    Rewarded_XP_Points = profile->Rewarded_XP_Points;
    Rewarded_Skills_Points = profile->Rewarded_Skills_Points;
    profile->Rewarded_Golds = profile->Rewarded_Money = profile->Rewarded_XP_Points =
        profile->Rewarded_Skills_Points = 0;
  }
  PlayerProfile_Check = false;
  UpdatePlayerData_Active = false;
  PlayerData_UpdateNow = true;
}

void PlayerData_Master::PlayerData_Update() {
  if (!PlayerData_UpdateNow) return;
  // Charges come in as negative amounts: 1000 money with -300 pending becomes 700.
  // CurrentPlayer_XP_Points and Player_Rank have no pending amount and stay as they are.
  Player_Golds = WalletFold::Add(Player_Golds, Rewarded_Golds);
  Player_Money = WalletFold::Add(Player_Money, Rewarded_Moeny);
  Player_XP_Points = WalletFold::Add(Player_XP_Points, Rewarded_XP_Points);
  Player_Skills_Points = WalletFold::Add(Player_Skills_Points, Rewarded_Skills_Points);
  Rewarded_Golds = Rewarded_Moeny = Rewarded_XP_Points = Rewarded_Skills_Points = 0;
  ShowWallet();
  PlayerData_UpdateNow = false;
  Save_PlayerDataNow = true;
}

void PlayerData_Master::ShowWallet() {
  // The profile's balances are overwritten, not merged, so a change made directly to them is lost
  // here; changes belong in the Rewarded fields.
  if (PlayerDataProfile* profile = PlayerDataProfile::instance.get()) profile->SetWallet(StoredWallet());
  if (AccountServices* accounts = AccountServices::current()) accounts->ShowWallet(StoredWallet());
  Show(PlayerMoneyText, Player_Money);
  Show(PlayerGoldsText, Player_Golds);
  Show(PlayerSkillsPointsText, Player_Skills_Points);
  Show(Tutorial_PlayerMoneyText, Player_Money);
  Show(Tutorial_PlayerGoldsText, Player_Golds);
  Show(Tutorial_PlayerSkillsPointsText, Player_Skills_Points);
}

velmora::PlayerData_Database PlayerData_Master::StoredWallet() const { return WalletFields::Of(*this); }

// The home fold adds to the stored wallet, as the scene's own fold does, without its hold: what is
// paid now can't wait for a fold that a later change might overtake.
bool PlayerData_Master::FoldNow(const WalletDelta& plain, const std::vector<SaveJournal::Entry>& goods) {
  Paths_Master* paths = Paths_Master::instance.get();
  if (!isWalletRead() || !paths || paths->PendingSavesJournal().empty()) return false;
  PlayerDataProfile* profile = PlayerDataProfile::instance.get();
  // Changes already pending go in with the purchase: 1000 money stored, 200 pending and a charge
  // of 300 give 900.
  const velmora::PlayerData_Database next =
      WalletFold::Fold(StoredWallet(), profile ? WalletFold::Sum(profile->Pending(), plain) : plain);
  std::vector<SaveJournal::Entry> files = goods;
  // The wallet goes last, and files.back() below relies on that to pick up its text.
  files.push_back({FilePath(), reflect::WriteText(next)});
  if (!SaveJournal::WriteTogether(paths->PendingSavesJournal(), paths->MainPlayerData_Path, files)) return false;
  // Memory changes only after the write has succeeded, so a false return leaves the balances and
  // the pending changes as they were.
  WalletFields::Set(*this, next);
  StorePlayer_Data = files.back().text;
  if (profile) {
    // These amounts are in the wallet now; clearing them and the flag keeps PlayerData_Setup from
    // folding them a second time.
    profile->ClearPending();
    profile->CheckNewPlayer_Data = false;
  }
  Log::Info("player data saved: ", StorePlayer_Data);
  ShowWallet();
  return true;
}

void PlayerData_Master::PlayerData_SaveData() {
  if (!Save_PlayerDataNow || PlayerData_Database_Path.empty()) return;
  const velmora::PlayerData_Database record = StoredWallet();
  StorePlayer_Data = reflect::WriteText(record);
  if (SaveFile::Write(FilePath(), record)) Log::Info("player data saved: ", StorePlayer_Data);
  else Log::Error("player data could not be written to ", FilePath());
  // The timer starts after a failed write too, so later changes can still be folded.
  Trigger_Ready_To_Update_PlayerData();
  Save_PlayerDataNow = false;
}

void PlayerData_Master::PlayerData_RetriveData() {
  if (PlayerDataFileSearching) {
    PlayerData_DatabaseFiles = Files::ListFiles(PlayerData_Database_Path);
    PlayerDataFileSearching = false;
    GetPlayerDataNow = true;
  }
  if (!GetPlayerDataNow) return;
  walletRead_ = true;
  if (!PlayerData_DatabaseFiles.empty()) {
    // Only the file of the one real name is read: a stray copy beside it is not the wallet.
    velmora::PlayerData_Database record;
    if (SaveFile::Read(FilePath(), record) == LoadResult::Loaded) {
      playerManager_Database = record;
      PlayerData_Database = reflect::WriteText(record);
      WalletFields::Set(*this, record);
      // Sends the loaded wallet through PlayerData_Update on the next frame, which hands it to the
      // profile, the accounts and the labels.
      PlayerData_UpdateNow = true;
      UpdatePlayerData_Active = true;
    }
  } else {
    UpdatePlayerData_Active = true;
    // No file means no stored wallet yet; ResetProfileData runs right after this step, in the same
    // Update call.
    ResetProfileDataNow = true;
  }
  PlayerData_DatabaseFiles.clear();
  GetPlayerDataNow = false;
}

void PlayerData_Master::ResetProfileData() {
  if (!ResetProfileDataNow) return;
  Player_Golds = 0;
  Player_Money = 0;
  Player_Rank = 0;
  ResetProfileDataNow = false;
}

}  // namespace velmora
