/*
 * Runs the local accounts as a set of steps that Update calls in a fixed order, most of them
 * waiting for a request flag that they clear when they do their work. Start asks for the paths,
 * PathsStep then asks for the account list and the picture, and ReadAccountList copies the active
 * entry into the ActiveAccount fields. HandOver passes that account's id to Paths_Master, which
 * the folder for the profile copy depends on. The list, the ActiveAccount fields and activeEntry_
 * describe the same account, so a change to one has to reach the others before SaveLocalData
 * writes the list.
 */
#include "game/online/accounts/PlayerProfilesMaster.h"

#include <filesystem>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/SaveFile.h"
#include "engine/reflect/Fields.h"
#include "game/online/accounts/AccountFolder.h"
#include "game/online/accounts/AccountEvents.h"
#include "game/online/accounts/AccountListFile.h"
#include "game/online/accounts/GuestAccount.h"
#include "game/online/accounts/PlayerProfile_Cloud_Database.h"
#include "game/online/accounts/PlayerProfiles_ProfilePicture_Database.h"
#include "game/shell/saves/Paths_Master.h"
#include "game/shell/saves/PlayerDataProfile.h"
#include "game/shell/saves/PlayerData_Master.h"
#include "game/shell/startup/SceneComponents_Master.h"
#include "game/shell/startup/ScreenFade_Master.h"
#include "game/shell/ui/Shared_Ui_Master.h"
#include "game/shell/session/HomeSession.h"
#include "game/shell/texts/Languages_Master.h"
#include "game/shell/texts/Text_Ref.h"

