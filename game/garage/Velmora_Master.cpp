/*
 * Picks the first screen of the home scene from account, tutorial and car state, then carries out
 * what that choice leads to. A timer set in Start raises StartGame, and Update retries the
 * decision each frame until its inputs are ready and a branch settles it. Later steps are not
 * called directly: the branches raise flags or set timed calls, and the other Update steps consume
 * those flags once and reset them. ReStartGame sends control back to the timer, so the whole
 * decision runs again. Other masters are looked up at each use and skipped when absent.
 */
#include "game/garage/Velmora_Master.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/SaveFile.h"
#include "engine/ui/Button.h"
#include "game/garage/CarDealer_Master.h"
#include "game/garage/GarageViews_Master.h"
#include "game/shell/startup/LoadingScreen_Master.h"
#include "game/shell/saves/AccountServices.h"
#include "game/shell/saves/Paths_Master.h"
#include "game/garage/PlayerCarsMaster.h"
#include "game/shell/saves/PlayerDataProfile.h"
#include "game/shell/settings/QualitySettings_Master.h"
#include "game/shell/startup/SceneComponents_Master.h"
#include "game/shell/startup/ScreenFade_Master.h"
#include "game/shell/ui/Shared_Ui_Master.h"
#include "game/world/tutorial/Tutorial_Database.h"
#include "game/world/tutorial/Tutorial_Master.h"

