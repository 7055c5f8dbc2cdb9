/*
 * Loads the player's tutorial progress and shows the step it points at, in the home scene or on
 * the map. Start only raises a flag; Update then polls request flags in a fixed order: find the
 * folder, save, read, show a step, give the speed cameras back. A request that cannot be served
 * yet stays raised for a later frame, and Invoke delays raise the next flag in the chain. Other
 * screens steer it by moving the indices and setting checkTutorialsList or CompleteTutorials.
 * Saving is held back until the stored values are in.
 */
#include "game/world/tutorial/Tutorial_Master.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/io/SaveFile.h"
#include "game/customisation/CarTiresData.h"
#include "game/cars/mechanics/Car_Gas.h"
#include "game/cars/mechanics/Car_Skills.h"
#include "game/world/points/PlayerPointsCollector_Master.h"
#include "game/shell/controls/General_Controllers_Master.h"
#include "game/shell/saves/Paths_Master.h"
#include "game/shell/session/NamedComponents.h"
#include "game/shell/session/OwnedCars.h"
#include "game/shell/settings/OptionLists.h"
#include "game/shell/startup/ScreenFade_Master.h"
#include "game/shell/session/HomeSession.h"
#include "game/shell/ui/Shared_Ui_Master.h"
#include "game/world/minimap/Billboard_MinimapIcon_RectTransform.h"
#include "game/world/minimap/MinimapIndicators_Master.h"
#include "game/world/pause/GameplayPause_Master.h"
#include "game/world/speedcams/Gameplay_SpeedTrap_Master.h"
#include "game/world/start/Gameplay_Master.h"
#include "game/world/station/GameplayGasStation_Master.h"
#include "game/world/story/Objectives_Master.h"
#include "game/world/story/StoryDialogues_Master.h"
#include "game/world/triggers/Car_ActionsTrigger.h"

