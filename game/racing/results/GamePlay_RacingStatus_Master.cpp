/*
 * Takes a race from its result back to free drive or into a replay. Book pays the result out once
 * and opens the finish-line menu, which RaceFinishLine_Manager steps through result, place or
 * time, and rewards. Quit and replay share LeaveRace, then raise flags that a later Update
 * consumes, and the launcher is asked to remove the race. On a quit the launcher answers with
 * DisableRacing_Ui_OnQuit, which brings the free-drive HUD back. Nearly all hand-overs are such
 * flags, so the order of calls in Update and of the assignments matters.
 */
#include "game/racing/results/GamePlay_RacingStatus_Master.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Documents.h"
#include "engine/core/Log.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/cars/mechanics/Car_BrakeAssistant.h"
#include "game/cars/mechanics/Car_DriftingProfile.h"
#include "game/cars/mechanics/Car_Gas.h"
#include "game/cars/mechanics/Car_Nitrous.h"
#include "game/cars/physics/Car.h"
#include "game/cars/physics/CarController.h"
#include "game/cars/profiles/DriftingCar_PerformanceData.h"
#include "game/cars/profiles/NewStockPerformanceData.h"
#include "game/customisation/CarTiresData.h"
#include "game/racing/RacingDataProfile.h"
#include "game/racing/flow/Car_RacingTrigger.h"
#include "game/racing/flow/GamePlayRacing_Master.h"
#include "game/racing/flow/RacingPositionManager.h"
#include "game/racing/hud/DragRace_HUD.h"
#include "game/racing/icons/RaceIconProfile.h"
#include "game/racing/icons/RacesContainer_Ref.h"
#include "game/racing/results/Gameplay_FinishLineCamera_Master.h"
#include "game/racing/series/ChallengeSeries_Racing_Master.h"
#include "game/shell/controls/ControlsSettings_Master.h"
#include "game/shell/controls/General_Controllers_Master.h"
#include "game/shell/saves/Wallet.h"
#include "game/shell/settings/GameThemes_Master.h"
#include "game/shell/settings/GameplaySettings_Master.h"
#include "game/shell/settings/OptionLists.h"
#include "game/shell/settings/Settings_Master.h"
#include "game/shell/startup/ScreenFade_Master.h"
#include "game/shell/ui/Shared_Ui_Master.h"
#include "game/shell/ui/Up_Down_Animations.h"
#include "game/shell/ui/cards/Card_Gold_Ref.h"
#include "game/shell/ui/cards/Card_Money_Ref.h"
#include "game/shell/ui/cards/Card_XP_Ref.h"
#include "game/shell/ui/cards/Markers.h"
#include "game/world/hud/Gameplay_HUD_Master.h"
#include "game/world/pause/GameplayPause_Master.h"
#include "game/world/start/Gameplay_Master.h"
#include "game/world/story/Objectives_Master.h"
#include "game/world/traffic/Gameplay_AiTraffic_Master.h"
#include "game/world/triggers/Car_ActionsTrigger.h"
#include "game/world/tutorial/Tutorial_Master.h"
#include "engine/text/NumberFormat.h"

