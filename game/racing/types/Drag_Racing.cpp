/*
 * Runs a drag race on top of RaceTypeComponent, from the gearbox reset and drag gauge through the
 * countdown to the result. Update works through one-shot flags: a step raises a flag, and a later
 * step or frame acts on it and clears it. The overridden hooks prepare the car and screen, attach
 * the lane steering during the count and release both at the start. The points collector is off
 * from setup until HandOver, and the tips of a first race pause the count by clearing
 * Start_Counting.
 */
#include "game/racing/types/Drag_Racing.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/input/PublishedControls.h"
#include "engine/spline/SplineController.h"
#include "game/cars/physics/Car.h"
#include "game/cars/physics/CarController.h"
#include "game/racing/flow/RacingSetupManager.h"
#include "game/racing/hud/DragRace_HUD.h"
#include "game/racing/template/Markers.h"
#include "game/racing/types/Player_AutoDrive.h"
#include "game/shell/settings/OptionLists.h"
#include "game/shell/ui/ButtonSwitcher.h"
#include "game/shell/ui/Shared_Ui_Master.h"
#include "game/world/hud/Gameplay_HUD_Master.h"
#include "game/world/pause/Gameplay_Time_Master.h"
#include "game/world/points/PlayerPointsCollector_Master.h"
#include "game/world/story/StoryDialogues_Master.h"
#include "game/world/tutorial/Tutorial_Master.h"

