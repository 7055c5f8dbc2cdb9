#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentAction.h"
#include "engine/core/DocumentContext.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Record.h"
#include "game/shell/session/TutorialProgress.h"
#include "game/world/tutorial/Tutorial_DataProfile.h"
#include "game/world/tutorial/Tutorial_Database.h"

namespace velmora {

class Billboard_MinimapIcon_RectTransform;

// The first-run teaching chain of the scene: the seven progress values, their file, and the
// showing of the current step of the scene's list. The taught screens move the indices and ask
// for a new look; this component only shows what they point at.
class Tutorial_Master : public TutorialProgress {
 public:
  static constexpr float kMapLoadDelay = 1.0f;
  static constexpr float kHomeLoadDelay = 4.0f;
  static constexpr float kCheckDelay = 2.0f;
  static constexpr float kHomeCheckDelay = 1.0f;
  static constexpr float kFirstShowDelay = 0.75f;
  static constexpr float kControlsGuideDelay = 0.35f;
  // The map's page that teaches the controls in the intro.
  static constexpr int kIntroControlsPage = 0;
  // Steps of the map list that other screens read directly.
  static constexpr int kFirstRaceStep = 0, kGasStationStep = 1, kCollectPointsStep = 8;
  // The map's page that closes the points lesson.
  static constexpr int kPointsLessonEndPage = 9;
  // The guide's line at home while the map's points lesson waits.
  static constexpr const char* kContinueTutorialKey = "ContinueTutorial";

  static inline Ref<Tutorial_Master> instance;

  // The scene's step list: the home scene's is walked by GarageTutorialsIndx, the map's by
  // GameplayTutorialsIndx.
  std::vector<Tutorial_DataProfile> Tutorials;


  bool SetupPathNow = false;
  bool Tutorial_SaveNow = false;
  bool TutorialsData_DataFileSearching = false;
  bool waitCheckTutorialsList = false;
  // Request of the race join: the first race icon stops pulsing.
  bool disableTutorialsList = false;
  bool checkTutorialsList = false;
  bool checkTutorialsList_FirstTimeOnLoadData = false;
  bool checkTutorialsList_WithoutWaitFading = false;
  bool TutorialsActive = false;
  bool CompleteTutorials = false;
  // The stored progress is being read: the map's car start waits for it.
  bool isTutorialsDataLoading = false;

  bool isFirstRaceTutorial = false;
  bool isGasStationTutorial = false;
  bool isCollectingXP_PointsTutorial = false;
  bool isOpenGarageTutorial = false;
  bool isSkillsUpgradeTutorial = false;
  bool isCarBuildsUpgradeTutorial = false;
  bool isTutorialsStage = false;
  // The intro's controls guide: asked for by the intro, up until the player takes the car.
  bool Setup_CarControls_Tutorial = false;
  bool isControllersGuideContainerActive = false;

  Ref<GameObject> tutorialVisualDataContainer, tutorialSkillsVisualDataContainer, tutorialSkillsIcon,
      tutorialSettingsDataContainer;

  VELMORA_FIELDS(Tutorial_Master, Tutorials, IntroRaceTutorialsIndx, GarageTutorialsIndx, GameplayTutorialsIndx,
                 isTutorialsCompleted_Indx, FirstRaceTutorialsIndx, TiresRenewTutorialsIndx, newTutorialActive,
                 Tutorial_SaveNow, waitCheckTutorialsList, disableTutorialsList, checkTutorialsList,
                 CompleteTutorials, isFirstRaceTutorial, tutorialVisualDataContainer,
                 tutorialSkillsVisualDataContainer, tutorialSkillsIcon, tutorialSettingsDataContainer,
                 Setup_CarControls_Tutorial, isControllersGuideContainerActive)

  // Shows the on-screen controls with their guide.
  void Intro_Activate_ControllersGuide();
  VELMORA_ACTIONS(Tutorial_Master, Intro_Activate_ControllersGuide)

  void Awake() override;
  void Start() override;
  void Update() override;

  // The seven live values as the progress file holds them, and back.
  Tutorial_Database Record() const;
  void Apply(const Tutorial_Database& record);

 private:
  void Intro_CarControls_Tutorial();
  void Intro_CarControls_ShowHUD_Tutorial();
  void Tutorial_Master_Path_Folders();
  void Tutorial_Master_SaveData();
  void Tutorial_Master_RetriveData();
  void Tutorial_Manager();
  // The first race icon's edge icon on the minimap, the first race lesson's pointer.
  static Billboard_MinimapIcon_RectTransform* FirstRaceIcon();

  void Trigger_Get_Stored_TutorialsData(float seconds);
  void Delay_CheckTutorialsList(float seconds);
  void Evaluate();
  void ShowHomeStep(const Tutorial_DataProfile& step);
  void ShowMapStep(const Tutorial_DataProfile& step);
  bool ShowFirstRaceStep();
  void ShowGasStationStep();
  void ShowCollectPointsStep(const Tutorial_DataProfile& step);
  void Complete();
  static void SwitchStepObjects(const Tutorial_DataProfile& step);
  static void ShowObjective(const std::string& messageKey);
  static void RunStepDialogue(const Tutorial_DataProfile& step);
  static void BindSkip(const Tutorial_DataProfile& step, std::function<void()> skip);
  static void StopCarSystemsForLesson();
  static bool OnMap();
  // A map lesson is under way (the first race, the station, the points).
  bool LessonRuns() const;
  // Switches the speed cameras a lesson's step switched off on again once no lesson runs.
  void ReleaseSpeedCameras();

  bool camerasHeld_ = false;
};

}  // namespace velmora
