#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Record.h"
#include "engine/ui/Button.h"

namespace velmora {

class Shared_Ui_Master;
class Up_Down_Animations;

// The race end on the map. It books the result a race type posts (a win pays the race's
// rewards, a loss the minimum) into the one charge channel and the selection, once; plays the
// finish-line menu in three panels (the result, the place or time, the rewards); and serves
// quit (back to free drive, where the series books a won story race) and replay (the same race
// again), from the menu or from the in-race pause. What a race already won pays from then on is
// authored here, and the progress runner stands still while the finish-line stage runs.
class GamePlay_RacingStatus_Master : public Component {
 public:
  static constexpr int kMinimumMoney = 500, kMinimumXP = 250;
  static constexpr float kMenuDelay = 0.65f, kShowDelay = 0.05f, kResultTime = 1.5f, kPlaceTime = 3.0f;
  static constexpr float kTimeResultTime = 1.5f, kActionsDelay = 0.15f, kBlurDelay = 0.1f, kTorqueOnQuitDelay = 1.0f;
  static constexpr float kTorqueOnReplayDelay = 0.1f, kDialoguesDelay = 4.0f, kResetMenuDelay = 1.5f;

  static inline Ref<GamePlay_RacingStatus_Master> instance;

  int MinimumRaceReward_Money = kMinimumMoney;
  int MinimumRaceReward_XP_Points = kMinimumXP;
  // The result a race type posts, then RaceFinishLine_Manager_Active.
  int Win_Lose_Status = 0;
  int PlayerPosition = 0;
  std::string PlayerRaceData;
  bool isTimeData = false, isDriftData = false;
  int RaceReward_Money = 0, RaceReward_XP_Points = 0, RaceReward_Golds = 0;
  bool RaceFinishLine_Manager_Active = false;
  // The finish-line menu: its motion, header and body, the panels' templates and place icons.
  Ref<Up_Down_Animations> FinishLineMenu_AnimationsManager;
  Ref<GameObject> FinishLineMenu_HeaderContainer, FinishLineMenu_ContentContainer;
  std::vector<std::string> ContentStatus;
  TemplateRef YouWinContainer, YouLoseContainer, FinishedContainer, Finished_PositionContainer, RewardsContainer;
  std::vector<std::string> PositionsIcons;
  Ref<Button> Win_Lose_Container_QuitRace, Win_Lose_Container_ReplayRace, inRacePause_Container_QuitRace,
      inRacePause_Container_ReplayRace;
  bool isPlayedRace = false, isWin = false, isLose = false;
  bool isRaceFinishLine_Stage = false;
  Ref<GameObject> FinishLineContent_Child;
  bool CheckRaceFinishLineNow = false, CheckRaceResultsNow = false, isRaceResultsStage = false;
  int isRaceResultsStageIndx = 0;
  bool isDisablingStage_OnResultsComplete = false;
  int isDisablingStage_OnResultsCompleteIndx = 0;
  bool CheckRacePositionNow = false, isRaceWithPosition = false, isRacePositionStage = false;
  int isRacePositionStageIndx = 0;
  bool isDisablingStage_OnPositionComplete = false;
  int isDisablingStage_OnPositionCompleteIndx = 0;
  bool CheckRaceRewardsNow = false, isRaceRewardsStage = false;
  int isRaceRewardsStageIndx = 0;
  bool Race_QuitStage = false, ResetPlayerCar_OnQuit = false, DisableRacing_Ui_OnQuit = false,
       Activate_RaceReplayNow = false;
  VELMORA_FIELDS(GamePlay_RacingStatus_Master, MinimumRaceReward_Money, MinimumRaceReward_XP_Points, Win_Lose_Status,
                 PlayerPosition, PlayerRaceData, isTimeData, isDriftData, RaceReward_Money, RaceReward_XP_Points,
                 RaceReward_Golds, RaceFinishLine_Manager_Active, FinishLineMenu_AnimationsManager,
                 FinishLineMenu_HeaderContainer, FinishLineMenu_ContentContainer, ContentStatus, YouWinContainer,
                 YouLoseContainer, FinishedContainer, Finished_PositionContainer, RewardsContainer, PositionsIcons,
                 Win_Lose_Container_QuitRace, Win_Lose_Container_ReplayRace, inRacePause_Container_QuitRace,
                 inRacePause_Container_ReplayRace, isPlayedRace, isWin, isLose, isRaceFinishLine_Stage,
                 CheckRaceFinishLineNow, CheckRaceResultsNow, isRaceResultsStage, CheckRacePositionNow,
                 isRaceWithPosition, isRacePositionStage, CheckRaceRewardsNow, isRaceRewardsStage, Race_QuitStage,
                 ResetPlayerCar_OnQuit, DisableRacing_Ui_OnQuit, Activate_RaceReplayNow)

  // The buttons' actions: leave the race for free drive, or run it again.
  void RacingStatusManager_QuitRace();
  void RacingStatusManager_Replay();

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void Win_Lose_Manager();
  void Book();
  void QuitHandOver();
  void RaceFinishLine_Manager();
  Ref<GameObject> ShowPanel(const TemplateRef& panel);
  void HidePanelAfter(float seconds, bool& next);
  bool Shown() const;
  bool Hidden() const;
  void FillRewards(GameObject* panel) const;
  void Activate_RaceReplay();
  void ResetPlayerCar();
  void RestoreTorque();
  void DisableRacingUi();
  void ResetMenuAfter(float seconds);
  static void CloseFinishLineMenu(Shared_Ui_Master& ui);
  void FirstRaceWon();
  void LessonsOnQuit();
  void LeaveRace();
  void HeaderSprite(size_t i);
  void PaintReplay(bool clickable);
  static GameObject* MapPlayer();
  bool menuShowing_ = false;
};

}  // namespace velmora
