/*
 * Answers the buttons of the account screens. The actions change the ActiveAccount fields and the
 * list in memory, then raise flags, and the steps in Update do the writing and the hand-over.
 * Creating a guest takes two actions: the first prepares the record, the second adds it to the
 * list. The remaining actions only switch menus, with ActiveMenu in the shared UI recording which
 * one is open.
 */
#include "game/online/accounts/PlayerProfilesMaster.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/online/accounts/AccountListFile.h"
#include "game/shell/saves/PlayerDataProfile.h"
#include "game/shell/startup/SceneComponents_Master.h"
#include "game/shell/ui/Shared_Ui_Master.h"
#include "game/shell/session/HomeSession.h"

// The account screens' actions: guest creation, the new name and avatar, log-out, and the
// profile menus' Go and Back.

namespace velmora {

namespace {

Shared_Ui_Master* Ui() { return Shared_Ui_Master::instance.get(); }

// Hides one menu of the registry and shows another in its place.
void Swap(Ref<GameObject> Shared_Ui_Master::*hide, Ref<GameObject> Shared_Ui_Master::*show) {
  if (Shared_Ui_Master* ui = Ui()) {
    SetActive(ui->*hide, false);
    SetActive(ui->*show, true);
  }
}

}  // namespace

// With no account data a new guest is prepared at once. In the logged-out stage the list is
// searched for an earlier guest first, in a later step of Update, and a new one is prepared only
// if none is found.
void PlayerProfilesMaster::PlayerProfilesData_CreateProfile_Guest() {
  if (NoPlayerData) FillDefaultGuestProfile();
  if (PlayerDataExisted_inLogoutStage) GuestAccount_CheckAccountExistence = true;
}

// Turns the prepared ActiveAccount fields into a list entry and makes it the active one. It relies
// on FillDefaultGuestProfile having filled those fields before.
void PlayerProfilesMaster::PlayerProfilesData_CreateProfile_Guest_Finish() {
  if (isFirstTimeCreation)
    if (auto* vm = HomeSession::current.get()) SetActive(vm->GarageGround, false);
  auto& list = _PlayerProfiles_Local_Database_Profiles;
  list.PlayerProfiles_Database_Profiles.push_back(ActiveRecord());
  // The new entry is the last one, so the first account in an empty list gets index 0.
  activeEntry_ = static_cast<int>(list.PlayerProfiles_Database_Profiles.size()) - 1;
  // The record does not carry this id, so it is set here for the saved list to name its active
  // account.
  ActiveAccountPlatformID = ActiveAccountID;
  list.ActiveAccountPlatform = ActiveAccountPlatform;
  list.ActiveAccountPlatformID = ActiveAccountPlatformID;
  if (auto* ui = Ui()) SetActive(ui->PlayerProfilesOptions_GuestCreationMenu, false);
  if (PlayerDataExisted_inLogoutStage) {
    // Cleared before the save below runs; otherwise SaveLocalData would write the list but never
    // hand the new account over.
    PlayerDataExisted_inLogoutStage = false;
    if (auto* profile = PlayerDataProfile::instance.get()) profile->is_OnIntroGameplay = true;
  }
  Invoke(0.1f, [this] { Save_PlayerProfile_Local_DataNow = true; });
  // The profile copy follows the list. If its folder is still unknown at that moment,
  // SaveCloudData holds the request until the hand-over has led to a path.
  Invoke(0.5f, [this] { Save_PlayerProfile_Cloud_DataNow = true; });
}

// Reverses the menu changes of FillDefaultGuestProfile, using the same flag to tell which menus
// were hidden. The list needs no undoing, since the guest was not added yet.
void PlayerProfilesMaster::PlayerProfilesData_CreateProfile_Back() {
  if (auto* ui = Ui()) {
    if (isFirstTimeCreation) {
      SetActive(ui->GameStart_RegistrationOptions_Container, true);
    } else {
      SetActive(ui->SettingsMenu, true);
      SetActive(ui->PlayerProfileSyncSettingsMenu, true);
    }
    SetActive(ui->PlayerProfilesOptions_GuestCreationMenu, false);
  }
}

// An empty name is turned down with a red hint for two seconds and nothing is saved. Otherwise the
// name goes into both the active field and the entry, and the menu closes.
void PlayerProfilesMaster::PlayerProfilesData_Save_NewPlayerName() {
  InputField* field = Player_Update_UsernameInputField.get();
  if (!field) return;
  if (field->text.empty()) {
    field->placeholder = "The Field is Empty";
    field->placeholderColor = Color(1, 0, 0, 1);
    Invoke(2.0f, [this] {
      // The field is looked up again because it may be gone after the delay.
      if (auto* f = Player_Update_UsernameInputField.get()) {
        f->placeholder = "Username...";
        f->placeholderColor = activePlaceHolderColor;
      }
    });
    return;
  }
  ActiveAccountPlayerName = field->text;
  if (Account_Database_Profile* e = ActiveEntry()) e->AccountPlayerName = ActiveAccountPlayerName;
  // Raised before the save, so the hand-over that follows refreshes the name labels without
  // setting up the save paths again.
  UpdatePlayerData = true;
  Save_PlayerProfile_Local_DataNow = true;
  PlayerProfilesData_NewPlayerName_ContainerBack();
}

// Takes the same way as a new name. The icons change when the hand-over after the save asks for a
// new picture.
void PlayerProfilesMaster::PlayerProfilesData_Save_NewPlayerAvatar(int avatar) {
  ActiveAccountPlayerAvatar = avatar;
  if (Account_Database_Profile* e = ActiveEntry()) e->AccountPlayerAvatar = avatar;
  UpdatePlayerData = true;
  Save_PlayerProfile_Local_DataNow = true;
}

// Clears only the active platform. The entry and the save folder stay, so GuestAccountReactivation
// can find the guest again.
void PlayerProfilesMaster::PlayerProfilesData_Guest_Logout() {
  ActiveAccountPlatform.clear();
  _PlayerProfiles_Local_Database_Profiles.ActiveAccountPlatform.clear();
  // Without this the save would schedule a hand-over of the account that is being left.
  inLogoutProcess = true;
  Save_PlayerProfile_Local_DataNow = true;
  if (auto* sc = SceneComponents_Master::instance.get()) SetActive(sc->IntroContainer, true);
  LoadFirstSceneSoon();
}

void PlayerProfilesMaster::LoadFirstSceneSoon() {
  // The one-second wait leaves time for the next Update to write the list before the scene that
  // reads it is loaded.
  Invoke(1.0f, [] { Engine::current()->LoadScene(kFirstScene, false); });
}

void PlayerProfilesMaster::Google_SignIn_NotAvailable() {
  Log::Info("accounts: Google sign-in is not available yet");
  Shared_Ui_Master* ui = Ui();
  if (!ui) return;
  ui->ShowMessage(Shared_Ui_Master::MessageButtons::Okay, "Google sign-in is not available yet.",
                  [] {
                    // Closing the box drops the blur that the registration options stand on.
                    auto* u = Shared_Ui_Master::instance.get();
                    // Checked when the box closes, not when it opens, because the menus may have
                    // changed in between.
                    if (u && u->GameStart_RegistrationOptions_Container &&
                        u->GameStart_RegistrationOptions_Container->activeInHierarchy())
                      SetActive(u->BlurBackground, true);
                  });
}

void PlayerProfilesMaster::PlayerProfilesData_Go() {
  if (Shared_Ui_Master* ui = Ui()) {
    // The open menu is hidden before ActiveMenu is replaced; the other way round the old menu
    // would stay on screen.
    SetActive(ui->ActiveMenu, false);
    SetActive(ui->HomeMenu, false);
    SetActive(ui->HomeHeaderMenu, false);
    SetActive(ui->BlurBackground, true);
    SetActive(ui->PlayerProfileDataMenu, true);
    ui->ActiveMenu = ui->PlayerProfileDataMenu;
  }
}

void PlayerProfilesMaster::PlayerProfilesData_Back() {
  if (Shared_Ui_Master* ui = Ui()) {
    // Hiding comes before showing, so the home menu ends up visible even if it was the active one.
    SetActive(ui->ActiveMenu, false);
    SetActive(ui->HomeMenu, true);
    SetActive(ui->HomeHeaderMenu, true);
    SetActive(ui->BlurBackground, false);
    ui->ActiveMenu = ui->HomeMenu;
  }
}

void PlayerProfilesMaster::PlayerProfilesData_NewPlayerName_ContainerGo() {
  // ActiveMenu is left on the profile menu during this swap and the avatar one, and their Back
  // actions return to it.
  Swap(&Shared_Ui_Master::PlayerProfileDataMenu, &Shared_Ui_Master::PlayerProfilesOptions_UpdateUserNameMenu);
}

void PlayerProfilesMaster::PlayerProfilesData_NewPlayerName_ContainerBack() {
  Swap(&Shared_Ui_Master::PlayerProfilesOptions_UpdateUserNameMenu, &Shared_Ui_Master::PlayerProfileDataMenu);
}

void PlayerProfilesMaster::PlayerProfilesData_NewPlayerAvatar_ContainerGo() {
  Swap(&Shared_Ui_Master::PlayerProfileDataMenu, &Shared_Ui_Master::PlayerProfileAvatarsMenu);
}

void PlayerProfilesMaster::PlayerProfilesData_NewPlayerAvatar_ContainerBack() {
  Swap(&Shared_Ui_Master::PlayerProfileAvatarsMenu, &Shared_Ui_Master::PlayerProfileDataMenu);
}

}  // namespace velmora
