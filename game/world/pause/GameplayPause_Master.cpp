/*
 * Opens and closes the pause menu in two stages. GPPM_Pause and GPPM_Continue switch the shared
 * screens at once and raise request flags; Update then serves the flags by choosing the menu's
 * buttons, hiding or restoring in-drive items and changing the time scale.
 * CheckOtherComponentsIndx links the two: at 0 the next request hides the live items, at 1 it
 * restores them. Going home closes the screens, asks for normal time and loads the garage after a
 * delay.
 */
#include "game/world/pause/GameplayPause_Master.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "game/cars/camera/Camera_Master.h"
#include "game/shell/controls/ControlsSettings_Master.h"
#include "game/shell/controls/General_Controllers_Master.h"
#include "game/shell/saves/Paths_Master.h"
#include "game/shell/saves/PlayerDataProfile.h"
#include "game/shell/settings/GameplaySettings_Master.h"
#include "game/shell/settings/Settings_Master.h"
#include "game/shell/startup/LoadingScreen_Master.h"
#include "game/shell/ui/Shared_Ui_Master.h"
#include "game/world/carswitch/Gameplay_PlayerCars_Master.h"
#include "game/world/hud/Gameplay_HUD_Master.h"
#include "game/world/session/MapRaces.h"
#include "game/world/speedcams/Gameplay_SpeedTrap_Master.h"
#include "game/world/navigator/GamePlayMap_Master.h"
#include "game/world/start/Gameplay_Master.h"
#include "game/world/station/GameplayGasStation_Master.h"
#include "game/world/story/Objectives_Master.h"
#include "game/world/story/StoryDialogues_Master.h"