namespace velmora {

VELMORA_COMPONENT(Tutorial_Master);

namespace {

Shared_Ui_Master* Ui() { return Shared_Ui_Master::instance.get(); }

std::string ProgressFile() {
  Paths_Master* paths = Paths_Master::instance.get();
  return paths ? paths->TutorialFile() : std::string();
}

// What each stored value may hold; a value outside keeps the scene's own.
struct StoredValue {
  // Pairs a record field with its live field so that Record and Apply walk the same table; the
  // name is used in the error log.
  const char* name;
  int Tutorial_Database::*stored;
  int Tutorial_Master::*live;
  int low, high;
};
// Both bounds are inclusive. A field added to Tutorial_Database needs a row here, or Record leaves
// it at its default and Apply ignores it.
constexpr StoredValue kStoredValues[] = {
    {"IntroRaceTutorialsIndx", &Tutorial_Database::IntroRaceTutorialsIndx, &Tutorial_Master::IntroRaceTutorialsIndx, 0, 1},
    {"GarageTutorialsIndx", &Tutorial_Database::GarageTutorialsIndx, &Tutorial_Master::GarageTutorialsIndx, -1, 7},
    {"GameplayTutorialsIndx", &Tutorial_Database::GameplayTutorialsIndx, &Tutorial_Master::GameplayTutorialsIndx, -1, 9},
    {"TutorialsCompleteIndx", &Tutorial_Database::TutorialsCompleteIndx, &Tutorial_Master::isTutorialsCompleted_Indx, 0, 1},
    {"FirstRaceTutorialsIndx", &Tutorial_Database::FirstRaceTutorialsIndx, &Tutorial_Master::FirstRaceTutorialsIndx, -1, 1},
    {"TiresRenewTutorialsIndx", &Tutorial_Database::TiresRenewTutorialsIndx, &Tutorial_Master::TiresRenewTutorialsIndx, 0, 1},
    {"newTutorialActive", &Tutorial_Database::newTutorialActive, &Tutorial_Master::newTutorialActive, 0, 1},
};

}  // namespace

void Tutorial_Master::Awake() {
  if (!instance) {
    instance = this;
    current = this;
  }
}

void Tutorial_Master::Start() { SetupPathNow = true; }

// Saving comes before reading in a frame, but it cannot get ahead of a pending read, because
// Tutorial_Master_SaveData checks SetupPathNow and isTutorialsDataLoading. ReleaseSpeedCameras
// comes last, so a lesson ended by Complete frees the cameras in the same frame.
void Tutorial_Master::Update() {
  Intro_CarControls_Tutorial();
  Intro_CarControls_ShowHUD_Tutorial();
  Tutorial_Master_Path_Folders();
  Tutorial_Master_SaveData();
  Tutorial_Master_RetriveData();
  Tutorial_Manager();
  ReleaseSpeedCameras();
}

// The guide page shows first; the controls and their guide come up with it, so a player who has
// never seen them knows what to press when the slow motion comes.
void Tutorial_Master::Intro_CarControls_Tutorial() {
  if (!Setup_CarControls_Tutorial) return;
  if (StoryDialogues_Master* runner = StoryDialogues_Master::instance.get())
    runner->Request(kIntroControlsPage, kIntroControlsPage, kIntroControlsPage);
  Invoke(kControlsGuideDelay, [this] {
    isControllersGuideContainerActive = true;
    Intro_Activate_ControllersGuide();
  });
  // Cleared in the same frame, so the page and the delayed guide are asked for once.
  Setup_CarControls_Tutorial = false;
}

void Tutorial_Master::Intro_CarControls_ShowHUD_Tutorial() {
  if (!isControllersGuideContainerActive) return;
  General_Controllers_Master* controls = General_Controllers_Master::instance.get();
  GameplayPause_Master* pause = GameplayPause_Master::instance.get();
  // The guide stays up until isPlayerInput_DisableSlowMotion is set outside a pause; the active
  // flag stays raised meanwhile, so this is tested again next frame.
  if (!controls || !controls->isPlayerInput_DisableSlowMotion || (pause && pause->isPause)) return;
  if (Shared_Ui_Master* ui = Ui()) {
    SetActive(ui->ControllersGuideContainer, false);
    SetActive(ui->HUDContainer, true);
    SetActive(ui->Pause_Button, true);
  }
  NamedComponents::SetFlag(NamedComponents::FindInScene("GameIntro"), "activatePlayer", true);
  isControllersGuideContainerActive = false;
}

void Tutorial_Master::Intro_Activate_ControllersGuide() {
  if (Shared_Ui_Master* ui = Ui()) {
    SetActive(ui->Controllers_Container, true);
    SetActive(ui->ControllersGuideContainer, true);
  }
}

bool Tutorial_Master::LessonRuns() const {
  return isFirstRaceTutorial || isGasStationTutorial || isCollectingXP_PointsTutorial;
}

void Tutorial_Master::ReleaseSpeedCameras() {
  // camerasHeld_ is raised by ShowMapStep alone, so until a map step has been shown the master is
  // left as it was found.
  if (!camerasHeld_ || LessonRuns()) return;
  if (Gameplay_SpeedTrap_Master* cameras = Gameplay_SpeedTrap_Master::instance.get()) cameras->SetEnabled(true);
  camerasHeld_ = false;
}

// Gameplay_Master's presence tells the map from the home scene; this picks the delays, the index
// and the way a step is shown.
bool Tutorial_Master::OnMap() { return static_cast<bool>(Gameplay_Master::instance); }

Tutorial_Database Tutorial_Master::Record() const {
  Tutorial_Database record;
  for (const StoredValue& v : kStoredValues) record.*v.stored = this->*v.live;
  return record;
}

void Tutorial_Master::Apply(const Tutorial_Database& record) {
  for (const StoredValue& v : kStoredValues) {
    int value = record.*v.stored;
    // Each value is judged alone: a stored GameplayTutorialsIndx of 10 is above 9 and keeps the
    // live value, while the other rows still load.
    if (value < v.low || value > v.high) {
      Log::Error("tutorial progress: ", v.name, " ", value, " is outside ", v.low, "..", v.high, "; kept ",
                 this->*v.live);
      continue;
    }
    this->*v.live = value;
  }
}

void Tutorial_Master::Tutorial_Master_Path_Folders() {
  if (!SetupPathNow) return;
  // These early returns leave SetupPathNow raised, so the lookup runs again next frame and saving
  // keeps waiting.
  if (HomeSession* home = HomeSession::current.get(); home && home->isGameDownloading_Updating) return;
  Paths_Master* paths = Paths_Master::instance.get();
  if (!paths || paths->GameTutorial_Database_Path.empty()) return;
  const std::string& folder = paths->GameTutorial_Database_Path;
  if (Files::IsDirectory(folder)) {
    // No pause while the progress is read, so the car start sees the stored progress.
    if (OnMap())
      if (Shared_Ui_Master* ui = Ui()) SetActive(ui->Pause_Button, false);
    // Raised before SetupPathNow drops, so saving stays blocked without a gap until
    // Tutorial_Master_RetriveData has finished.
    isTutorialsDataLoading = true;
    Trigger_Get_Stored_TutorialsData(OnMap() ? kMapLoadDelay : kHomeLoadDelay);
  } else {
    // A new folder holds no progress: nothing is read, the scene's values stand, and saving is
    // free once SetupPathNow drops.
    Files::CreateDirectories(folder);
  }
  SetupPathNow = false;
}

void Tutorial_Master::Trigger_Get_Stored_TutorialsData(float seconds) {
  Invoke(seconds, [this] { TutorialsData_DataFileSearching = true; });
}

void Tutorial_Master::Tutorial_Master_SaveData() {
  if (!Tutorial_SaveNow) return;
  const std::string file = ProgressFile();
  // The account's folder is not known yet, or its stored progress not read yet (a write now would
  // put the scene's values over it): keep the request for a later frame.
  if (file.empty() || SetupPathNow || isTutorialsDataLoading) return;
  // The non-empty path proves that Paths_Master exists, so instance needs no check.
  Files::CreateDirectories(Paths_Master::instance->GameTutorial_Database_Path);
  if (!SaveFile::Write(file, Record())) Log::Error("tutorial progress not written: ", file);
  // Dropped after a failed write too, so the error is logged once and not every frame.
  Tutorial_SaveNow = false;
}

// Only the progress file is read: anything else in the folder is no progress of this account.
void Tutorial_Master::Tutorial_Master_RetriveData() {
  if (!TutorialsData_DataFileSearching) return;
  TutorialsData_DataFileSearching = false;
  const std::string file = ProgressFile();
  Tutorial_Database record;
  switch (SaveFile::Read(file, record)) {
    case LoadResult::Loaded: Apply(record); break;
    case LoadResult::Corrupt: Log::Error("tutorial progress unreadable; the scene's values stand"); break;
    case LoadResult::Unreadable:
    case LoadResult::Missing: break;
  }
  // Lowered whatever the read gave, or saving would wait forever on a missing or corrupt file.
  isTutorialsDataLoading = false;
  if (OnMap()) {
    // On the map the first step takes at least 3.75 seconds from finding the folder: 1 before the
    // read, 2 before the check, then 0.75 in Evaluate once the fade is over.
    Delay_CheckTutorialsList(kCheckDelay);
    checkTutorialsList_FirstTimeOnLoadData = true;
    if (Shared_Ui_Master* ui = Ui()) SetActive(ui->Pause_Button, true);
  } else {
    Invoke(kHomeCheckDelay, [this] {
      // At home the step comes up without the fade check, about 5 seconds after the folder is
      // found (4, then 1), and this request is not raised while the player has no cars.
      OwnedCars* cars = OwnedCars::current.get();
      if (!cars || !cars->NoPlayerCars) checkTutorialsList_WithoutWaitFading = true;
    });
  }
}

void Tutorial_Master::Delay_CheckTutorialsList(float seconds) {
  Invoke(seconds, [this] { checkTutorialsList = true; });
}

void Tutorial_Master::Tutorial_Manager() {
  // Without a car nothing below runs, and the raised requests wait until there is one.
  if (OwnedCars* cars = OwnedCars::current.get(); cars && cars->NoPlayerCars) return;
  if (waitCheckTutorialsList) {
    Delay_CheckTutorialsList(kCheckDelay);
    waitCheckTutorialsList = false;
  }
  if (checkTutorialsList_WithoutWaitFading) {
    checkTutorialsList_WithoutWaitFading = false;
    TutorialsActive = true;
  }
  Evaluate();
  if (TutorialsActive) {
    const bool onMap = OnMap();
    const int index = onMap ? GameplayTutorialsIndx : GarageTutorialsIndx;
    // An index outside the list shows nothing and leaves TutorialsActive up, so the step appears
    // once the index points into the list.
    if (index >= 0 && index < static_cast<int>(Tutorials.size())) {
      const Tutorial_DataProfile& step = Tutorials[static_cast<size_t>(index)];
      if (!onMap) {
        ShowHomeStep(step);
        TutorialsActive = false;
      } else if (index != kFirstRaceStep || ShowFirstRaceStep()) {
        // The first race step may report that it has to wait; TutorialsActive then stays up and it
        // is tried again next frame. Other steps get here without that call.
        ShowMapStep(step);
        TutorialsActive = false;
      }
    }
  }
  if (CompleteTutorials) Complete();
  if (disableTutorialsList) {
    if (GameplayTutorialsIndx == kFirstRaceStep)
      if (auto* icon = FirstRaceIcon()) icon->DisableHighlighting = true;
    disableTutorialsList = false;
  }
}

// Null while the minimap has no first icon, or when that icon's object lacks the component;
// callers must check.
Billboard_MinimapIcon_RectTransform* Tutorial_Master::FirstRaceIcon() {
  MinimapIndicators_Master* minimap = MinimapIndicators_Master::instance.get();
  if (!minimap || minimap->indicatorRectTransforms.empty() || !minimap->indicatorRectTransforms.front()) return nullptr;
  return minimap->indicatorRectTransforms.front()->gameObject()->GetComponent<Billboard_MinimapIcon_RectTransform>();
}

void Tutorial_Master::Evaluate() {
  if (!checkTutorialsList) return;
  ScreenFade_Master* fade = ScreenFade_Master::instance.get();
  // The request stays raised while the screen is faded, so a step is not shown under the fade.
  if (fade && fade->FadeValue > 0.0f) return;
  if (checkTutorialsList_FirstTimeOnLoadData) {
    // The first check after a load does not look at the completed flag; Complete stores -1 in both
    // indices, so finished progress finds no step anyway.
    Invoke(kFirstShowDelay, [this] { TutorialsActive = true; });
    checkTutorialsList_FirstTimeOnLoadData = false;
  } else {
    TutorialsActive = isTutorialsCompleted_Indx == 0;
  }
  checkTutorialsList = false;
  isTutorialsStage = true;
}

void Tutorial_Master::SwitchStepObjects(const Tutorial_DataProfile& step) {
  SetActive(step.TutorialObjectToHighlight, true);
  SetActive(step.TutorialObjectToDisable_1, false);
  SetActive(step.TutorialObjectToDisable_2, false);
  SetActive(step.TutorialObjectToDisable_3, false);
}

void Tutorial_Master::ShowObjective(const std::string& messageKey) { Objectives_Master::Show(messageKey); }

// The step's pages go to the dialogue runner; a step without pages closes whatever range is up.
void Tutorial_Master::RunStepDialogue(const Tutorial_DataProfile& step) {
  StoryDialogues_Master* runner = StoryDialogues_Master::instance.get();
  if (step.isDialoge_Guide_Needed && runner) {
    runner->Request(step.Dialoge_Guide_Initial_Indx, step.Dialoge_Guide_Start_Indx, step.Dialoge_Guide_End_Indx);
    return;
  }
  if (runner) {
    runner->CloseRange();
  } else if (Shared_Ui_Master* ui = Ui()) {
    SetActive(ui->StoryContainer, false);
    SetActive(ui->GameGuideContainer, false);
  }
}

// The skip button shows with a skippable step's pages and runs that lesson's own skip only.
void Tutorial_Master::BindSkip(const Tutorial_DataProfile& step, std::function<void()> skip) {
  Shared_Ui_Master* ui = Ui();
  if (!ui || !ui->DialogueSkipButton) return;
  SetActive(ui->DialogueSkipButton->gameObject(), step.isDialoge_Guide_Needed && step.isSkippable && skip);
  if (!skip) return;
  // Old listeners go first, or one press would also run the skip of an earlier lesson.
  ui->DialogueSkipButton->onClick.RemoveAllListeners();
  ui->DialogueSkipButton->onClick.AddListener(std::move(skip));
}

void Tutorial_Master::ShowHomeStep(const Tutorial_DataProfile& step) {
  // Copied because a branch below moves GarageTutorialsIndx while the step in hand is still the
  // old one.
  const int g = GarageTutorialsIndx;
  Shared_Ui_Master* ui = Ui();
  SwitchStepObjects(step);
  RunStepDialogue(step);
  if (g == 0 || g == 1) {
    SetActive(tutorialSettingsDataContainer, true);
    if (g == 1) isOpenGarageTutorial = true;
    else isFirstRaceTutorial = true;
  }
  // With garage step 0 up and the map index at 9, the indices become 1 and -1, a save is
  // requested, and the check raised here lets Evaluate bring garage step 1 on a later frame.
  if (GameplayTutorialsIndx == 9) {
    // Back from the points lesson on the map: the garage lesson comes next.
    newTutorialActive = 1;
    isOpenGarageTutorial = true;
    GarageTutorialsIndx = 1;
    GameplayTutorialsIndx = -1;
    Tutorial_SaveNow = true;
    checkTutorialsList = true;
  } else if (g == 4) {
    isCarBuildsUpgradeTutorial = true;
    SetActive(tutorialSettingsDataContainer, false);
    if (ui) {
      SetActive(ui->HomeMenu, false);
      SetActive(ui->HomeHeaderMenu, false);
    }
  } else if (g == 0 && GameplayTutorialsIndx == 8 && ui) {
    OptionLists::ShowKey(ui->GameGuideDialogue, kContinueTutorialKey);
  }
  SetActive(tutorialVisualDataContainer, true);
}

void Tutorial_Master::ShowMapStep(const Tutorial_DataProfile& step) {
  Shared_Ui_Master* ui = Ui();
  SwitchStepObjects(step);
  if (step.isObjectiveNeeded) ShowObjective(step.ObjectiveMessage);
  RunStepDialogue(step);
  // Steps 1 to 7 share the station's skip and step 8 has the points skip; steps 0 and 9 get none,
  // so BindSkip hides the button.
  std::function<void()> skip;
  if (GameplayTutorialsIndx >= kGasStationStep && GameplayTutorialsIndx < kCollectPointsStep)
    skip = [] {
      if (auto* station = GameplayGasStation_Master::instance.get()) station->Skip_GasStationTutorial();
    };
  else if (GameplayTutorialsIndx == kCollectPointsStep)
    skip = [] {
      if (auto* points = PlayerPointsCollector_Master::instance.get()) points->Skip_XPPointsCollectingTutorial();
    };
  BindSkip(step, std::move(skip));
  if (GameplayTutorialsIndx == kGasStationStep) ShowGasStationStep();
  if (GameplayTutorialsIndx == kCollectPointsStep) ShowCollectPointsStep(step);
  // Speed cameras would pay out in the middle of a lesson; they are back once none runs.
  if (Gameplay_SpeedTrap_Master* cameras = Gameplay_SpeedTrap_Master::instance.get()) {
    cameras->SetEnabled(false);
    camerasHeld_ = true;
  }
  if (ui) SetActive(ui->Pause_Button, true);
}

// The first race step points at the first race icon, so it waits until the minimap has one.
bool Tutorial_Master::ShowFirstRaceStep() {
  // Set before the wait below, so the lesson counts as running even while the minimap has no
  // icons.
  isFirstRaceTutorial = true;
  MinimapIndicators_Master* minimap = MinimapIndicators_Master::instance.get();
  if (!minimap || minimap->indicatorRectTransforms.empty()) return false;
  if (auto* icon = FirstRaceIcon()) {
    icon->SetupHighlightingIndx = 0;
    icon->SetupHighlighting = true;
  }
  minimap->disableStaticMapIndicatorItems = true;
  StopCarSystemsForLesson();
  // Makes Car_ActionsTrigger ignore station contacts, so no station prompt comes up from them
  // during this lesson.
  if (GameObject* car = Gameplay_Master::instance ? Gameplay_Master::instance->Player.get() : nullptr)
    if (auto* trigger = car->GetComponent<Car_ActionsTrigger>()) trigger->disableGasStationTrigger = true;
  return true;
}

void Tutorial_Master::ShowGasStationStep() {
  isGasStationTutorial = true;
  if (MinimapIndicators_Master* minimap = MinimapIndicators_Master::instance.get()) {
    if (auto* icon = minimap->FirstFixedPlaceIcon()) icon->Highlight();
    // The reverse of the first race step's request: static icons are asked for and dynamic ones
    // switched off.
    minimap->disableDynamicMapIndicatorItems = true;
    minimap->enableStaticMapIndicatorItems = true;
  }
  StopCarSystemsForLesson();
}

// Unlike the race and station lessons, this one does not call StopCarSystemsForLesson, and it
// shows its objective without asking isObjectiveNeeded.
void Tutorial_Master::ShowCollectPointsStep(const Tutorial_DataProfile& step) {
  isCollectingXP_PointsTutorial = true;
  if (MinimapIndicators_Master* minimap = MinimapIndicators_Master::instance.get()) {
    minimap->disableDynamicMapIndicatorItems = true;
    minimap->enableStaticMapIndicatorItems = true;
  }
  if (Shared_Ui_Master* ui = Ui()) SetActive(ui->TutorialGasStationInfoContainer, false);
  ShowObjective(step.ObjectiveMessage);
  // The lesson counts from here.
  if (auto* points = PlayerPointsCollector_Master::instance.get())
    points->TotalSkillPoints = points->TotalSkillPointsInSession = 0;
  PlayerPointsCollector_Master::SwitchPoints(true);
}

// Lessons run on a car that neither earns skill points, burns fuel nor wears its tyres.
void Tutorial_Master::StopCarSystemsForLesson() {
  GameObject* car = Gameplay_Master::instance ? Gameplay_Master::instance->Player.get() : nullptr;
  if (!car) return;
  if (auto* skills = car->GetComponentInChildren<Car_Skills>(true)) skills->Enable_CarsSkills = false;
  if (auto* gas = car->GetComponentInChildren<Car_Gas>(true)) gas->disableGasUsage = true;
  if (auto* tyres = car->GetComponentInChildren<CarTiresData>(true)) tyres->disableTiresUsage = true;
}

// Both indices go to -1, so the range check in Tutorial_Manager finds no step. The save request is
// served in a later frame, because saving runs before this in Update.
void Tutorial_Master::Complete() {
  isFirstRaceTutorial = isGasStationTutorial = isCollectingXP_PointsTutorial = false;
  isOpenGarageTutorial = isSkillsUpgradeTutorial = isCarBuildsUpgradeTutorial = false;
  FirstRaceTutorialsIndx = 1;
  isTutorialsCompleted_Indx = 1;
  newTutorialActive = 0;
  GarageTutorialsIndx = -1;
  GameplayTutorialsIndx = -1;
  Tutorial_SaveNow = true;
  CompleteTutorials = false;
}

}  // namespace velmora