namespace velmora {

VELMORA_COMPONENT(PlayerProfilesMaster);

namespace {

// Null while there is no shared UI, so callers test the result before touching a menu.
Shared_Ui_Master* Ui() { return Shared_Ui_Master::instance.get(); }

// SavePictureData and ReadPicture both build their path from this name, so they meet on the same
// file.
constexpr const char* kPictureFile = "PlayerProfilePicture.json";

}  // namespace

// The first component to wake becomes the instance; a later one returns before Register and leaves
// the first in place.
void PlayerProfilesMaster::Awake() {
  if (instance) return;
  instance = this;
  Register(this);
}

// Keeps the wallet numbers as text. The XP text reaches its labels through PlayerIdsAndXP in the
// next Update, so no flag is raised here.
void PlayerProfilesMaster::ShowWallet(const PlayerData_Database& wallet) {
  _PlayerProfile_Golds = std::to_string(wallet.Player_Golds);
  _PlayerProfile_Money = std::to_string(wallet.Player_Money);
  _PlayerProfile_XP_Points = std::to_string(wallet.Player_XP_Points);
  _PlayerProfile_Skills_Points = std::to_string(wallet.Player_Skills_Points);
  _PlayerProfile_Rank = std::to_string(wallet.Player_Rank);
}

// Only raises the request; PathsStep keeps it waiting until Paths_Master has supplied the list
// folder.
void PlayerProfilesMaster::Start() {
  GuestPlatform = Account_Database_Profile::kGuestPlatform;
  GooglePlatform = Account_Database_Profile::kGooglePlatform;
  PlayerProfilesDataData_PathNow = true;
}

// The order decides what happens within one frame. Saving comes before reading, so a list that is
// both to be saved and to be read again is written first. SavePictureData comes before
// CreatePlayerProfilePicture, so its redraw happens in the same Update, while one asked for by
// ReadPicture waits for the next. Saves requested by the last two steps are also written in the
// next Update.
void PlayerProfilesMaster::Update() {
  PathsStep();
  SetupAvatars();
  MoveToNewDirectory();
  SaveLocalData();
  SaveCloudData();
  SavePictureData();
  CreatePlayerProfilePicture();
  PlayerIdsAndXP();
  ReadAccountList();
  ReadPicture();
  DeleteLocalAccount();
  GuestAccountReactivation();
}

void PlayerProfilesMaster::Debug(const std::string& line) {
  if (Debuger) Debuger->text += line;
}

// Gives null when no account is active or the index lies outside the list. The pointer leads into
// the vector, so adding or erasing an entry can make it invalid; fetch it again instead of keeping
// it.
Account_Database_Profile* PlayerProfilesMaster::ActiveEntry() {
  auto& list = _PlayerProfiles_Local_Database_Profiles.PlayerProfiles_Database_Profiles;
  if (activeEntry_ < 0 || activeEntry_ >= static_cast<int>(list.size())) return nullptr;
  return &list[static_cast<size_t>(activeEntry_)];
}

// ActiveAccountPlatformID and the picture fields are not part of a record and keep their values
// here, so the callers set them where needed.
void PlayerProfilesMaster::Mirror(const Account_Database_Profile& e) {
  ActiveAccountPlatform = e.AccountPlatform;
  ActiveAccountPlatformIndx = e.AccountPlatformIndx;
  ActiveAccountEmail = e.AccountEmail;
  ActiveAccountID = e.AccountID;
  ActiveAccountPlayerName = e.AccountPlayerName;
  ActiveAccountDrivingLicenseID = e.AccountDrivingLicenseID;
  ActiveAccountPlayerAvatar = e.AccountPlayerAvatar;
}

Account_Database_Profile PlayerProfilesMaster::ActiveRecord() const {
  // The values are matched to the record's fields by position. The order must follow the struct's
  // declaration, or two strings such as the e-mail and the id would change places without a
  // compile error.
  return Account_Database_Profile{ActiveAccountPlatform, ActiveAccountPlatformIndx, ActiveAccountEmail, ActiveAccountID,
                 ActiveAccountPlayerName, ActiveAccountDrivingLicenseID, ActiveAccountPlayerAvatar};
}

// The upper half runs in every Update, because the paths in Paths_Master depend on the active
// account and can change after a hand-over. The lower half runs once for each request.
void PlayerProfilesMaster::PathsStep() {
  if (Paths_Master* paths = Paths_Master::instance.get()) {
    mainPath_ = paths->Main_Path;
    PlayerProfilesData_Local_Database_Path = paths->PlayerProfilesData_Local_Database_Path;
    PlayerProfilesData_Cloud_Database_Path = paths->PlayerProfilesData_Cloud_Database_Path;
    PlayerProfilePicture_Database_Path = paths->PlayerProfilePicture_Database_Path;
    accountFolder_ = paths->MainPlayerData_Path;
    PlayerProfileAvatar_Path = paths->inGame_Player_Database_Path + "Avatars/";
  }
  // The colour is copied from the guest creation field, not from the rename field, whose
  // placeholder turns red for an empty name. The red therefore cannot be taken for the normal
  // colour.
  if (PlayerUsernameInputField) activePlaceHolderColor = PlayerUsernameInputField->placeholderColor;
  // The request stays up while the list folder is unknown, so the step is tried again in the next
  // Update.
  if (!PlayerProfilesDataData_PathNow || PlayerProfilesData_Local_Database_Path.empty()) return;
  if (!Files::IsDirectory(PlayerProfilesData_Local_Database_Path)) {
    Files::CreateDirectories(PlayerProfilesData_Local_Database_Path);
    // Without a list folder there can be no saved account. The folder is made at once and the
    // search below still runs; ReadAccountList then decides what is shown.
    NoPlayerData = true;
  }
  Invoke(0.1f, [this] { PlayerProfiles_Local_Data_FileSearching = true; });
  // A picture folder that has only just been created holds nothing to read, so the search is asked
  // for only when the folder was there before.
  if (Files::IsDirectory(PlayerProfilePicture_Database_Path))
    Invoke(0.1f, [this] { PlayerProfilePictureDataFileSearching = true; });
  else
    Files::CreateDirectories(PlayerProfilePicture_Database_Path);
  PlayerProfilesDataData_PathNow = false;
  SetupAvatarsNow = true;
}

// Ties each button to its position in the vector: the third button has index 2, shows the sprite
// "Avatars/2" and saves avatar 2. An empty slot is skipped but still uses up its number, so the
// later buttons keep theirs.
void PlayerProfilesMaster::SetupAvatars() {
  if (!SetupAvatarsNow) return;
  for (size_t i = 0; i < PlayerSpritesButtons.size(); ++i) {
    Button* b = PlayerSpritesButtons[i].get();
    if (!b) continue;
    if (auto* img = b->gameObject()->GetComponentInChildren<Image>(true))
      img->sprite = PlayerProfileAvatar_Path + std::to_string(i);
    // The listener needs its own copy of the number, since the loop counter is gone by the time of
    // a click.
    int avatar = static_cast<int>(i);
    b->onClick.AddListener([this, avatar] { PlayerProfilesData_Save_NewPlayerAvatar(avatar); });
  }
  SetupAvatarsNow = false;
}

void PlayerProfilesMaster::MoveToNewDirectory() {
  if (!Move_To_NewDirectory_Now) return;
  // The request is dropped before the checks, so a refused or failed move is not tried again in
  // every Update.
  Move_To_NewDirectory_Now = false;
  // Both ends must be account folders directly under the save root.
  const std::string oldId = std::filesystem::path(accountFolder_).filename().string();
  // The last part of the path is turned back into an account folder and compared with the whole
  // path. If the two differ, nothing is moved.
  if (AccountFolder::Of(mainPath_, oldId) != accountFolder_) {
    Log::Error("accounts: folder move refused (\"", accountFolder_, "\" is no account folder)");
    return;
  }
  // An empty result leaves the paths and the saved files as they were; the steps below run only
  // after a move that succeeded.
  const auto to = AccountFolder::Move(mainPath_, oldId, targetedDirectory);
  if (!to) return;
  if (auto* paths = Paths_Master::instance.get()) {
    // Paths_Master still holds paths from before the move, so it is given the id and asked to set
    // them up again.
    paths->ActivePlayerProfile_ID = ActiveAccountID;
    paths->setupPathsActivated = true;
    paths->setupPaths = true;
  }
  if (auto* fade = ScreenFade_Master::instance.get()) fade->FadeOut = true;
  // The saves wait two seconds, by which time PathsStep can have copied the new paths. The target
  // is captured by value because the local result no longer exists then.
  Invoke(2.0f, [this, to = *to] {
    Debug("Directory Moved Successfully !\n" + to + "\n" + mainPath_);
    // Raised before the list save, so that SaveLocalData does not schedule another hand-over for
    // an account that is already in use.
    inLinkingProcess = true;
    Save_PlayerProfile_Local_DataNow = true;
    Save_PlayerProfile_Cloud_DataNow = true;
    Save_Create_PlayerProfilePictureDataNow = true;
  });
}

// Writes the list as it stands in memory. Only the active platform and its id are copied in here;
// a new name or avatar must already be in the entry, which is why the screen actions change both
// the entry and the ActiveAccount field.
void PlayerProfilesMaster::SaveLocalData() {
  if (!Save_PlayerProfile_Local_DataNow) return;
  Save_PlayerProfile_Local_DataNow = false;
  auto& list = _PlayerProfiles_Local_Database_Profiles;
  // After a log-out this text is empty. Saved that way, it makes the next ReadAccountList find
  // nobody signed in.
  list.ActiveAccountPlatform = ActiveAccountPlatform;
  list.ActiveAccountPlatformID = ActiveAccountPlatformID;
  Files::CreateDirectories(PlayerProfilesData_Local_Database_Path);
  std::string file = PlayerProfilesData_Local_Database_Path + AccountListFile::kFileName;
  if (!SaveFile::Write(file, list)) Log::Error("accounts: account list not written: ", file);
  Debug("Local_Database Path " + PlayerProfilesData_Local_Database_Path + "\n\n\n");
  Debug("Local_Database ActiveAccountPlatform " + list.ActiveAccountPlatform + "\n\n\n");
  Debug("Local_Database ActiveAccountPlatformID " + list.ActiveAccountPlatformID + "\n\n\n");
  Debug("Local_Database PlayerProfiles_Database_Profiles " +
        reflect::ToJson(list.PlayerProfiles_Database_Profiles).dump() + "\n\n\n");
  // A normal save is followed by a hand-over half a second later, which is how a new guest or a
  // new name reaches the rest of the game. It is left out while signed out, logging out or
  // linking, when there is no account to pass on or it has been passed on already.
  if (!PlayerDataExisted_inLogoutStage && !inLogoutProcess && !inLinkingProcess)
    Invoke(0.5f, [this] { HandOver(); });
  // Linking holds back the hand-over of one save only; the next save behaves normally again.
  inLinkingProcess = false;
}

void PlayerProfilesMaster::SaveCloudData() {
  if (!Save_PlayerProfile_Cloud_DataNow) return;
  // The account's profile folder is built by the hand-over: wait for it.
  if (PlayerProfilesData_Cloud_Database_Path.empty()) return;
  // Cleared only after the path test, so a request that comes before the hand-over is kept and not
  // lost.
  Save_PlayerProfile_Cloud_DataNow = false;
  Files::CreateDirectories(PlayerProfilesData_Cloud_Database_Path);
  Account_Database_Profile* entry = ActiveEntry();
  // The list entry is preferred; the ActiveAccount fields stand in when no entry is active.
  PlayerProfile_Cloud_Database copy{entry ? *entry : ActiveRecord()};
  std::string file = PlayerProfilesData_Cloud_Database_Path + AccountListFile::kFileName;
  if (!SaveFile::Write(file, copy)) Log::Error("accounts: profile copy not written: ", file);
  Debug("Cloud_Database_Path " + PlayerProfilesData_Cloud_Database_Path + "\n\n\n");
  Debug("Cloud_Database_Profile  " + reflect::WriteText(copy) + "\n\n\n");
}

// The redraw is requested even if the write failed, because CreatePlayerProfilePicture works from
// the avatar number in memory and not from this file.
void PlayerProfilesMaster::SavePictureData() {
  if (!Save_Create_PlayerProfilePictureDataNow) return;
  Save_Create_PlayerProfilePictureDataNow = false;
  PlayerProfiles_ProfilePicture_Database picture;
  picture.ActiveAccountPictureURL = ActiveAccountPictureURL;
  picture.AccountPictureBytes = ActiveAccountPictureBytes;
  Files::CreateDirectories(PlayerProfilePicture_Database_Path);
  std::string file = PlayerProfilePicture_Database_Path + kPictureFile;
  if (!SaveFile::Write(file, picture)) Log::Error("accounts: profile picture not written: ", file);
  Debug("ProfilePicture_Database_Path " + reflect::WriteText(picture) + "\n\n\n");
  Create_PlayerProfilePictureNow = true;
}

// Chooses the sprite by platform index and avatar number. With index 0 the avatar number picks
// from PlatformSprites, and a number out of range logs an error and keeps the previous sprite.
// With another index the number becomes a path, so avatar 4 gives "Avatars/4", and a negative
// number clears the sprite.
void PlayerProfilesMaster::CreatePlayerProfilePicture() {
  if (!Create_PlayerProfilePictureNow) return;
  Create_PlayerProfilePictureNow = false;
  if (ActiveAccountPlatformIndx == 0) {
    if (ActiveAccountPlayerAvatar >= 0 && ActiveAccountPlayerAvatar < static_cast<int>(PlatformSprites.size()))
      _avatarSprite = PlatformSprites[static_cast<size_t>(ActiveAccountPlayerAvatar)];
    else
      Log::Error("accounts: no platform picture for avatar ", ActiveAccountPlayerAvatar);
  } else if (ActiveAccountPlayerAvatar >= 0) {
    _avatarSprite = PlayerProfileAvatar_Path + std::to_string(ActiveAccountPlayerAvatar);
  } else {
    Log::Error("❌ Failed to load image from bytes");
    _avatarSprite.clear();
  }
  // The icons are set in every case, so after a negative avatar on a synced account they receive
  // an empty sprite name.
  for (auto& icon : PlayerPicIcons)
    if (icon) icon->sprite = _avatarSprite;
}

// The id is written only on request, as HandOver does after the active account changes. The XP
// text is written in every Update, so ShowWallet has nothing to signal.
void PlayerProfilesMaster::PlayerIdsAndXP() {
  if (GetPlayerAccountIDNow) {
    for (auto& t : PlayerID_Texts)
      if (t) t->text = ActiveAccountID;
    GetPlayerAccountIDNow = false;
  }
  for (auto& t : PlayerXP_Texts)
    if (t) t->text = _PlayerProfile_XP_Points;
}

// Ends in one of three ways: no usable list leads to the registration options, a list without a
// usable active account leads to the logged-out stage, and an active account is mirrored and
// handed over.
void PlayerProfilesMaster::ReadAccountList() {
  if (!PlayerProfiles_Local_Data_FileSearching) return;
  PlayerProfiles_Local_Data_FileSearching = false;
  Debug("PlayerProfilesData_Local_Database_Path : " + PlayerProfilesData_Local_Database_Path + " / " +
        std::to_string(Files::ListFiles(PlayerProfilesData_Local_Database_Path).size()));
  PlayerProfiles_Local_Database list;
  // The old index belongs to the list that is about to be replaced, so it is dropped before any
  // early return.
  activeEntry_ = -1;
  const LoadResult read = AccountListFile::Read(PlayerProfilesData_Local_Database_Path, mainPath_, list);
  _PlayerProfiles_Local_Database_Profiles = list;
  // No list that can be read nor rebuilt counts as no account, so the player can start again
  // instead of facing a screen that never comes.
  if (read != LoadResult::Loaded || list.PlayerProfiles_Database_Profiles.empty()) {
    NoPlayerData = true;
    Invoke(0.25f, [this] { RegistrationOptionsStep(); });
    return;
  }
  ActiveAccountPlatform = list.ActiveAccountPlatform;
  ActiveAccountPlatformID = list.ActiveAccountPlatformID;
  Debug("ActiveAccountPlatform : " + ActiveAccountPlatform + "ActiveAccountPlatformID : " + ActiveAccountPlatformID);
  // An empty platform is what a log-out leaves behind. The lookup is then skipped and the index
  // stays at -1, although the list still holds the account.
  if (!ActiveAccountPlatform.empty()) activeEntry_ = AccountListFile::ActiveEntry(list, mainPath_);
  // Nobody signed in, or the active account cannot be used: the registration options again.
  if (activeEntry_ < 0) {
    PlayerDataExisted_inLogoutStage = true;
    return;
  }
  Mirror(list.PlayerProfiles_Database_Profiles[static_cast<size_t>(activeEntry_)]);
  Debug("ActiveAccountPlatform : " + ActiveAccountPlatform);
  if (ActiveAccountPlatform != GuestPlatform) Debug("ActiveAccountID : " + ActiveAccountID);
  // The delays put the hand-over first, at half a second, and the login setup after it, at one
  // second, whatever the order of these two lines.
  Invoke(1.0f, [this] { LoginSetup(); });
  Invoke(0.5f, [this] { HandOver(); });
}

// If the file cannot be loaded, the picture fields keep their values. Any file in the folder is
// enough to ask for a redraw, since the sprite comes from the avatar number.
void PlayerProfilesMaster::ReadPicture() {
  if (!PlayerProfilePictureDataFileSearching) return;
  PlayerProfilePictureDataFileSearching = false;
  PlayerProfiles_ProfilePicture_Database picture;
  if (SaveFile::Read(PlayerProfilePicture_Database_Path + kPictureFile, picture) == LoadResult::Loaded) {
    ActiveAccountPictureURL = picture.ActiveAccountPictureURL;
    ActiveAccountPictureBytes = picture.AccountPictureBytes;
  }
  if (!Files::ListFiles(PlayerProfilePicture_Database_Path).empty()) Create_PlayerProfilePictureNow = true;
}

void PlayerProfilesMaster::DeleteLocalAccount() {
  if (!DeleteLocalAccountNow) return;
  auto& entries = _PlayerProfiles_Local_Database_Profiles.PlayerProfiles_Database_Profiles;
  auto it = std::find_if(entries.begin(), entries.end(), [&](const Account_Database_Profile& e) { return e.AccountID == ActiveAccountID; });
  if (it == entries.end()) return;
  // The folder goes first. If it cannot be removed, the entry stays in the list and the account
  // remains reachable; the request is dropped so that the removal is not repeated in every Update.
  if (!AccountFolder::Remove(mainPath_, ActiveAccountID)) {
    DeleteLocalAccountNow = false;
    return;
  }
  ActiveAccountPlatform.clear();
  ActiveAccountPlatformID.clear();
  entries.erase(it);
  // Erasing shifts the later entries down, so the old index could now point at another account.
  activeEntry_ = -1;
  // Set before the save is asked for, so that SaveLocalData does not schedule a hand-over for the
  // removed account.
  inLogoutProcess = true;
  LoadFirstSceneSoon();
  // The list is written in the next Update, while the first scene loads only after a second, so
  // the reloaded scene finds the list without the account.
  Save_PlayerProfile_Local_DataNow = true;
  DeleteLocalAccountNow = false;
}

// Signs the first usable guest in the list back in after a log-out. Only the platform, its id and
// the index are chosen here; the rest of the record arrives when the list is read again. If there
// is no such guest, a new one is prepared.
void PlayerProfilesMaster::GuestAccountReactivation() {
  if (!GuestAccount_CheckAccountExistence) return;
  GuestAccount_CheckAccountExistence = false;
  auto& entries = _PlayerProfiles_Local_Database_Profiles.PlayerProfiles_Database_Profiles;
  bool found = false;
  for (size_t i = 0; i < entries.size(); ++i) {
    const Account_Database_Profile& e = entries[i];
    // An id that cannot serve as a folder name is passed over, and the search goes on with the
    // next entry.
    if (e.AccountPlatform != GuestPlatform || !SafePath::IsSafeName(e.AccountID)) continue;
    found = true;
    activeEntry_ = static_cast<int>(i);
    ActiveAccountPlatform = GuestPlatform;
    ActiveAccountPlatformID = e.AccountID;
    // This zero is temporary: reading the list again mirrors the avatar stored in the entry.
    ActiveAccountPlayerAvatar = 0;
    ActiveAccountPictureURL.clear();
    ActiveAccountPictureBytes.clear();
    Save_PlayerProfile_Local_DataNow = true;
    Save_Create_PlayerProfilePictureDataNow = true;
    // The list is saved in the next Update and read back after a quarter of a second. The record
    // is thus mirrored before the hand-over that follows the save by half a second.
    Invoke(0.25f, [this] {
      PlayerProfiles_Local_Data_FileSearching = true;
      PlayerProfilePictureDataFileSearching = true;
    });
    if (auto* fade = ScreenFade_Master::instance.get()) fade->FadeIn = true;
    if (auto* vm = HomeSession::current.get()) vm->ReStartGame = true;
    BindGuestLogout();
    if (auto* ui = Ui()) SetActive(ui->ProcessingData_Container, false);
    break;
  }
  if (found) {
    // Must be cleared before the next Update, because SaveLocalData schedules no hand-over in the
    // logged-out stage.
    PlayerDataExisted_inLogoutStage = false;
  } else {
    // Set before the call, which uses it to choose the menu. The logged-out stage stays on until
    // PlayerProfilesData_CreateProfile_Guest_Finish ends it.
    isFirstTimeCreation = true;
    FillDefaultGuestProfile();
  }
}

// Loading is reported as complete although no account was handed over, so that the player reaches
// the registration options.
void PlayerProfilesMaster::RegistrationOptionsStep() {
  isFirstTimeCreation = true;
  if (auto* ui = Ui()) {
    SetActive(ui->HomeMenu, false);
    SetActive(ui->BlurBackground, true);
  }
  if (auto* vm = HomeSession::current.get()) vm->isLoadingComplete = true;
}

void PlayerProfilesMaster::BindGuestLogout() {
  Shared_Ui_Master* ui = Ui();
  if (!ui || !ui->LogOut_Button) return;
  if (auto* b = ui->LogOut_Button->GetComponent<Button>()) {
    // This runs from several places for the same button. Without clearing first, one click could
    // run the log-out more than once.
    b->onClick.RemoveAllListeners();
    b->onClick.AddListener([this] { PlayerProfilesData_Guest_Logout(); });
  }
}

// The log-out action is bound and the deletion button hidden for guests only; a Google account
// gets a warning in the log and keeps both buttons as they are.
void PlayerProfilesMaster::LoginSetup() {
  if (ActiveAccountPlatform == GuestPlatform) {
    BindGuestLogout();
    if (auto* ui = Ui()) SetActive(ui->AccountDeletion_Button, false);
  } else if (ActiveAccountPlatform == GooglePlatform) {
    Log::Warning("accounts: Google sign-in is not available yet; the account works offline");
  }
}

// Passes the active account on in two parts. Names, id labels and picture are refreshed every
// time; the save paths, events and menus follow only for a full hand-over with an id that can name
// a folder.
void PlayerProfilesMaster::HandOver() {
  if (auto* pd = PlayerData_Master::instance.get()) {
    pd->Player_Name = ActiveAccountPlayerName;
    pd->Player_ID = ActiveAccountID;
  }
  if (auto* profile = PlayerDataProfile::instance.get()) {
    profile->Player_Name = ActiveAccountPlayerName;
    profile->Player_ID = ActiveAccountID;
  }
  Create_PlayerProfilePictureNow = true;
  if (DrivingLicenseID_Text) DrivingLicenseID_Text->text = ActiveAccountDrivingLicenseID;
  for (auto& t : PlayerNamesTexts)
    if (t) t->text = ActiveAccountPlayerName;
  GetPlayerAccountIDNow = true;
  // A new name or avatar does not change the id, so the paths need no new setup. The flag covers
  // one hand-over and is then cleared.
  if (UpdatePlayerData) {
    UpdatePlayerData = false;
    return;
  }
  // Checked before Paths_Master gets the id. A refusal also skips the events and leaves the
  // first-creation flags set.
  if (!AccountFolder::Of(mainPath_, ActiveAccountID)) {
    Log::Error("accounts: refused account id \"", ActiveAccountID, "\": it cannot name a save folder");
    return;
  }
  if (auto* paths = Paths_Master::instance.get()) {
    paths->ActivePlayerProfile_ID = ActiveAccountID;
    paths->setupPathsActivated = true;
    paths->setupPaths = true;
  }
  AccountEvents::HandedOver();
  Shared_Ui_Master* ui = Ui();
  // Index 0 is a guest, who gets the sync options and a disabled profile button. Index 1 is
  // Google, which gets the account info and PlatformSprites[1] as its icon.
  bool synced = ActiveAccountPlatformIndx != 0;
  // The label's key changes and the language table gives its text.
  if (Text_Ref* key = AccountTypeText ? AccountTypeText->gameObject()->GetComponent<Text_Ref>() : nullptr) {
    key->label = synced ? "Synced Account" : "Guest Account";
    key->GetTextNow = true;
  }
  if (Player_Profile_Button) Player_Profile_Button->interactable = synced;
  if (ui) {
    if (synced && ui->PlayerProfileSyncSettings_SyncedAccountPlatformIcon && ActiveAccountPlatformIndx >= 0 &&
        ActiveAccountPlatformIndx < static_cast<int>(PlatformSprites.size()))
      ui->PlayerProfileSyncSettings_SyncedAccountPlatformIcon->sprite =
          PlatformSprites[static_cast<size_t>(ActiveAccountPlatformIndx)];
    SetActive(ui->PlayerProfileSyncSettings_SyncOptionsContainer, !synced);
    SetActive(ui->PlayerProfileSyncSettings_SyncedAccountInfoContainer, synced);
  }
  // The creation menus give way to the start settings only here, once the new account has been
  // saved and its id accepted. From then on NoAccountData answers false.
  if (isFirstTimeCreation) {
    AccountEvents::FirstAccountCreated();
    if (ui) {
      SetActive(ui->ProcessingData_Container, false);
      SetActive(ui->GameStart_Settings_Container, true);
    }
    NoPlayerData = false;
    isFirstTimeCreation = false;
  }
}

// Prepares a guest in the ActiveAccount fields only. The list gets its entry in
// PlayerProfilesData_CreateProfile_Guest_Finish, so leaving the menu before that adds no account.
void PlayerProfilesMaster::FillDefaultGuestProfile() {
  // Before the table is read the key comes back, and the guest is named by its id.
  std::string pattern = Languages_Master::instance ? Languages_Master::instance->TextOf(kGuestNameKey) : "";
  if (pattern == kGuestNameKey) pattern.clear();
  Mirror(GuestAccount::New(pattern));
  ActiveAccountPictureBytes.clear();
  if (PlayerUsernameInputField) {
    PlayerUsernameInputField->text = ActiveAccountPlayerName;
    // The generated name is shown but cannot be edited on this screen;
    // PlayerProfilesData_Save_NewPlayerName changes it later.
    PlayerUsernameInputField->readOnly = true;
  }
  Save_Create_PlayerProfilePictureDataNow = true;
  if (Shared_Ui_Master* ui = Ui()) {
    if (isFirstTimeCreation) {
      SetActive(ui->GameStart_RegistrationOptions_Container, false);
      SetActive(ui->PlayerProfilesOptions_GuestCreationMenu, true);
    } else {
      SetActive(ui->SettingsMenu, false);
      SetActive(ui->PlayerProfileSyncSettingsMenu, false);
    }
  }
  BindGuestLogout();
}

}  // namespace velmora