namespace velmora {

VELMORA_COMPONENT(Velmora_Master);

namespace {

Shared_Ui_Master* Ui() { return Shared_Ui_Master::instance.get(); }

void HideLoadingScreen() {
  if (auto* ls = LoadingScreen_Master::instance.get()) SetActive(ls->LoadingScreenContainer, false);
}

void HideIntroContainer() {
  if (auto* sc = SceneComponents_Master::instance.get()) SetActive(sc->IntroContainer, false);
}

}  // namespace

void Velmora_Master::Awake() {
  if (!instance) {
    // Both references are set together, so they name the first object to wake and a later one
    // changes neither.
    instance = this;
    current = this;
  }
}

void Velmora_Master::Start() {
  if (auto* ui = Ui()) SetActive(ui->GameStart_Container, true);
  Trigger_Start_Game_Setup(2.0f);
}

void Velmora_Master::Update() {
  FirstScreenDecision();
  Velmora_Master_Manager();
  Velmora_Master_ConfirmQuality_StartTheGame();
  Velmora_GoToCarDealer_OnFinishIntro();
}

void Velmora_Master::Trigger_Start_Game_Setup(float seconds) {
  Invoke(seconds, [this] { Start_Game_Setup(); });
}

void Velmora_Master::Start_Game_Setup() {
  // Runs again on a restart, so the index then comes from the folders active at that moment. False
  // means the paths were not ready, and FirstScreenDecision tries again.
  tutorialRead_ = ReadTutorialFile();
  StartGame = true;
}

bool Velmora_Master::ReadTutorialFile() {
  Paths_Master* paths = Paths_Master::instance.get();
  // False means "not looked at yet". Once the paths are ready the result is true even without a
  // folder or a readable record; the tutorial index then keeps the value it had.
  if (!paths || !paths->isPathsReady) return false;
  std::string file = paths->TutorialFile();
  Tutorial_Database record;
  if (Files::IsDirectory(paths->GameTutorial_Database_Path) && SaveFile::Read(file, record) == LoadResult::Loaded)
    if (auto* t = Tutorial_Master::instance.get()) t->IntroRaceTutorialsIndx = record.IntroRaceTutorialsIndx;
  return true;
}

// With an account active, the screen depends on its tutorial file and its owned cars, so the
// decision waits until the folders are built and the owned-cars read has finished.
bool Velmora_Master::AccountDataReady() {
  Paths_Master* paths = Paths_Master::instance.get();
  PlayerCarsMaster* cars = PlayerCarsMaster::instance.get();
  return paths && paths->isPathsReady && cars && cars->isPlayerCarsDataRead;
}

bool Velmora_Master::PlayerOwnsCar() {
  PlayerCarsMaster* cars = PlayerCarsMaster::instance.get();
  // The flag and the list must agree: no-cars is down and at least one profile is present.
  return cars && !cars->NoPlayerCars && !cars->CarsProfiles_Database.playerCars_Profiles.empty();
}

void Velmora_Master::CommonOpening() {
  HideIntroContainer();
  if (auto* fade = ScreenFade_Master::instance.get()) {
    // The fade image stops taking pointer hits, so it cannot block the buttons of the screen
    // opened beneath it.
    if (fade->FadeImage) fade->FadeImage->raycastTarget = false;
    fade->FadeOut = true;
  }
  if (auto* ui = Ui()) SetActive(ui->BlurBackground, true);
}

void Velmora_Master::FirstScreenDecision() {
  if (!StartGame) return;
  const AccountServices* accounts = AccountServices::current();
  // Without account services both flags are false, which leads to the path that waits for account
  // data.
  bool noData = accounts && accounts->NoAccountData();
  bool logout = accounts && accounts->LoggedOut();
  // Only an active account has files to wait for. Returning here leaves StartGame set, so the next
  // Update tries again; the tutorial file is read now if the paths came too late for
  // Start_Game_Setup.
  if (!noData && !logout) {
    if (!AccountDataReady()) return;
    if (!tutorialRead_) tutorialRead_ = ReadTutorialFile();
  }
  Tutorial_Master* tutorial = Tutorial_Master::instance.get();
  // A missing tutorial master counts as index 0, which takes an active account to the settings
  // screen.
  int intro = tutorial ? tutorial->IntroRaceTutorialsIndx : 0;
  PlayerCarsMaster* cars = PlayerCarsMaster::instance.get();
  bool noCars = cars && cars->NoPlayerCars;
  PlayerDataProfile* profile = PlayerDataProfile::instance.get();
  QualitySettings_Master* quality = QualitySettings_Master::instance.get();
  Shared_Ui_Master* ui = Ui();

  // Without account data a screen is chosen only at index 0. At another index StartGame stays set
  // and the test repeats each frame.
  if (noData && intro != 0) return;
  if (noData) {
    CommonOpening();
    if (ui) SetActive(ui->GameStart_RegistrationOptions_Container, true);
    if (quality) quality->presetIndx = 2;
    if (profile) profile->is_OnIntroGameplay = true;
  } else if (logout) {
    // Same screen as without account data, but the intro state is reset instead of started and the
    // quality preset is left alone.
    CommonOpening();
    if (ui) SetActive(ui->GameStart_RegistrationOptions_Container, true);
    if (profile) {
      profile->is_OnIntroGameplay = false;
      profile->is_IntroGameplayComplete = false;
    }
  } else if (intro == 0) {
    CommonOpening();
    if (ui) SetActive(ui->GameStart_Settings_Container, true);
    if (quality) quality->presetIndx = 2;
    if (profile) profile->is_OnIntroGameplay = true;
  } else if (noCars && intro == 1) {
    // First-car route. The fade-in starts now, the dealer is set up 1 s later, and its fade-out is
    // requested 3.5 s after that, so about 4.5 s pass in all.
    HideIntroContainer();
    if (ui) SetActive(ui->GameStart_Container, false);
    HideLoadingScreen();
    // Keeps Velmora_Master_Manager from scheduling the intro removal and loading-screen hiding
    // that this branch has already done.
    FirstTimeLoadingComplete = true;
    if (auto* fade = ScreenFade_Master::instance.get()) fade->FadeIn = true;
    Invoke(1.0f, [this] { GoToCarDealer_OnFinishIntroNow = true; });
    if (auto* views = GarageViews_Master::instance.get()) views->GarageView = true;
  } else if (profile && profile->is_OnIntroGameplay) {
    // The intro is still under way: StartGame stays set, and the choice is made once this flag
    // drops.
    return;
  } else {
    if (ui) SetActive(ui->GameStart_Container, false);
    if (auto* dealer = CarDealer_Master::instance.get()) SetActive(dealer->BuyNewCarCinematicsContainer, false);
    Invoke(1.0f, [this] { Activate_PlayerVisualDataContainer(); });
  }
  // Reached only after a branch has chosen; the waiting cases returned earlier.
  StartGame = false;
}

void Velmora_Master::Activate_PlayerVisualDataContainer() {
  // Without a car the home menu stays hidden and isLoadingComplete is not raised, so no follow-up
  // timers are set.
  if (!PlayerOwnsCar()) return;
  if (auto* views = GarageViews_Master::instance.get()) views->GarageView = true;
  if (auto* ui = Ui()) {
    SetActive(ui->HomeMenu, true);
    SetActive(ui->HomeHeaderMenu, true);
    SetActive(ui->BlurBackground, false);
  }
  if (auto* profile = PlayerDataProfile::instance.get()) {
    profile->is_OnIntroGameplay = false;
    profile->is_IntroGameplayComplete = false;
  }
  isLoadingComplete = true;
}

void Velmora_Master::Velmora_Master_Manager() {
  // A one-shot signal: it is cleared below on every pass, so each raise sets the timers once.
  // Normally the intro goes after 1.5 s and the loading screen after 3 s; after a restart the
  // second wait is 5 s.
  if (isLoadingComplete && !FirstTimeLoadingComplete) {
    Invoke(1.5f, [this] { Remove_MakerIntroObject(); });
    float hide = 3.0f;
    if (ReStartGameStage) {
      hide = 5.0f;
      ReStartGameStage = false;
    }
    Invoke(hide, [this] { Activate_FadeOut(); });
  }
  isLoadingComplete = false;
  if (ReStartGame) {
    if (auto* ui = Ui()) {
      SetActive(ui->GameStart_RegistrationOptions_Container, false);
      SetActive(ui->GameStart_Settings_Container, false);
    }
    // ReStartGameStage outlives this block: it stays up through the new decision until the
    // completed load uses it for the longer wait.
    Trigger_Start_Game_Setup(1.5f);
    ReStartGame = false;
    ReStartGameStage = true;
  }
}

void Velmora_Master::Remove_MakerIntroObject() {
  // Without a car the target is cleared, leaving the garage camera nothing to follow.
  if (auto* views = GarageViews_Master::instance.get())
    views->GarageCameraFollowTarget = PlayerOwnsCar() ? views->GarageFocusViewObj : Ref<GameObject>();
  HideIntroContainer();
}

void Velmora_Master::Activate_FadeOut() {
  // The fade-out is requested only when there is a car to show; the loading screen goes either
  // way.
  if (PlayerOwnsCar())
    if (auto* fade = ScreenFade_Master::instance.get()) fade->WaitFadeOut = true;
  HideLoadingScreen();
}

void Velmora_Master::Velmora_Master_ConfirmQuality_StartTheGame() {
  if (!StartTheGameIntroNow) return;
  if (auto* ls = LoadingScreen_Master::instance.get()) {
    ls->LoadingSceneName = "DesertEnvironment";
    ls->Load_BackgroundImageNow = true;
  }
  Paths_Master* paths = Paths_Master::instance.get();
  // The literal is a fallback for when the paths master is absent; otherwise its scene name
  // decides.
  std::string scene = paths ? paths->ZIZ_Map_Scene : std::string("DesertEnvironment");
  Engine::current()->LoadScene(scene, false);
  StartTheGameIntroNow = false;
}

void Velmora_Master::Velmora_GoToCarDealer_OnFinishIntro() {
  if (!GoToCarDealer_OnFinishIntroNow) return;
  // The garage tutorial starts from its first step, and is saved, only while the completion index
  // is still 0.
  if (auto* t = Tutorial_Master::instance.get(); t && t->isTutorialsCompleted_Indx == 0) {
    t->GarageTutorialsIndx = 0;
    t->newTutorialActive = 1;
    t->Tutorial_SaveNow = true;
  }
  if (auto* dealer = CarDealer_Master::instance.get()) {
    SetActive(dealer->BuyNewCarCinematicsContainer, false);
    dealer->isGoingToDealer = true;
    dealer->isGoingToDealer_FirstTime = true;
    dealer->DontFadeOutByCarDealer = true;
    if (dealer->CarDealerBackButton)
      if (auto* b = dealer->CarDealerBackButton->GetComponent<Button>()) b->interactable = false;
  }
  if (auto* ui = Ui()) {
    SetActive(ui->CarDealerMenu, true);
    SetActive(ui->HomeHeaderMenu, true);
    SetActive(ui->HomeMenu, false);
    SetActive(ui->BlurBackground, false);
  }
  // Captures nothing and looks the fade up when it fires, so it does not depend on this object or
  // on a fade found earlier.
  Invoke(3.5f, [] {
    if (auto* fade = ScreenFade_Master::instance.get()) fade->WaitFadeOut = true;
  });
  GoToCarDealer_OnFinishIntroNow = false;
}

}  // namespace velmora
