/*
 * Plays the garage scene the way a player would, clicking menu paths and advancing simulated time,
 * then compares the menus and the live singletons with the account files under the save root. Most
 * tests start from CreateGuest or from a list file written before StartGarage, since the accounts
 * are read as the scene starts. PlayerProfilesMaster, Paths_Master and PlayerDataProfile share the
 * active id, so a change has to show up in each of them and in the list on disk. The waits belong
 * to the checks: log-out and removal reload the scene, and reading too early sees the state before
 * it.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/reflect/Codecs.h"
#include "game/online/accounts/AccountFolder.h"
#include "game/online/accounts/PlayerProfile_Cloud_Database.h"
#include "game/online/accounts/PlayerProfilesMaster.h"
#include "game/shell/saves/Paths_Master.h"
#include "game/shell/saves/PlayerDataProfile.h"
#include "game/shell/ui/Shared_Ui_Master.h"
#include "game/garage/Velmora_Master.h"
#include "game/shell/texts/Text_Ref.h"
#include "support/GarageSceneFixture.h"

using namespace velmora;

namespace {

class PlayerProfiles : public GarageSceneFixture {
 protected:
  // Looked up on each call and not kept in a field, because log-out and removal load the scene
  // again and a stored pointer could outlive its object.
  PlayerProfilesMaster* Accounts() { return PlayerProfilesMaster::instance.get(); }
  // First run: registration options, guest, confirm; returns the new id.
  std::string CreateGuest() {
    StartGarage();
    Run(2.1f);
    Click(std::string(kRegistration) + "/GuestButton");
    Click(std::string(kGuestMenu) + "/ConfirmButton");
    Run(1.0f);
    // Returned as a copy, so the id can still be compared after log-out or removal has cleared the
    // active account.
    return Accounts()->ActiveAccountID;
  }
  static constexpr const char* kLogOut =
      "Canvas/SettingsMenu/PlayerProfileSyncSettingsMenu/PlayerProfileSyncSettingsContainer/"
      "PlayerProfileSyncSettings_Delete_LogoutContainer/LogOut_Button";
};

TEST_F(PlayerProfiles, GuestCreationWritesTheListAndTheAccountFolders) {
  std::string id = CreateGuest();
  // rfind with position 0 looks at the start of the string only, so this is a prefix test. It
  // asserts because the prefix gives the id at least eight characters, which the substr(size - 4)
  // below relies on.
  ASSERT_EQ(id.rfind("Player_#", 0), 0u) << id;
  auto list = ReadList();
  EXPECT_EQ(list.ActiveAccountPlatform, "Guest");
  EXPECT_EQ(list.ActiveAccountPlatformID, id);
  ASSERT_EQ(list.PlayerProfiles_Database_Profiles.size(), 1u);
  const auto& e = list.PlayerProfiles_Database_Profiles[0];
  EXPECT_EQ(e.AccountPlatformIndx, 0);
  EXPECT_EQ(e.AccountEmail, "NoEmail");
  // The default name takes the last four characters of the id: "Player_#12.5" would give "Driver
  // 12.5".
  EXPECT_EQ(e.AccountPlayerName, "Driver " + id.substr(id.size() - 4)) << "a name, not the raw id";
  EXPECT_EQ(e.AccountDrivingLicenseID[0], '#');
  EXPECT_EQ(e.AccountPlayerAvatar, 0);

  PlayerProfile_Cloud_Database copy;
  ASSERT_EQ(SaveFile::Read(Root() + id + "/PlayerProfile/PlayerProfilesData.json", copy), LoadResult::Loaded);
  // Both records are compared as serialized text, so one check covers whatever fields the codec
  // writes, and the account's own copy cannot drift from its row in the list.
  EXPECT_EQ(reflect::WriteText(copy.PlayerProfile_Cloud_Database_Profile), reflect::WriteText(e));
  EXPECT_TRUE(Files::Exists(Root() + "PlayerProfilePicture/PlayerProfilePicture.json"));
  EXPECT_TRUE(Paths_Master::instance->isPathsReady);
  EXPECT_EQ(Paths_Master::instance->MainPlayerData_Path, Root() + id);
  EXPECT_EQ(PlayerDataProfile::instance->Player_ID, id);
  EXPECT_EQ(Find("Canvas/PlayerProfileDataMenu/PlayerName")->GetComponent<Text>()->text, e.AccountPlayerName);
  EXPECT_EQ(Find("Canvas/PlayerProfileDataMenu/PlayerID")->GetComponent<Text>()->text, id);
}

TEST_F(PlayerProfiles, RenameAndAvatarAreKeptWithoutRebuildingTheFolders) {
  std::string id = CreateGuest();
  auto* field = Find("Canvas/PlayerProfilesOptions_UpdateUserNameMenu/UsernameInputField")->GetComponent<InputField>();
  // Taken before the empty save turns the placeholder red, as the field must return to this exact
  // colour once the warning ends.
  Color normal = field->placeholderColor;
  Open("Canvas/PlayerProfilesOptions_UpdateUserNameMenu");
  field->text.clear();
  Click("Canvas/PlayerProfilesOptions_UpdateUserNameMenu/SaveButton");
  EXPECT_EQ(field->placeholder, "The Field is Empty");
  EXPECT_EQ(field->placeholderColor, Color(1, 0, 0, 1));
  Run(2.1f);
  EXPECT_EQ(field->placeholder, "Username...");
  EXPECT_EQ(field->placeholderColor, normal);
  EXPECT_EQ(ReadList().PlayerProfiles_Database_Profiles[0].AccountPlayerName, "Driver " + id.substr(id.size() - 4));

  // Cleared by hand as a tripwire: if saving the name or the avatar ran the path setup again, the
  // flag would be true at the end of the test.
  Paths_Master::instance->isPathsReady = false;
  field->text = "Ace";
  Click("Canvas/PlayerProfilesOptions_UpdateUserNameMenu/SaveButton");
  Open("Canvas/PlayerProfileAvatarsMenu");
  Click("Canvas/PlayerProfileAvatarsMenu/Avatar2");
  Run(1.0f);
  auto list = ReadList();
  EXPECT_EQ(list.PlayerProfiles_Database_Profiles[0].AccountPlayerName, "Ace");
  EXPECT_EQ(list.PlayerProfiles_Database_Profiles[0].AccountPlayerAvatar, 2);
  EXPECT_EQ(list.ActiveAccountPlatformID, id);
  EXPECT_EQ(Find("Canvas/HomeHeaderMenu/HomeHeader_PlayerVisualDataMenu/PlayerName")->GetComponent<Text>()->text, "Ace");
  EXPECT_FALSE(Paths_Master::instance->isPathsReady) << "a rename does not hand the id over again";

  // A new start keeps the new name.
  engine->LoadScene("Garage", false);
  Run(2.5f);
  // Checked on the live objects after the reload, which shows that the name came back from the
  // saved list and not from the input field.
  EXPECT_EQ(Accounts()->ActiveAccountPlayerName, "Ace");
  EXPECT_EQ(PlayerDataProfile::instance->Player_Name, "Ace");
}

TEST_F(PlayerProfiles, LogOutThenGuestReactivatesTheSameAccount) {
  std::string id = CreateGuest();
  Open(kLogOut);
  Click(kLogOut);
  EXPECT_TRUE(Shown("Canvas/IntroContainer"));
  Run(1.2f);  // the first scene is loaded again
  // Log-out empties the active platform but keeps the account's row. That row is what lets the
  // guest button bring back the same id below, with the list still at one entry.
  EXPECT_EQ(ReadList().ActiveAccountPlatform, "");
  Run(2.0f);
  EXPECT_TRUE(Accounts()->PlayerDataExisted_inLogoutStage);
  EXPECT_TRUE(Shown(kRegistration));

  Click(std::string(kRegistration) + "/GuestButton");
  // A single frame, so that the restart flag is seen before the seconds that follow can carry the
  // restart further.
  engine->Step(1 / 60.f);
  EXPECT_TRUE(Velmora_Master::instance->ReStartGameStage) << "the first-screen decision runs again";
  // A known guest is reactivated directly; the confirm menu belongs to the creation of a new
  // account.
  EXPECT_FALSE(Shown(kGuestMenu));
  Run(3.0f);
  auto list = ReadList();
  EXPECT_EQ(list.ActiveAccountPlatform, "Guest");
  EXPECT_EQ(list.ActiveAccountPlatformID, id);
  EXPECT_EQ(list.PlayerProfiles_Database_Profiles.size(), 1u);
  EXPECT_EQ(Paths_Master::instance->MainPlayerData_Path, Root() + id);
  EXPECT_FALSE(Accounts()->PlayerDataExisted_inLogoutStage);
}

TEST_F(PlayerProfiles, RemovalDeletesOnlyTheAccountFolder) {
  std::string id = CreateGuest();
  // A neighbour of the account folder under the same root, there to show that the deletion stays
  // inside the folder of the removed id.
  WriteText(Root() + "Other/keep.json", "{}");
  ASSERT_TRUE(Files::IsDirectory(Root() + id));
  // Removal is requested through a flag that the master picks up on its next frame, so one step is
  // enough for the folder to be gone. The list is read only after the longer wait.
  Accounts()->DeleteLocalAccountNow = true;
  engine->Step(1 / 60.f);
  EXPECT_FALSE(Files::Exists(Root() + id));
  EXPECT_TRUE(Files::Exists(Root() + "Other/keep.json"));
  Run(1.2f);
  auto list = ReadList();
  EXPECT_TRUE(list.PlayerProfiles_Database_Profiles.empty());
  EXPECT_EQ(list.ActiveAccountPlatformID, "");
  Run(2.0f);
  EXPECT_TRUE(Accounts()->NoPlayerData) << "after the reload the device has no account";
}

// Ids that would name something other than a folder directly under the save root are refused.
TEST_F(PlayerProfiles, UnsafeAccountIdsAreRefused) {
  // ".." and "../victim" climb out of the root and "a/b" names a nested folder. The line break
  // shows that a control character is refused too, although it leads nowhere else.
  for (const char* bad : {"..", "../victim", "a/b", "", "x\ny"})
    EXPECT_FALSE(AccountFolder::Of("/save/Resources/", bad)) << bad;
  // Dots inside a name, '#' and '@' must stay allowed: guest ids start with "Player_#" and synced
  // accounts use their mail address as id. A stricter rule would lock those players out of their
  // folders.
  EXPECT_EQ(AccountFolder::Of("/save/Resources/", "Player_#12.5"), "/save/Resources/Player_#12.5");
  EXPECT_EQ(AccountFolder::Of("/save/Resources/", "me@mail.com"), "/save/Resources/me@mail.com");

  // A tampered account list naming a folder outside the root.
  WriteText(dataDir + "/victim/precious.json", "{}");
  SeedGuest("../../victim");
  // Capturing starts before the scene does, as the refusal is logged while the list is being
  // loaded.
  LogCapture log;
  StartGarage();
  Run(2.5f);
  EXPECT_TRUE(log.Contains("refused account id"));
  EXPECT_FALSE(Paths_Master::instance->isPathsReady);
  EXPECT_TRUE(Shown(kRegistration)) << "the player can start again";

  // Puts the refused id straight into the live master, past the check made on loading, so the
  // removal has to refuse it on its own. The file outside the root must still exist after the flag
  // was handled.
  Accounts()->ActiveAccountID = "../../victim";
  // The values are matched by position, so moving or inserting a field in Account_Database_Profile
  // changes what this row means.
  Account_Database_Profile bad{"Guest", 0, "NoEmail", "../../victim", "x", "#1", 0};
  Accounts()->_PlayerProfiles_Local_Database_Profiles.PlayerProfiles_Database_Profiles = {bad};
  Accounts()->DeleteLocalAccountNow = true;
  Run(1.5f);
  EXPECT_TRUE(Files::Exists(dataDir + "/victim/precious.json"));
  EXPECT_TRUE(log.Contains("removal refused"));
}

TEST_F(PlayerProfiles, GoogleSignInSaysItIsNotAvailable) {
  StartGarage();
  Run(2.1f);
  Click(std::string(kRegistration) + "/Google_LogIn_Registration_FirstTime_Button");
  EXPECT_TRUE(Shown("Canvas/MessageContainer/Okay_Container"));
  EXPECT_EQ(Find("Canvas/MessageContainer/MessagesText")->GetComponent<Text>()->text,
            "Google sign-in is not available yet.");
  Click("Canvas/MessageContainer/Okay_Container/OkayButton");
  // Closing the message leaves the registration menu and its blurred background up, so another way
  // in can be chosen, and no list file has been written for the attempt.
  EXPECT_FALSE(Shown("Canvas/MessageContainer"));
  EXPECT_TRUE(Shown(kRegistration));
  EXPECT_TRUE(Shown("Canvas/BlurBackground"));
  EXPECT_FALSE(Files::Exists(Root() + "PlayerProfiles/PlayerProfilesData.json"));
}

TEST_F(PlayerProfiles, UnreadableAccountListIsSetAsideAndCountsAsNoAccount) {
  WriteText(Root() + "PlayerProfiles/PlayerProfilesData.json", "{not json");
  StartGarage();
  Run(2.5f);
  EXPECT_TRUE(Accounts()->NoPlayerData);
  EXPECT_TRUE(Shown(kRegistration));
  // The unreadable file is kept under a new name, so starting over as a device without an account
  // does not destroy its content.
  EXPECT_TRUE(Files::Exists(Root() + "PlayerProfiles/PlayerProfilesData.json.corrupt"));
}

}  // namespace

namespace {

// A synced account's type label takes the "Synced Account" key and its text from the table.
TEST_F(PlayerProfiles, SyncedAccountShowsItsTypeFromTheTable) {
  // The list is written directly because signing in through the menu only shows a message, so no
  // click path leads to a synced account.
  PlayerProfiles_Local_Database list;
  list.ActiveAccountPlatform = "Google";
  list.ActiveAccountPlatformID = "ann@mail.com";
  list.PlayerProfiles_Database_Profiles.push_back({"Google", 1, "ann@mail.com", "ann@mail.com", "Ann", "#5", -1});
  Files::CreateDirectories(Root() + "PlayerProfiles/");
  // Asserted, since a failed write would start the garage without any account and the label checks
  // would then fail for an unrelated reason.
  ASSERT_TRUE(SaveFile::Write(Root() + "PlayerProfiles/PlayerProfilesData.json", list));
  StartGarage();
  Run(2.5f);
  GameObject* label = Find(
      "Canvas/SettingsMenu/PlayerProfileSyncSettingsMenu/PlayerProfileSyncSettingsContainer/"
      "PlayerProfileSyncSettings_AccountInfoContainer/AccountTypeText");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->GetComponent<Text_Ref>()->label, "Synced Account");
  EXPECT_EQ(label->GetComponent<Text>()->text, "Synced Account");
  EXPECT_TRUE(Accounts()->Player_Profile_Button->interactable);
}

}  // namespace
