/*
 * Declares the component that holds the account list, the active account and the references to the
 * screens that show them. Its public flags work as requests: code raises one, and the matching
 * private step clears it during Update. The ActiveAccount fields are a working copy of one list
 * entry, found through activeEntry_, and code that edits the copy must also edit the entry for the
 * change to be saved.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentAction.h"
#include "engine/core/DocumentContext.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Record.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/online/accounts/Account_Database_Profile.h"
#include "game/online/accounts/PlayerProfiles_Local_Database.h"
#include "game/shell/saves/AccountServices.h"

namespace velmora {

// The device's local accounts: reads the account list, picks the active account and hands its id
// to the save folders; creates, re-activates, renames, logs out and removes accounts.
class PlayerProfilesMaster : public Component, public AccountServices {
 public:
  static inline Ref<PlayerProfilesMaster> instance;
  // Loaded again after a log-out or a removal, so that the account start-up runs from the
  // beginning.
  static constexpr const char* kFirstScene = "Garage";
  // The language-table pattern of a new guest's name.
  static constexpr const char* kGuestNameKey = "GuestDefaultName";

  // Optional; Debug only appends to its text and does nothing without it.
  Ref<Text> Debuger;
  // Shows the generated name of a new guest, while the field below takes the new name in a rename.
  Ref<InputField> PlayerUsernameInputField;
  Ref<InputField> Player_Update_UsernameInputField;
  Ref<Button> Player_Profile_Button;
  Ref<Text> AccountTypeText;
  // Indexed in two ways: by platform index for the icon of a synced account, and by avatar number
  // for a guest's picture. Both uses check the range first.
  std::vector<std::string> PlatformSprites;
  Ref<Text> DrivingLicenseID_Text;
  std::vector<Ref<Image>> PlayerPicIcons;
  std::vector<Ref<Text>> PlayerNamesTexts;
  std::vector<Ref<Text>> PlayerID_Texts;
  std::vector<Ref<Text>> PlayerXP_Texts;
  // The position is the avatar number that gets saved, so reordering the buttons changes which
  // picture a stored number stands for.
  std::vector<Ref<Button>> PlayerSpritesButtons;

  std::string GuestPlatform = Account_Database_Profile::kGuestPlatform;
  std::string GooglePlatform = Account_Database_Profile::kGooglePlatform;

  // The list in memory, which SaveLocalData writes whole. ReadAccountList replaces it, so unsaved
  // edits are lost then.
  PlayerProfiles_Local_Database _PlayerProfiles_Local_Database_Profiles;

  // Empty means that nobody is signed in, even when the list has entries.
  std::string ActiveAccountPlatform;
  // For a guest this is the account id. It is saved with the list and not in the account's record.
  std::string ActiveAccountPlatformID;
  int ActiveAccountPlatformIndx = 0;
  std::string ActiveAccountEmail;
  std::string ActiveAccountID;
  std::string ActiveAccountPlayerName;
  std::string ActiveAccountDrivingLicenseID;
  int ActiveAccountPlayerAvatar = 0;
  std::string ActiveAccountPictureURL;
  std::vector<uint8_t> ActiveAccountPictureBytes;
  // Kept between redraws, so a guest avatar without a platform picture leaves the last sprite
  // showing.
  std::string _avatarSprite;

  std::string _PlayerProfile_Golds, _PlayerProfile_Money, _PlayerProfile_XP_Points, _PlayerProfile_Skills_Points,
      _PlayerProfile_Rank;

  // Raised when the list folder is missing or no account could be read, and cleared by the
  // hand-over that completes a first creation.
  bool NoPlayerData = false;
  // There are accounts in the list but none is active. While it is set, saving the list does not
  // lead to a hand-over.
  bool PlayerDataExisted_inLogoutStage = false;
  bool isFirstTimeCreation = false;
  // Limits the next hand-over to names, id labels and picture, leaving the save paths alone.
  bool UpdatePlayerData = false;
  // Keeps SaveLocalData from handing over an account that is being left or removed.
  bool inLogoutProcess = false;
  // Set after a folder move and cleared by the next list save, which then skips its hand-over.
  bool inLinkingProcess = false;
  bool GuestAccount_CheckAccountExistence = false;

  std::string PlayerProfilesData_Local_Database_Path;
  // Can be empty until the hand-over has set up the account's paths; SaveCloudData waits for it.
  std::string PlayerProfilesData_Cloud_Database_Path;
  std::string PlayerProfilePicture_Database_Path;
  std::string PlayerProfileAvatar_Path;

  bool PlayerProfilesDataData_PathNow = false;
  bool SetupAvatarsNow = false;
  bool Move_To_NewDirectory_Now = false;
  // The target for MoveToNewDirectory. Set it before raising the flag above, because the flag is
  // dropped after one attempt.
  std::string targetedDirectory;
  bool Save_PlayerProfile_Local_DataNow = false;
  bool Save_PlayerProfile_Cloud_DataNow = false;
  bool Save_Create_PlayerProfilePictureDataNow = false;
  bool PlayerProfiles_Local_Data_FileSearching = false;
  bool PlayerProfilePictureDataFileSearching = false;
  bool Create_PlayerProfilePictureNow = false;
  bool GetPlayerAccountIDNow = false;
  bool DeleteLocalAccountNow = false;

  Color activePlaceHolderColor{0.5f, 0.5f, 0.5f, 1.0f};

  // The paths, the save and read requests and the picture data are not listed, so they are plain
  // run-time state.
  VELMORA_FIELDS(PlayerProfilesMaster, Debuger, PlayerUsernameInputField, Player_Update_UsernameInputField,
                 Player_Profile_Button, AccountTypeText, PlatformSprites, DrivingLicenseID_Text, PlayerPicIcons,
                 PlayerNamesTexts, PlayerID_Texts, PlayerXP_Texts, PlayerSpritesButtons, ActiveAccountPlatform,
                 ActiveAccountPlatformID, ActiveAccountPlatformIndx, ActiveAccountEmail, ActiveAccountID,
                 ActiveAccountPlayerName, ActiveAccountDrivingLicenseID, ActiveAccountPlayerAvatar, NoPlayerData,
                 PlayerDataExisted_inLogoutStage, isFirstTimeCreation, UpdatePlayerData,
                 GuestAccount_CheckAccountExistence, DeleteLocalAccountNow)

  void PlayerProfilesData_Go();
  void PlayerProfilesData_Back();
  void PlayerProfilesData_NewPlayerName_ContainerGo();
  void PlayerProfilesData_NewPlayerName_ContainerBack();
  void PlayerProfilesData_NewPlayerAvatar_ContainerGo();
  void PlayerProfilesData_NewPlayerAvatar_ContainerBack();
  void PlayerProfilesData_CreateProfile_Guest();
  void PlayerProfilesData_CreateProfile_Guest_Finish();
  void PlayerProfilesData_CreateProfile_Back();
  void PlayerProfilesData_Save_NewPlayerName();
  void PlayerProfilesData_Save_NewPlayerAvatar(int avatar);
  void PlayerProfilesData_Guest_Logout();
  // Google accounts come with the backend sign-in; until then its buttons say so.
  void Google_SignIn_NotAvailable();

  VELMORA_ACTIONS(PlayerProfilesMaster, PlayerProfilesData_Go, PlayerProfilesData_Back,
                  PlayerProfilesData_NewPlayerName_ContainerGo, PlayerProfilesData_NewPlayerName_ContainerBack,
                  PlayerProfilesData_NewPlayerAvatar_ContainerGo, PlayerProfilesData_NewPlayerAvatar_ContainerBack,
                  PlayerProfilesData_CreateProfile_Guest, PlayerProfilesData_CreateProfile_Guest_Finish,
                  PlayerProfilesData_CreateProfile_Back, PlayerProfilesData_Save_NewPlayerName,
                  PlayerProfilesData_Save_NewPlayerAvatar, PlayerProfilesData_Guest_Logout,
                  Google_SignIn_NotAvailable)

  void Awake() override;
  void Start() override;
  void Update() override;

  bool NoAccountData() const override { return NoPlayerData; }
  bool LoggedOut() const override { return PlayerDataExisted_inLogoutStage; }
  void ShowWallet(const PlayerData_Database& wallet) override;

 private:
  void PathsStep();
  void SetupAvatars();
  void MoveToNewDirectory();
  void SaveLocalData();
  void SaveCloudData();
  void SavePictureData();
  void CreatePlayerProfilePicture();
  void PlayerIdsAndXP();
  void ReadAccountList();
  void ReadPicture();
  void DeleteLocalAccount();
  void GuestAccountReactivation();

  void RegistrationOptionsStep();
  void LoginSetup();
  void HandOver();
  void FillDefaultGuestProfile();
  void BindGuestLogout();
  void LoadFirstSceneSoon();
  // The active-account fields from a record, and back.
  void Mirror(const Account_Database_Profile& e);
  Account_Database_Profile ActiveRecord() const;
  Account_Database_Profile* ActiveEntry();
  void Debug(const std::string& line);

  std::string mainPath_;
  // The active account's folder as last copied by PathsStep; MoveToNewDirectory takes its source
  // from here.
  std::string accountFolder_;
  // Index into the list's entries, or -1 for none. It must be set again whenever the list is
  // replaced or an entry is erased.
  int activeEntry_ = -1;
};

}  // namespace velmora