namespace velmora {

VELMORA_COMPONENT(GamePlay_RacingStatus_Master);

namespace {

Shared_Ui_Master* Ui() { return Shared_Ui_Master::instance.get(); }

void ShowCarHudSettings(bool on) {
  if (auto* page = GameplaySettings_Master::instance.get()) SetActive(page->GameplaySettings_CarHUD_AdditionalSettingsMenu, on);
}

void Bind(const Ref<Button>& b, std::function<void()> fn) {
  if (b) b->onClick.AddListener(std::move(fn));
}

void RaiseDragOff() {
  if (DragRace_HUD* gauge = DragRace_HUD::instance.get()) gauge->DragRace_Disable = true;
}

// The finder is passed in so that money, XP and gold share one path; a panel without that card is
// left as it is. The panel itself must not be null, since the finders dereference it.
void Label(GameObject* panel, Ref<Text> (*of)(GameObject*), const std::string& text) {
  if (Ref<Text> t = of(panel)) OptionLists::ShowPlain(t, text);
}

Ref<Text> MoneyLabel(GameObject* p) {
  auto* c = p->GetComponentInChildren<Card_Money_Ref>(true);
  return c ? c->text : nullptr;
}
Ref<Text> XpLabel(GameObject* p) {
  auto* c = p->GetComponentInChildren<Card_XP_Ref>(true);
  return c ? c->text : nullptr;
}
Ref<Text> GoldLabel(GameObject* p) {
  auto* c = p->GetComponentInChildren<Card_Gold_Ref>(true);
  return c ? c->text : nullptr;
}

// The car's race state back to free drive: its trigger, its drift count and its brake assistant.
void OutOfRace(GameObject& car) {
  if (auto* trigger = car.GetComponent<Car_RacingTrigger>()) {
    trigger->RacingFinishIndx = 0;
    trigger->inRacing = false;
    trigger->wayPointsPassed.clear();
  }
  if (auto* drift = car.GetComponentInChildren<Car_DriftingProfile>(true)) {
    drift->TotalDriftingPoints = 0;
    drift->DriftProfileActive = false;
  }
  if (auto* assistant = car.GetComponent<Car_BrakeAssistant>()) assistant->SetEnabled(true);
}

}  // namespace

void GamePlay_RacingStatus_Master::Awake() {
  // The first object to wake keeps the place; later ones do not replace it.
  if (!instance) instance = this;
}

void GamePlay_RacingStatus_Master::Start() {
  // The results menu and the in-race pause menu lead to the same two handlers, whose own guards
  // ignore a press outside a race or a second press.
  Bind(Win_Lose_Container_QuitRace, [this] { RacingStatusManager_QuitRace(); });
  Bind(inRacePause_Container_QuitRace, [this] { RacingStatusManager_QuitRace(); });
  Bind(Win_Lose_Container_ReplayRace, [this] { RacingStatusManager_Replay(); });
  Bind(inRacePause_Container_ReplayRace, [this] { RacingStatusManager_Replay(); });
  MinimumRaceReward_Money = kMinimumMoney;
  MinimumRaceReward_XP_Points = kMinimumXP;
}

GameObject* GamePlay_RacingStatus_Master::MapPlayer() {
  return Gameplay_Master::instance ? Gameplay_Master::instance->Player.get() : nullptr;
}

void GamePlay_RacingStatus_Master::Update() {
  // Booking and the quit hand-over come first, so their flags are already settled when the menu
  // and car steps below read them in the same frame.
  Win_Lose_Manager();
  RaceFinishLine_Manager();
  Activate_RaceReplay();
  ResetPlayerCar();
  DisableRacingUi();
}

// ---- Booking ----

void GamePlay_RacingStatus_Master::Win_Lose_Manager() {
  const GameplayPause_Master* pause = GameplayPause_Master::instance.get();
  // A result waits while the game is paused. isRaceFinishLine_Stage stays set from the booking
  // until LeaveRace, so a repeated request cannot pay twice.
  if (RaceFinishLine_Manager_Active && !isRaceFinishLine_Stage && !(pause && pause->isPause)) Book();
  // Outside the pause test on purpose of order: a quit chosen from the pause menu still has to be
  // handed over.
  QuitHandOver();
}

// Without a theme the button still changes its state and just keeps its colour. A win locks replay
// and a loss opens it; DisableRacingUi unlocks it for the next race.
void GamePlay_RacingStatus_Master::PaintReplay(bool clickable) {
  Button* replay = Win_Lose_Container_ReplayRace.get();
  if (!replay) return;
  replay->interactable = clickable;
  const GameThemes_Master* theme = GameThemes_Master::instance.get();
  if (Text* label = replay->gameObject()->GetComponentInChildren<Text>(true); label && theme)
    label->color = clickable ? theme->WhiteColor : theme->DarkGrayColor;
}

// One booking per result: the request is cleared here, and quit and replay clear one a race type
// posted again meanwhile.
void GamePlay_RacingStatus_Master::Book() {
  RacingDataProfile* selection = RacingDataProfile::instance.get();
  // Any status other than 1 is booked as a loss.
  const bool won = Win_Lose_Status == 1;
  if (won) {
    isWin = true;
    PaintReplay(false);
    // The order is gold, money, XP. A loss posts the minimum money and XP with no gold, and
    // FillRewards shows the same amounts later.
    Wallet::Post({RaceReward_Golds, RaceReward_Money, RaceReward_XP_Points, 0});
    // FirstRaceWon sets this index to 1, so later wins do not restart the lessons.
    if (const Tutorial_Master* lessons = Tutorial_Master::instance.get(); lessons && lessons->FirstRaceTutorialsIndx <= 0)
      FirstRaceWon();
  } else {
    isLose = true;
    PaintReplay(true);
    Wallet::Post({0, MinimumRaceReward_Money, MinimumRaceReward_XP_Points, 0});
  }
  if (selection) selection->RaceStatus = won ? 1 : 0;
  const RacingPositionManager* positions = RacingPositionManager::instance.get();
  const GamePlayRacing_Master* launcher = GamePlayRacing_Master::instance.get();
  Log::Info("race: ", launcher ? launcher->RacingType : std::string("?"), " finished place ", PlayerPosition, " of ",
            positions ? positions->Cars_DefaultSort.size() : 1u, " time ", PlayerRaceData);
  if (GameObject* car = MapPlayer())
    if (auto* nitrous = car->GetComponentInChildren<Car_Nitrous>(true)) nitrous->SwitchOffNitrous = true;
  if (Shared_Ui_Master* ui = Ui()) {
    for (const Ref<GameObject>* o : {&ui->ObjectivesMessagesContainer, &ui->RacingContainer, &ui->DriftingContainer,
                                     &ui->RaceTime_Progress, &ui->PointsCollectorContainer, &ui->PauseContainer,
                                     &ui->HUDContainer, &ui->Controllers_Container, &ui->WarningMessageContainer})
      SetActive(*o, false);
  }
  ShowCarHudSettings(false);
  // A panel left from an earlier menu would otherwise stay beside the new one.
  if (FinishLineContent_Child) Destroy(FinishLineContent_Child.get());
  FinishLineContent_Child = nullptr;
  // The whole stage machine goes back to its start. LeaveRace clears the stage flags but not the
  // Indx counters, and a counter left at 1 would make its stage count as done in this menu.
  CheckRaceFinishLineNow = CheckRaceResultsNow = isRaceResultsStage = isDisablingStage_OnResultsComplete = false;
  CheckRacePositionNow = isRaceWithPosition = isRacePositionStage = isDisablingStage_OnPositionComplete = false;
  CheckRaceRewardsNow = isRaceRewardsStage = false;
  isRaceResultsStageIndx = isDisablingStage_OnResultsCompleteIndx = isRacePositionStageIndx = 0;
  isDisablingStage_OnPositionCompleteIndx = isRaceRewardsStageIndx = 0;
  // Set before the delayed opening, which checks it: if the player quits or replays within
  // kMenuDelay, LeaveRace clears it and the menu does not open over free drive.
  menuShowing_ = true;
  Invoke(kMenuDelay, [this] {
    if (!menuShowing_) return;
    if (Shared_Ui_Master* ui = Ui()) {
      SetActive(ui->BlurBackground, true);
      SetActive(ui->RaceFinishLineContainer, true);
    }
    // RaceFinishLine_Manager waits for this pair, so no panel is built before its container is
    // shown.
    CheckRaceFinishLineNow = CheckRaceResultsNow = true;
  });
  // The request is dropped and the stage marked together, which closes the gate in
  // Win_Lose_Manager for the following frames.
  RaceFinishLine_Manager_Active = false;
  isRaceFinishLine_Stage = true;
}

void GamePlay_RacingStatus_Master::FirstRaceWon() {
  Tutorial_Master* lessons = Tutorial_Master::instance.get();
  if (!lessons) return;
  lessons->isFirstRaceTutorial = false;
  // LessonsOnQuit looks for this 1 when the player leaves the race, and newTutorialActive keeps
  // DisableRacingUi from showing the car HUD settings.
  lessons->FirstRaceTutorialsIndx = 1;
  lessons->newTutorialActive = 1;
  lessons->GarageTutorialsIndx = 0;
  lessons->GameplayTutorialsIndx = 1;
  lessons->Tutorial_SaveNow = true;
}

// ---- The finish-line menu ----

void GamePlay_RacingStatus_Master::HeaderSprite(size_t i) {
  // Index 0 is the header of the result and 1 that of the rewards; a missing sprite or header
  // leaves the picture unchanged.
  if (i >= ContentStatus.size() || !FinishLineMenu_HeaderContainer) return;
  auto* slot = FinishLineMenu_HeaderContainer->GetComponentInChildren<Card_FunctionA_Ref>(true);
  if (Image* image = slot ? slot->gameObject()->GetComponent<Image>() : nullptr) image->sprite = ContentStatus[i];
}

// Instantiates the panel under the menu's content slot and remembers it so that the next stage can
// destroy it. The motion is started kShowDelay later even when the template is missing, so the
// menu's stages can still move on; callers must therefore accept an empty result.
Ref<GameObject> GamePlay_RacingStatus_Master::ShowPanel(const TemplateRef& panel) {
  const Template* t = panel.get();
  auto* body = FinishLineMenu_ContentContainer ? FinishLineMenu_ContentContainer->GetComponentInChildren<Card_FunctionB_Ref>(true)
                                               : nullptr;
  GameObject* copy = t ? Instantiate(t, body ? body->transform() : nullptr) : nullptr;
  if (copy) copy->SetActive(true);
  FinishLineContent_Child = copy;
  Invoke(kShowDelay, [this] {
    if (Up_Down_Animations* motion = FinishLineMenu_AnimationsManager.get()) motion->activateAnimationsNow = true;
  });
  return copy;
}

// Raises next at once, not after the delay. The following stage is held back by its own test of
// Hidden and Shown, which fails while the panel still stands at full motion.
void GamePlay_RacingStatus_Master::HidePanelAfter(float seconds, bool& next) {
  Invoke(seconds, [this] {
    if (Up_Down_Animations* motion = FinishLineMenu_AnimationsManager.get()) motion->disableAnimationsNow = true;
  });
  next = true;
}

// A menu without motion counts as shown and hidden at once.
bool GamePlay_RacingStatus_Master::Shown() const {
  const Up_Down_Animations* motion = FinishLineMenu_AnimationsManager.get();
  return !motion || motion->MotionTime >= 1.0f;
}

bool GamePlay_RacingStatus_Master::Hidden() const {
  const Up_Down_Animations* motion = FinishLineMenu_AnimationsManager.get();
  // A time of 0 is not enough: with an activation still pending the panel is about to appear, so
  // it does not count as hidden.
  return !motion || (motion->MotionTime <= 0.0f && !motion->activateAnimationsNow);
}

void GamePlay_RacingStatus_Master::FillRewards(GameObject* panel) const {
  if (!panel) return;
  // Amounts are grouped by thousands: a win of 12500 reads ": 12,500", while on a loss the minimum
  // stands without the colon and gold is a plain 0.
  if (isWin) {
    Label(panel, MoneyLabel, ": " + NumberFormat::Format(RaceReward_Money, "#,##0"));
    Label(panel, XpLabel, ": " + NumberFormat::Format(RaceReward_XP_Points, "#,##0"));
    Label(panel, GoldLabel, ": " + NumberFormat::Format(RaceReward_Golds, "#,##0"));
  } else {
    Label(panel, MoneyLabel, NumberFormat::Format(MinimumRaceReward_Money, "#,##0"));
    Label(panel, XpLabel, NumberFormat::Format(MinimumRaceReward_XP_Points, "#,##0"));
    Label(panel, GoldLabel, "0");
  }
}

// Runs as a chain of one-shot steps. A stage flag says that a panel is up, and its Indx goes from
// 0 to 1 when the step has been taken, so the tests can be repeated each frame. A step that ends
// by raising a Check flag is followed by the next one in the same frame.
void GamePlay_RacingStatus_Master::RaceFinishLine_Manager() {
  if (CheckRaceFinishLineNow && CheckRaceResultsNow && (isWin || isLose)) {
    HeaderSprite(0);
    ShowPanel(isWin ? YouWinContainer : YouLoseContainer);
    isRaceResultsStage = true;
    CheckRaceFinishLineNow = CheckRaceResultsNow = false;
  }
  // The hold time starts once the panel is fully in, so a slow animation does not shorten the time
  // it can be read.
  if (isRaceResultsStage && isRaceResultsStageIndx == 0 && Shown()) {
    isRaceResultsStageIndx = 1;
    HidePanelAfter(kResultTime, isDisablingStage_OnResultsComplete);
  }
  // Waits for the result panel to have gone before it is destroyed, so it is not cut off in
  // mid-motion, then asks for the place panel.
  if (isDisablingStage_OnResultsComplete && isDisablingStage_OnResultsCompleteIndx == 0 && Hidden() &&
      isRaceResultsStageIndx == 1 && !Shown()) {
    isDisablingStage_OnResultsCompleteIndx = 1;
    if (FinishLineContent_Child) Destroy(FinishLineContent_Child.get());
    CheckRacePositionNow = true;
  }
  if (CheckRacePositionNow) {
    CheckRacePositionNow = false;
    // Drift and timed races are not ranked by place, so they get the plain finished panel without
    // an icon.
    isRaceWithPosition = !(isDriftData || isTimeData);
    // PlayerPosition counts from 1 and the icons from 0: place 3 takes PositionsIcons[2], and a
    // place below 1 gets none.
    Ref<GameObject> panel = ShowPanel(isRaceWithPosition ? Finished_PositionContainer : FinishedContainer);
    // A place beyond the icons shows none.
    if (panel && isRaceWithPosition && PlayerPosition >= 1 && PlayerPosition <= static_cast<int>(PositionsIcons.size()))
      if (auto* slot = panel->GetComponentInChildren<Card_FunctionA_Ref>(true))
        if (Image* image = slot->gameObject()->GetComponent<Image>()) image->sprite = PositionsIcons[static_cast<size_t>(PlayerPosition - 1)];
    isRacePositionStage = true;
  }
  if (isRacePositionStage && isRacePositionStageIndx == 0 && Shown()) {
    isRacePositionStageIndx = 1;
    // The race data text lives outside the panel, so it is switched on here by hand and off again
    // when the panel goes.
    if (Shared_Ui_Master* ui = Ui()) {
      SetActive(ui->RacingData_Container, true);
      OptionLists::ShowPlain(ui->RacingDataText, PlayerRaceData);
    }
    HidePanelAfter(isRaceWithPosition ? kPlaceTime : kTimeResultTime, isDisablingStage_OnPositionComplete);
  }
  if (isDisablingStage_OnPositionComplete && isDisablingStage_OnPositionCompleteIndx == 0 && Hidden() && !Shown()) {
    isDisablingStage_OnPositionCompleteIndx = 1;
    if (FinishLineContent_Child) Destroy(FinishLineContent_Child.get());
    if (Shared_Ui_Master* ui = Ui()) SetActive(ui->RacingData_Container, false);
    CheckRaceRewardsNow = true;
  }
  if (CheckRaceRewardsNow) {
    CheckRaceRewardsNow = false;
    HeaderSprite(1);
    // ShowPanel may return nothing, which FillRewards accepts.
    FillRewards(ShowPanel(RewardsContainer).get());
    isRaceRewardsStage = true;
  }
  // The rewards panel is not taken down by this chain. After kActionsDelay the action buttons join
  // it, unless the player has left meanwhile.
  if (isRaceRewardsStage && isRaceRewardsStageIndx == 0 && Shown()) {
    isRaceRewardsStageIndx = 1;
    Invoke(kActionsDelay, [this] {
      if (!menuShowing_) return;
      if (Shared_Ui_Master* ui = Ui()) SetActive(ui->Race_ActionsContainer, true);
    });
  }
}

// ---- Leaving: quit and replay ----

void GamePlay_RacingStatus_Master::LeaveRace() {
  // Lowering isRaceFinishLine_Stage lets the next race be booked, so the pending request must fall
  // with it, or the old result would be booked again.
  isTimeData = isDriftData = isWin = isLose = isRaceFinishLine_Stage = false;
  RaceFinishLine_Manager_Active = false;
  // Disarms the delayed callbacks that would open the menu or its action buttons after the race
  // was left.
  menuShowing_ = false;
  isRaceResultsStage = isRacePositionStage = isRaceRewardsStage = false;
  isDisablingStage_OnResultsComplete = isDisablingStage_OnPositionComplete = false;
  CheckRaceFinishLineNow = CheckRaceResultsNow = CheckRacePositionNow = CheckRaceRewardsNow = false;
  if (GameplayPause_Master* pause = GameplayPause_Master::instance.get()) {
    // The race may be left from the pause menu, so the clock and the pause flag are put back here
    // for quit and replay alike.
    pause->EnableTimeScaleNow = true;
    pause->isPause = false;
  }
  if (ScreenFade_Master* fade = ScreenFade_Master::instance.get()) fade->FadeIn = true;
  if (General_Controllers_Master* controls = General_Controllers_Master::instance.get()) controls->isVehicle_Map = true;
  if (auto* camera = Gameplay_FinishLineCamera_Master::instance.get()) camera->ResetCameraNow = true;
  RaiseDragOff();
}

void GamePlay_RacingStatus_Master::RacingStatusManager_QuitRace() {
  GamePlayRacing_Master* launcher = GamePlayRacing_Master::instance.get();
  // inRacing stays true until QuitHandOver, so Race_QuitStage is what rejects a second press in
  // between.
  if (!launcher || !launcher->inRacing || Race_QuitStage) return;
  LeaveRace();
  if (Shared_Ui_Master* ui = Ui()) {
    SetActive(ui->DynamicMiniMapIndicatorsContainer, true);
    SetActive(ui->StaticMinimapIndicatorContainer, true);
    SetActive(ui->MinimapHUDContainer, true);
    SetActive(ui->Digital_CarHUDContainer, true);
    SetActive(ui->CarReset_Button, true);
  }
  if (Gameplay_HUD_Master* hud = Gameplay_HUD_Master::instance.get()) SetActive(hud->DragHUDContainer, false);
  if (GameObject* car = MapPlayer())
    if (auto* trigger = car->GetComponent<Car_ActionsTrigger>()) {
      // The car forgets the race icon it had met, and its check starts from 0 again.
      trigger->raceIcon_Ref = nullptr;
      trigger->CheckRaceDataIndx = 0;
    }
  if (const Tutorial_Master* lessons = Tutorial_Master::instance.get(); lessons && lessons->isTutorialsCompleted_Indx == 0)
    LessonsOnQuit();
  // The torque comes back after a delay; RestoreTorque looks the car up again then, as the
  // player's car may have changed.
  Invoke(kTorqueOnQuitDelay, [this] { RestoreTorque(); });
  Invoke(kBlurDelay, [] {
    if (Shared_Ui_Master* ui = Ui()) SetActive(ui->BlurBackground, false);
  });
  Objectives_Master::Hide();
  if (Gameplay_AiTraffic_Master* traffic = Gameplay_AiTraffic_Master::instance.get()) traffic->ShowTraffic(true);
  // Raised last: the remaining teardown is left to QuitHandOver in a later step of Update.
  Race_QuitStage = true;
}

void GamePlay_RacingStatus_Master::QuitHandOver() {
  if (!Race_QuitStage) return;
  GamePlayRacing_Master* launcher = GamePlayRacing_Master::instance.get();
  // The race type object is switched off before the car is reset and before the launcher is told
  // to remove the race.
  if (launcher) SetActive(launcher->RacingTypeObject, false);
  if (Shared_Ui_Master* ui = Ui()) {
    SetActive(ui->RacingUiContainer, false);
    SetActive(ui->WarningMessageContainer, false);
  }
  Race_QuitStage = false;
  ResetPlayerCar_OnQuit = true;
  // Called directly so that the car is back under player control before the launcher gets its
  // signal. The call consumes the flag, so the one in Update finds nothing to do.
  ResetPlayerCar();
  if (launcher) {
    launcher->inRacing = false;
    // The launcher replies through DisableRacing_Ui_OnQuit, and RacingUiContainer, hidden above,
    // is shown again there.
    launcher->DestroyRaceComponentsNow_OnQuitRace = true;
  }
  if (GameplayPause_Master* pause = GameplayPause_Master::instance.get()) pause->inRacing = pause->inRacingStage = false;
  if (RacingDataProfile* selection = RacingDataProfile::instance.get()) selection->CheckRacingProfile = true;
  if (ScreenFade_Master* fade = ScreenFade_Master::instance.get()) fade->WaitFadeOut = true;
}

void GamePlay_RacingStatus_Master::LessonsOnQuit() {
  Tutorial_Master* lessons = Tutorial_Master::instance.get();
  if (!lessons) return;
  GameObject* car = MapPlayer();
  // Index 1 is what FirstRaceWon leaves. For the lessons that follow, the pause button is hidden,
  // the tank is set to 20 and neither fuel nor tyres are used up.
  if (lessons->FirstRaceTutorialsIndx == 1) {
    if (Shared_Ui_Master* ui = Ui()) SetActive(ui->Pause_Button, false);
    if (car) {
      if (auto* trigger = car->GetComponent<Car_ActionsTrigger>()) trigger->disableGasStationTrigger = false;
      if (auto* gas = car->GetComponentInChildren<Car_Gas>(true)) {
        gas->GasTank = 20.0f;
        gas->disableGasUsage = true;
      }
      if (auto* tyres = car->GetComponentInChildren<CarTiresData>(true)) tyres->disableTiresUsage = true;
    }
  }
  // Set whatever the index is, so leaving any race with lessons unfinished has the list looked at
  // again.
  lessons->waitCheckTutorialsList = true;
}

// The race's booking went to the wallet when it was made: a replay takes nothing back and leaves
// every other pending reward as it is.
void GamePlay_RacingStatus_Master::RacingStatusManager_Replay() {
  GamePlayRacing_Master* launcher = GamePlayRacing_Master::instance.get();
  // inRacing is cleared further down, so a second press in the same frame already stops here.
  if (!launcher || !launcher->inRacing || Activate_RaceReplayNow) return;
  GameObject* car = MapPlayer();
  if (car) {
    // A kinematic body does not answer to forces, so the car holds still while the race is taken
    // down.
    if (RigidBody* body = car->GetComponent<RigidBody>()) body->isKinematic = true;
    if (auto* nitrous = car->GetComponentInChildren<Car_Nitrous>(true)) nitrous->SwitchOffNitrous = true;
  }
  const RaceIconProfile* icon = launcher->raceIcon_Ref.get();
  isPlayedRace = icon && icon->isRaceCompleted;
  LeaveRace();
  // The old result is wiped here, since otherwise the replayed race would begin with a win or loss
  // already standing.
  Win_Lose_Status = 0;
  if (car) {
    const ControlsSettings_Master* controls = ControlsSettings_Master::instance.get();
    // Without the controls settings the gearbox counts as manual and its buttons are shown.
    const bool automatic = controls && controls->isAutoGearbox;
    if (Shared_Ui_Master* ui = Ui()) {
      SetActive(ui->Controller_Gearbox, !automatic);
      SetActive(ui->CarReset_Button, true);
    }
    if (CarController* hub = car->GetComponent<CarController>()) {
      hub->_AutoGearbox = automatic;
      hub->_SetGearbox = true;
      hub->AiInput = false;
      // Inputs held at the finish, such as a pulled handbrake, would otherwise carry over into the
      // replay.
      hub->_ThrottleAxis = hub->_BrakeAxis = hub->_HandbrakeAxis = 0;
    }
    OutOfRace(*car);
  }
  launcher->inRacing = false;
  if (GameplayPause_Master* pause = GameplayPause_Master::instance.get()) pause->inRacing = pause->inRacingStage = false;
  // The UI and the launcher's signal follow in Activate_RaceReplay, on the next pass through
  // Update.
  Activate_RaceReplayNow = true;
  Invoke(kTorqueOnReplayDelay, [this] { RestoreTorque(); });
}

void GamePlay_RacingStatus_Master::Activate_RaceReplay() {
  if (!Activate_RaceReplayNow) return;
  Activate_RaceReplayNow = false;
  if (Shared_Ui_Master* ui = Ui()) {
    CloseFinishLineMenu(*ui);
    SetActive(ui->PauseContainer, false);
    SetActive(ui->BlurBackground, false);
    SetActive(ui->HUDContainer, true);
  }
  if (Up_Down_Animations* motion = FinishLineMenu_AnimationsManager.get()) motion->disableAnimationsNow = true;
  ShowCarHudSettings(true);
  if (Settings_Master* settings = Settings_Master::instance.get()) settings->Fetch_ControlsSettings = true;
  // Cleared after the booking has been posted, so the amounts of the last run cannot be paid or
  // shown for the new one.
  RaceReward_Money = RaceReward_XP_Points = RaceReward_Golds = 0;
  isWin = isLose = false;
  // A different signal from the quit's: it asks the launcher to remove the race for a replay.
  if (GamePlayRacing_Master* launcher = GamePlayRacing_Master::instance.get()) launcher->DestroyRaceComponentsNow_OnReplayRace = true;
  if (auto* camera = Gameplay_FinishLineCamera_Master::instance.get()) SetActive(camera->FinishLine_CameraContainer, false);
  ResetMenuAfter(kResetMenuDelay);
}

// The results' menu folded away and the race's own HUD back as it starts.
void GamePlay_RacingStatus_Master::CloseFinishLineMenu(Shared_Ui_Master& ui) {
  SetActive(ui.Race_ActionsContainer, false);
  // Scale 0 hides the menu at once while its object stays active, leaving its motion able to run
  // back. ResetMenuAfter later switches the object off and restores the scale.
  if (ui.RaceFinishLineContainer) ui.RaceFinishLineContainer->transform()->SetLocalScale(glm::vec3(0.0f));
  SetActive(ui.WarningMessageContainer, false);
  SetActive(ui.RacingShared_UiContainer, true);
  if (ui.Race_Timer) ui.Race_Timer->color = Color::white();
}

void GamePlay_RacingStatus_Master::ResetPlayerCar() {
  if (!ResetPlayerCar_OnQuit) return;
  // Cleared before the car is looked up, so a request made without a player car is dropped and not
  // kept for a later one.
  ResetPlayerCar_OnQuit = false;
  GameObject* car = MapPlayer();
  if (!car) return;
  const ControlsSettings_Master* controls = ControlsSettings_Master::instance.get();
  const bool automatic = controls && controls->isAutoGearbox;
  if (Shared_Ui_Master* ui = Ui()) SetActive(ui->Controller_Gearbox, !automatic);
  if (CarController* hub = car->GetComponent<CarController>()) {
    hub->_AutoGearbox = automatic;
    hub->_SetGearbox = true;
    // A quit also ends the simulated input and the drag mode, which the replay path leaves alone
    // because the same race type follows.
    hub->AiInput = hub->Sim_AiInput = hub->isDragRaceMode = false;
    hub->_ThrottleAxis = hub->_ThrottleAndBrakeAxis = hub->_BrakeAxis = hub->_HandbrakeAxis = 0;
    hub->SetEnabled(true);
  }
  if (Settings_Master* settings = Settings_Master::instance.get()) settings->Fetch_GameplaySettings = true;
  OutOfRace(*car);
}

void GamePlay_RacingStatus_Master::RestoreTorque() {
  GameObject* car = MapPlayer();
  Car* simulation = car ? car->GetComponent<Car>() : nullptr;
  if (!simulation) return;
  // The drift profile is applied second, so it wins if both components are enabled; with neither
  // enabled the current scale stays.
  if (auto* stock = car->GetComponent<NewStockPerformanceData>(); stock && stock->enabled())
    simulation->torqueScale = stock->stockPerformanceProfile.TorqueScale;
  if (auto* drift = car->GetComponent<DriftingCar_PerformanceData>(); drift && drift->enabled())
    simulation->torqueScale = drift->driftPerformanceProfile.TorqueScale;
}

void GamePlay_RacingStatus_Master::ResetMenuAfter(float seconds) {
  Invoke(seconds, [] {
    if (Shared_Ui_Master* ui = Ui(); ui && ui->RaceFinishLineContainer) {
      // Switched off before the scale returns to 1, so the menu does not flash up. Without the
      // restored scale the next race's menu would open invisibly.
      SetActive(ui->RaceFinishLineContainer, false);
      ui->RaceFinishLineContainer->transform()->SetLocalScale(glm::vec3(1.0f));
    }
  });
}

// The launcher signals once it has started removing the race.
void GamePlay_RacingStatus_Master::DisableRacingUi() {
  if (!DisableRacing_Ui_OnQuit) return;
  DisableRacing_Ui_OnQuit = false;
  if (Shared_Ui_Master* ui = Ui()) {
    CloseFinishLineMenu(*ui);
    // CloseFinishLineMenu has just shown the shared race UI; the parts that belong to a running
    // race are put away here.
    for (const Ref<GameObject>* o : {&ui->ObjectivesMessagesContainer, &ui->RacingContainer, &ui->DriftingContainer,
                                     &ui->RaceTime_Progress, &ui->RacingCounterContainer, &ui->BlurBackground,
                                     &ui->PauseContainer})
      SetActive(*o, false);
    // A win had locked the replay button; it must be usable again before the next race.
    PaintReplay(true);
    SetActive(ui->PointsCollectorContainer, true);
    SetActive(ui->HUDContainer, true);
    SetActive(ui->RacingUiContainer, true);
    SetActive(ui->Controller_Gas, true);
    SetActive(ui->Controller_HandBrake, true);
  }
  if (Up_Down_Animations* motion = FinishLineMenu_AnimationsManager.get()) motion->disableAnimationsNow = true;
  if (Button* b = Ui() && Ui()->TiresUsageIcon ? Ui()->TiresUsageIcon->gameObject()->GetComponentInParent<Button>() : nullptr)
    b->interactable = true;
  const Tutorial_Master* lessons = Tutorial_Master::instance.get();
  // A lesson started by the first win keeps the additional car HUD settings off the page.
  if (!(lessons && lessons->newTutorialActive == 1)) ShowCarHudSettings(true);
  if (Settings_Master* settings = Settings_Master::instance.get()) {
    settings->Fetch_ControlsSettings = true;
    settings->Fetch_GameplaySettings = true;
  }
  if (auto* camera = Gameplay_FinishLineCamera_Master::instance.get()) SetActive(camera->FinishLine_CameraContainer, false);
  if (GameplayPause_Master* pause = GameplayPause_Master::instance.get()) pause->isPause = false;
  ChallengeSeries_Racing_Master* series = ChallengeSeries_Racing_Master::instance.get();
  // Brings the race icons on the map back, if the series object holds their container.
  if (auto* icons = series ? series->gameObject()->GetComponentInChildren<RacesContainer_Ref>(true) : nullptr)
    icons->EnableRacesContainer = true;
  ResetMenuAfter(kResetMenuDelay);
  // Back to no result, so that the next race does not start from the last one's win.
  Win_Lose_Status = 0;
}

}  // namespace velmora