namespace velmora {

VELMORA_COMPONENT(GameplayPause_Master);

namespace {

// An in-drive UI item and whether its owner says it is up; some bring the on-screen controls
// back with them.
struct LiveItem {
  // Both functions look their owner up on every call, so the table holds no object pointers that
  // could go stale. The item is null while its owner is missing.
  GameObject* (*item)();
  // Asks the owner's state rather than whether the item is active, because the pause has hidden
  // the item by the time it must be restored. An item whose owner ended it during the pause
  // therefore stays hidden.
  bool (*live)();
  bool withControls = false;
};

GameObject* SharedUi(Ref<GameObject> Shared_Ui_Master::*item) {
  Shared_Ui_Master* ui = Shared_Ui_Master::instance.get();
  return ui ? (ui->*item).get() : nullptr;
}

const LiveItem kLiveItems[] = {
    {[] { return SharedUi(&Shared_Ui_Master::GasStationInfoContainer); },
     [] {
       auto* s = GameplayGasStation_Master::instance.get();
       return s && s->isGasStationOnHold;
     }},
    {[]() -> GameObject* {
       auto* s = Gameplay_SpeedTrap_Master::instance.get();
       return s ? s->SpeedTrap_CameraContainer.get() : nullptr;
     },
     [] {
       auto* s = Gameplay_SpeedTrap_Master::instance.get();
       return s && s->isSpeedTrapCamera_Stage;
     }},
    {[] { return SharedUi(&Shared_Ui_Master::Gameplay_Garage_InfoContainer); },
     [] {
       auto* g = Gameplay_PlayerCars_Master::instance.get();
       return g && g->isGameplay_MyGarage_OnHold;
     }},
    {[] { return SharedUi(&Shared_Ui_Master::ObjectivesMessagesContainer); },
     [] {
       auto* o = Objectives_Master::instance.get();
       return o && o->isObjectivesActive;
     }},
    {[] { return SharedUi(&Shared_Ui_Master::StoryContainer); },
     [] {
       auto* d = StoryDialogues_Master::instance.get();
       return d && d->isGameDialogeActive;
     }},
    {[] { return SharedUi(&Shared_Ui_Master::GameGuideContainer); },
     [] {
       auto* d = StoryDialogues_Master::instance.get();
       return d && d->isGameGuideActive;
     }},
    {[]() -> GameObject* {
       auto* hud = Gameplay_HUD_Master::instance.get();
       return hud ? hud->DragHUDContainer.get() : nullptr;
     },
     [] {
       auto* races = MapRaces::current.get();
       return races && races->DragGaugeLive();
     },
     true},
    {[] { return SharedUi(&Shared_Ui_Master::WorldRacingContainer); },
     [] {
       auto* races = MapRaces::current.get();
       return races && races->RaceCardLive();
     }},
};

// Unchanged leaves a button exactly as it stands, which a plain bool could not express.
enum class Shown { Hidden, Shown, Unchanged };

// The buttons a menu shows: Settings, Skills, Store, Home, Restart, Quit, Quick races.
struct MenuLayout {
  Shown settings, skills, store, home, restart, quit, quickRaces;
};

// The values are matched to the fields by position, so a field added or moved in MenuLayout needs
// the same change in all three layouts.
constexpr MenuLayout kIntroRace{Shown::Hidden, Shown::Hidden, Shown::Hidden, Shown::Hidden, Shown::Hidden,
                                Shown::Hidden, Shown::Hidden};
constexpr MenuLayout kOtherRace{Shown::Hidden, Shown::Hidden, Shown::Hidden, Shown::Hidden, Shown::Shown,
                                Shown::Shown, Shown::Hidden};
constexpr MenuLayout kFreeDrive{Shown::Shown, Shown::Unchanged, Shown::Unchanged, Shown::Shown, Shown::Hidden,
                                Shown::Hidden, Shown::Shown};

void Apply(const Ref<GameObject>& button, Shown s) {
  if (s != Shown::Unchanged) SetActive(button, s == Shown::Shown);
}

// A null object or one without a Button is passed over, so a menu lacking one of these buttons
// still gets the others bound.
void Bind(GameObject* o, std::function<void()> fn) {
  if (auto* b = o ? o->GetComponent<Button>() : nullptr) b->onClick.AddListener(std::move(fn));
}

}  // namespace

void GameplayPause_Master::ShowCarHudSettings(bool on) {
  if (auto* page = GameplaySettings_Master::instance.get()) SetActive(page->GameplaySettings_CarHUD_AdditionalSettingsMenu, on);
}

void GameplayPause_Master::Awake() {
  if (!instance) instance = this;
}

// The menu's buttons live in screens of their own, so they are bound here.
void GameplayPause_Master::Start() {
  // The pause button is bound only if the shared UI already exists at this point. The listeners
  // that capture this need the component to outlive the buttons.
  if (auto* ui = Shared_Ui_Master::instance.get()) Bind(ui->Pause_Button.get(), [this] { GPPM_Pause(); });
  Bind(ResumeButton.get(), [this] { GPPM_Continue(); });
  Bind(SettingsButton.get(), [] {
    if (Settings_Master* settings = Settings_Master::instance.get()) settings->Settings_Go();
  });
  Bind(HomeButton.get(), [this] { GPPM_Home(); });
}

void GameplayPause_Master::Update() {
  // The key is read first, so a pause or resume it asks for is fully applied within the same
  // Update.
  PauseKey();
  GPPM_CheckComponents();
  GPPM_Enable_DistableTimeScale();
}

// The keyboard's Escape and the pad's start button open the menu, and close it again; over the
// settings menu they close that first, back to the pause.
void GameplayPause_Master::PauseKey() {
  General_Controllers_Master* controls = General_Controllers_Master::instance.get();
  if (!controls || !controls->_isEscape) return;
  // Cleared before the checks below, so a press that turns out not to apply is dropped instead of
  // opening the menu later.
  controls->_isEscape = false;
  Gameplay_Master* driver = Gameplay_Master::instance.get();
  if (!driver || !driver->inGameplay) return;
  // The full map has its own Back; a resume would bring the driving HUD up over it.
  if (GamePlayMap_Master* map = GamePlayMap_Master::instance.get(); map && map->MapNavigatorActive) return;
  // So do the skills and quick races screens opened from the pause and the message box.
  if (const Shared_Ui_Master* ui = Shared_Ui_Master::instance.get(); isPause && ui)
    for (const Ref<GameObject>* screen :
         {&ui->CarSkillsMastery_Menu, &ui->inGameplay_QuickRacesContainer, &ui->MessageContainer})
      if (*screen && (*screen)->activeInHierarchy()) return;
  Settings_Master* settings = Settings_Master::instance.get();
  if (isPause && settings && settings->isSettingsStage) settings->Settings_Back();
  else if (isPause) GPPM_Continue();
  else GPPM_Pause();
}

void GameplayPause_Master::GPPM_Pause() {
  // Starts from the hiding phase whatever an earlier pause left behind; the next Update hides the
  // live items and moves the index to 1.
  CheckOtherComponentsIndx = 0;
  CheckComponentsOnRacingNow = true;
  CheckOtherComponentsNow = true;
  isPause = true;
  if (auto* ui = Shared_Ui_Master::instance.get()) {
    SetActive(ui->PauseContainer, true);
    SetActive(ui->HUDContainer, false);
    SetActive(ui->ObjectivesMessagesContainer, false);
    SetActive(ui->GameGuideContainer, false);
    ShowCarHudSettings(false);
    SetActive(ui->Controllers_Container, false);
    SetActive(ui->PointsCollectorContainer, false);
    SetActive(ui->BlurBackground, true);
    // The race UI is touched only during a race, here and on resume, so resuming a free drive does
    // not bring it up.
    if (inRacing) SetActive(ui->RacingShared_UiContainer, false);
  }
  DisableTimeScaleNow = true;
}

void GameplayPause_Master::GPPM_Continue() {
  isPause = false;
  CheckComponentsOnRacingNow = true;
  CheckOtherComponentsNow = true;
  if (auto* ui = Shared_Ui_Master::instance.get()) {
    SetActive(ui->PauseContainer, false);
    SetActive(ui->HUDContainer, true);
    if (!isForcedToDisableComponents_OnContinue) ShowCarHudSettings(true);
    // Keyboard and pad controls show nothing on the screen.
    ControlsSettings_Master* controls = ControlsSettings_Master::instance.get();
    // Without a controls component the on-screen controls are shown, so the player is not left
    // without them.
    if (!controls || controls->ActiveControls_Ui_Indx != 3) SetActive(ui->Controllers_Container, true);
    SetActive(ui->PointsCollectorContainer, true);
    SetActive(ui->BlurBackground, false);
    if (inRacing) SetActive(ui->RacingShared_UiContainer, true);
  }
  if (!inRacing)
    if (auto* settings = Settings_Master::instance.get()) settings->Fetch_ControlsSettings = true;
  // The restore normally sets the index back to 0 already; this makes sure of it a quarter of a
  // second later.
  Check_CheckOtherComponentsIndx(0.25f);
  Force_DisableBlurscreen(0.1f);
  EnableTimeScaleNow = true;
}

void GameplayPause_Master::GPPM_Home() {
  PrepareHomeLoading();
  // Served by the next Update, well within the 1.5 seconds before the load, so the garage is not
  // entered at the pause's time scale.
  EnableTimeScaleNow = true;
  Trigger_LoadHomeScene(1.5f);
  Force_DisableBlurscreen(0.1f);
}

void GameplayPause_Master::PrepareHomeLoading() {
  if (auto* loading = LoadingScreen_Master::instance.get()) {
    // The loading screen gets this fixed name, while the scene to load comes from HomeScene().
    loading->LoadingSceneName = "Garage";
    loading->Load_BackgroundImageNow = true;
  }
  if (auto* ui = Shared_Ui_Master::instance.get()) {
    SetActive(ui->BlurBackground, false);
    SetActive(ui->PauseContainer, false);
    SetActive(ui->HUDContainer, false);
    SetActive(ui->Controllers_Container, false);
    SetActive(ui->PointsCollectorContainer, false);
  }
}

// A Garage_Scene set in the paths wins; an empty one or a missing Paths_Master falls back to
// "Garage".
std::string GameplayPause_Master::HomeScene() {
  Paths_Master* paths = Paths_Master::instance.get();
  return paths && !paths->Garage_Scene.empty() ? paths->Garage_Scene : "Garage";
}

void GameplayPause_Master::Force_DisableBlurscreen(float seconds) {
  Invoke(seconds, [] {
    if (auto* ui = Shared_Ui_Master::instance.get()) SetActive(ui->BlurBackground, false);
  });
}

void GameplayPause_Master::Check_CheckOtherComponentsIndx(float seconds) {
  Invoke(seconds, [this] {
    // The pause test matters when the player pauses again within the delay: the items are then
    // hidden and the index is 1, and clearing it would make the next resume hide them again
    // instead of restoring them.
    if (!isPause) CheckOtherComponentsIndx = 0;
  });
}

void GameplayPause_Master::Trigger_LoadHomeScene(float seconds) {
  Invoke(seconds, [this] { LoadHomeScene(); });
}

void GameplayPause_Master::LoadHomeScene() {
  // The listener is switched off before the load is requested, so the driving camera stops hearing
  // the world first.
  if (Camera* main = Camera::main())
    if (auto* listener = main->gameObject()->GetComponent<AudioListener>()) listener->SetEnabled(false);
  Engine::current()->LoadScene(HomeScene(), false);
  if (Gameplay_Master* driver = Gameplay_Master::instance.get()) Destroy(driver->Player.get());
}

void GameplayPause_Master::GPPM_CheckComponents() {
  LayOutMenu();
  HideOrRestoreLiveUi();
}

void GameplayPause_Master::LayOutMenu() {
  if (!CheckComponentsOnRacingNow) return;
  PlayerDataProfile* profile = PlayerDataProfile::instance.get();
  const MenuLayout& l =
      !inRacingStage ? kFreeDrive : (profile && profile->is_OnIntroGameplay ? kIntroRace : kOtherRace);
  Apply(SettingsButton, l.settings);
  Apply(SkillsButton, l.skills);
  Apply(StoreButton, l.store);
  Apply(HomeButton, l.home);
  Apply(RestartButton, l.restart);
  Apply(QuitButton, l.quit);
  Apply(QuickRacesButton, l.quickRaces);
  CheckComponentsOnRacingNow = false;
}

void GameplayPause_Master::HideOrRestoreLiveUi() {
  if (!CheckOtherComponentsNow) return;
  // A pause arrives with 0, hides the live items and leaves 1; the resume finds 1, shows those
  // still live and leaves 0. Without the shared UI the request is dropped and the index stays as
  // it was.
  if (Shared_Ui_Master* ui = Shared_Ui_Master::instance.get(); ui && (CheckOtherComponentsIndx == 0 || CheckOtherComponentsIndx == 1)) {
    bool restore = CheckOtherComponentsIndx == 1;
    for (const LiveItem& i : kLiveItems) {
      if (!i.live()) continue;
      SetActive(i.item(), restore);
      // The resume may have left the on-screen controls off, so an item marked withControls turns
      // them on along with itself.
      if (restore && i.withControls) SetActive(ui->Controllers_Container, true);
    }
    CheckOtherComponentsIndx = restore ? 0 : 1;
  }
  CheckOtherComponentsNow = false;
}

void GameplayPause_Master::GPPM_Enable_DistableTimeScale() {
  // Disabling is served before enabling, so when a pause and a resume both come in ahead of one
  // Update, time ends up running at 1. The camera gain is switched together with the scale, which
  // keeps the two in step.
  if (DisableTimeScaleNow) {
    if (auto* camera = Camera_Master::instance.get()) camera->cameraGainMultiplier = 0.0f;
    Time::SetTimeScale(kPauseScale);
    DisableTimeScaleNow = false;
  }
  if (EnableTimeScaleNow) {
    if (auto* camera = Camera_Master::instance.get()) camera->cameraGainMultiplier = 1.0f;
    Time::SetTimeScale(1.0f);
    EnableTimeScaleNow = false;
  }
}

}  // namespace velmora