namespace velmora {

VELMORA_COMPONENT(Drag_Racing);

namespace {

Shared_Ui_Master* Ui() { return Shared_Ui_Master::instance.get(); }

// Raises one of two requests on the time master, picked by the flag; without a time master nothing
// happens.
void SlowMotion(bool on) {
  if (Gameplay_Time_Master* time = Gameplay_Time_Master::instance.get()) (on ? time->EnableSlowMotion : time->DisableSlowMotion) = true;
}

}  // namespace

void Drag_Racing::Receive(const RaceHandOff& h) {
  Take(h, true, true);
  Active_Counting_To_Start = true;
}

void Drag_Racing::Update() {
  ScreenSetup();
  BeginScreenCountdown();
  ResetGearboxStep();
  PointsCollectorStep();
  // Raised again on each counting frame from 2.0 on, so HitGasTutorialIndx, not this flag, is what
  // keeps the gas tip from showing twice.
  if (Start_Counting && Counter >= 2.0f) HitGasTutorial = true;
  CountDown();
  PlaceRaceFrame();
  if (Racing_Check) DecideByCrossing();
  HandOver();
  FirstRaceTips();
}

void Drag_Racing::OnStartRequest() {
  // OnCounting does nothing until this delay of 2.5 seconds has set SetGearboxNow.
  Invoke(kSetGearboxDelay, [this] { SetGearboxNow = true; });
  ResetGearboxNow = true;
}

void Drag_Racing::ResetGearboxStep() {
  if (!ResetGearboxNow) return;
  CarController* hub = Player ? Player->GetComponent<CarController>() : nullptr;
  // The reset is asked for again each frame until the car reports gear 1. A car without a
  // controller ends the request at once, since there is nothing to wait for.
  if (!hub || hub->Gear == 1) ResetGearboxNow = false;
  else hub->_ResetGearbox = true;
}

void Drag_Racing::SetupTexts() {
  Shared_Ui_Master* ui = Ui();
  if (ui) {
    SetActive(ui->Arrows_Steering_ArrowsControl_Menu, false);
    SetActive(ui->Controller_HandBrake, false);
    SetActive(ui->Controller_Gearbox, true);
    SetActive(ui->Controller_Gas, true);
    SetActive(ui->Digital_CarHUDContainer, false);
    SetActive(ui->CarReset_Button, false);
  }
  if (CarController* hub = Player ? Player->GetComponent<CarController>() : nullptr) {
    // Drag mode stays off through the countdown; OnGo turns it on. The automatic gearbox is
    // switched off here so that the player does the shifting.
    hub->isDragRaceMode = false;
    hub->_AutoGearbox = false;
    hub->_SetGearbox = true;
  }
  if (Car* car = Player ? Player->GetComponent<Car>() : nullptr) car->TCS = true;
  if (Gameplay_HUD_Master* hud = Gameplay_HUD_Master::instance.get()) SetActive(hud->DragHUDContainer, true);
  // Asks the collector to stop; PointsCollectorStep disables the component itself once FadeValue
  // is down to zero.
  if (PlayerPointsCollector_Master* points = PlayerPointsCollector_Master::instance.get()) points->DisablePointsCollector = true;
  Disable_PointsCollector_InThisRace = true;
  PlaceRaceTexts();
  if (DragRace_HUD* gauge = DragRace_HUD::instance.get()) {
    gauge->isDragRaceMode = true;
    gauge->DragRace_HUD_Active = true;
    gauge->DragRace_HUD_SetupNow = true;
    // Revving lasts until OnGo clears it and starts the gauge's calculation.
    gauge->isRevving = true;
  }
  // Index 0 arms the gas tip for this race.
  HitGasTutorialIndx = 0;
  Counter = kCounterStart;
}

// The in-drive points collector is off for the whole drag race, once its display has faded.
void Drag_Racing::PointsCollectorStep() {
  if (!Disable_PointsCollector_InThisRace) return;
  PlayerPointsCollector_Master* points = PlayerPointsCollector_Master::instance.get();
  // While the display is still fading the request stays raised and is tried again next frame. With
  // no collector at all it is simply dropped.
  if (points && points->FadeValue > 0.0f) return;
  if (points) points->SetEnabled(false);
  Disable_PointsCollector_InThisRace = false;
}

void Drag_Racing::OnCounting() {
  if (!SetGearboxNow || !Player) return;
  auto* lane = Player->GetComponent<Player_AutoDrive>();
  // An existing component is reused, so repeated calls during the count do not stack up several on
  // the car.
  if (!lane) lane = Player->AddComponent<Player_AutoDrive>();
  RacingSetupManager* grid = Grid();
  PlayerSplineController_Ref* follower = grid ? grid->PlayerSplineController.get() : nullptr;
  // Without a grid or a follower the lane gets a null spline.
  lane->splineController = follower ? follower->gameObject()->GetComponent<SplineController>() : nullptr;
}

void Drag_Racing::OnGo() {
  if (!Player) return;
  // The lane component exists here once OnCounting has added it, which needs SetGearboxNow.
  if (auto* lane = Player->GetComponent<Player_AutoDrive>()) lane->Setup = true;
  if (CarController* hub = Player->GetComponent<CarController>()) hub->isDragRaceMode = true;
  if (DragRace_HUD* gauge = DragRace_HUD::instance.get()) {
    gauge->isRevving = false;
    gauge->DragRace_HUD_CalculateNow = true;
  }
}

void Drag_Racing::HandOver() {
  if (!Active_Win_Lose) return;
  PostResult(Racing_Status, true, true);
  if (Gameplay_HUD_Master* hud = Gameplay_HUD_Master::instance.get()) SetActive(hud->DragHUDContainer, false);
  if (DragRace_HUD* gauge = DragRace_HUD::instance.get()) gauge->DragRace_Disable = true;
  // Undoes the disabling done for the race, so that collecting works again in normal driving.
  if (PlayerPointsCollector_Master* points = PlayerPointsCollector_Master::instance.get()) points->SetEnabled(true);
  // Cleared last, so the result is posted once for each decision.
  Active_Win_Lose = false;
}

ButtonSwitcher* Drag_Racing::SwitcherOf(const Ref<GameObject>& button) {
  return button ? button->GetComponentInChildren<ButtonSwitcher>(true) : nullptr;
}

// Keys and pads drive without the screen's buttons: their throttle and their up-shift count too.
bool Drag_Racing::ThrottleHeld() {
  PublishedControls* controls = PublishedControls::current();
  // Counts as held above half travel: 0.6 passes, 0.5 does not.
  return controls && controls->Publishes("Vehicle/Throttle") && controls->Value("Vehicle/Throttle") > 0.5f;
}

void Drag_Racing::ShowGuide(const std::string& key) {
  Shared_Ui_Master* ui = Ui();
  if (!ui) return;
  StoryDialogues_Master* story = StoryDialogues_Master::instance.get();
  // Index 2 needs at least three profiles. With fewer, the tip text still shows and the portrait
  // and name stay as they were.
  if (story && story->DialogueProfiles.size() > static_cast<size_t>(kGuideProfile)) {
    const DialogueProfile& guide = story->DialogueProfiles[kGuideProfile];
    if (ui->DialogueCharacter) ui->DialogueCharacter->sprite = guide.Character;
    if (ui->GameGuideCharacter) ui->GameGuideCharacter->sprite = guide.Character;
    OptionLists::ShowKey(ui->CharacterName, guide.CharacterName);
    OptionLists::ShowKey(ui->GameGuideCharacterName, guide.CharacterName);
  }
  OptionLists::ShowKey(ui->CharacterDialogue, key);
  OptionLists::ShowKey(ui->GameGuideDialogue, key);
  SetActive(ui->GameGuideContainer, true);
}

// The first race's tips: the count halts until the gas is held, then after "GO!" the first
// perfect engine speed asks for the up-shift under slow motion.
void Drag_Racing::FirstRaceTips() {
  Shared_Ui_Master* ui = Ui();
  // The tips form a chain: HitGasTutorial leads to DetectGasButton, then DetectCarRPM, then
  // DetectCarShifting. Each stage clears its own flag as it raises the next or schedules it, so
  // they follow in order over several frames.
  if (HitGasTutorial && HitGasTutorialIndx == 0) {
    Tutorial_Master* lessons = Tutorial_Master::instance.get();
    if (lessons && lessons->isFirstRaceTutorial && ui) {
      ShowGuide(kGasTipKey);
      if (ButtonSwitcher* gas = SwitcherOf(ui->Controller_Gas)) SetActive(gas->PointerObject, true);
      SetActive(ui->Controller_Nitrous, false);
      SetActive(ui->Controller_Gearbox, false);
      SetActive(ui->HUDContainer, false);
      SetActive(ui->Pause_Button, false);
      // Halts the countdown until the gas is held; the branch below sets it again.
      Start_Counting = false;
      Invoke(kGasTipDelay, [this] {
        DetectGasButton = true;
        // The UI is looked up again because this runs later, when the pointer taken above may no
        // longer be valid.
        if (Shared_Ui_Master* u = Ui()) SetActive(u->Controller_Gas, true);
        SlowMotion(false);
      });
      SlowMotion(true);
      HitGasTutorialIndx = 1;
    }
    // Outside a first race the flag is cleared with the index still 0, so the test is simply
    // repeated on later frames of the count.
    HitGasTutorial = false;
  }
  if (DetectGasButton && ui) {
    ButtonSwitcher* gas = SwitcherOf(ui->Controller_Gas);
    // Either the screen button or a key or pad throttle resumes the count.
    if ((gas && gas->isPressing) || ThrottleHeld()) {
      SetActive(ui->Controller_Nitrous, true);
      SetActive(ui->Controller_Gearbox, true);
      SetActive(ui->GameGuideContainer, false);
      if (gas) SetActive(gas->PointerObject, false);
      Start_Counting = true;
      // Waits a quarter second before watching the gauge for a perfect shift.
      Invoke(kShiftTipDelay, [this] { DetectCarRPM = true; });
      DetectGasButton = false;
    }
  }
  DragRace_HUD* gauge = DragRace_HUD::instance.get();
  if (DetectCarRPM && gauge && gauge->isPerfectShift && ui) {
    ShowGuide(kShiftTipKey);
    if (ButtonSwitcher* up = SwitcherOf(ui->Controller_Gearbox_ShiftUp)) SetActive(up->PointerObject, true);
    // Holds the needle while the tip is on screen; it is released together with the slow motion
    // after the shift.
    if (Gameplay_HUD_Master* hud = Gameplay_HUD_Master::instance.get()) hud->Freezing_Redline_Needle = true;
    SlowMotion(true);
    DetectCarRPM = false;
    DetectCarShifting = true;
    CarController* hub = Player ? Player->GetComponent<CarController>() : nullptr;
    // Remembers the gear at the tip so that a shift made without the screen button is noticed:
    // from gear 1, reaching gear 2 ends the tip. Without a controller it is 0 and the button alone
    // can end it.
    tipGear_ = hub ? hub->Gear : 0;
  }
  if (DetectCarShifting && ui) {
    ButtonSwitcher* up = SwitcherOf(ui->Controller_Gearbox_ShiftUp);
    CarController* hub = Player ? Player->GetComponent<CarController>() : nullptr;
    if ((up && up->isPressing) || (hub && hub->Gear > tipGear_)) {
      SetActive(ui->GameGuideContainer, false);
      if (up) SetActive(up->PointerObject, false);
      // The pause button and the HUD container have been hidden since the gas tip and come back
      // here.
      SetActive(ui->Pause_Button, true);
      if (Gameplay_HUD_Master* hud = Gameplay_HUD_Master::instance.get()) hud->Freezing_Redline_Needle = false;
      SlowMotion(false);
      SetActive(ui->HUDContainer, true);
      DetectCarShifting = false;
    }
  }
}

}  // namespace velmora
