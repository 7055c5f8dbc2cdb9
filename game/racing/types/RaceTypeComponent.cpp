/*
 * Carries a race from its start request to the posted result, for the race types built on it.
 * Receive stores the hand-over and raises Active_Counting_To_Start; one of two countdowns then
 * releases the cars and sets ActiveRacing, which gates the racing frames. Racing_Check asks for
 * the decision, which fills Position and Racing_Status and raises Active_Win_Lose, and PostResult
 * passes the outcome on. The flags are polled, so a step clears the one it has served. The HUD and
 * the managers are looked up at each use and skipped when absent.
 */
#include "game/racing/types/RaceTypeComponent.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/text/NumberFormat.h"
#include "game/cars/profiles/Car_ComponentsProfile.h"
#include "game/racing/flow/GamePlayRacing_Master.h"
#include "game/racing/flow/RacingPositionManager.h"
#include "game/racing/flow/RacingSetupManager.h"
#include "game/racing/progress/SplineInfo.h"
#include "game/racing/results/GamePlay_RacingStatus_Master.h"
#include "game/shell/settings/OptionLists.h"
#include "game/shell/startup/ScreenFade_Master.h"
#include "game/shell/ui/Shared_Ui_Master.h"
#include "game/world/pause/GameplayPause_Master.h"
#include "game/world/story/Objectives_Master.h"

namespace velmora {

namespace {

Shared_Ui_Master* Ui() { return Shared_Ui_Master::instance.get(); }

void FadeOut() {
  if (ScreenFade_Master* fade = ScreenFade_Master::instance.get()) fade->FadeOut = true;
}

}  // namespace

bool RaceTypeComponent::ScreenCountdown() const {
  using T = RacingTypesProfile::RacingTypes;
  const T t = type();
  return t == T::Sprint || t == T::Drag || t == T::Drift || t == T::TimeAttack;
}

RaceTypeComponent* RaceTypeComponent::Running(const std::string& typeName) {
  RacingTypesProfile::RacingTypes t;
  // An unknown name or a missing engine ends the search here; below, a disabled component of the
  // right type is passed over.
  if (!RacingTypesProfile::TypeFromName(typeName, t) || !Engine::current()) return nullptr;
  for (RaceTypeComponent* race : Engine::current()->FindAll<RaceTypeComponent>())
    if (race->type() == t && race->isActiveAndEnabled()) return race;
  return nullptr;
}

RacingSetupManager* RaceTypeComponent::Grid() const { return gameObject()->GetComponent<RacingSetupManager>(); }
RacingPositionManager* RaceTypeComponent::Positions() const {
  return gameObject()->GetComponent<RacingPositionManager>();
}

// The two flags let a type leave fields it does not use at their present values instead of
// overwriting them.
void RaceTypeComponent::Take(const RaceHandOff& h, bool playerToo, bool goldAndDistanceToo) {
  if (playerToo) Player = h.Player;
  RaceReward_Money = h.RaceReward_Money;
  RaceReward_XP_Points = h.RaceReward_XP_Points;
  if (goldAndDistanceToo) {
    RaceReward_Golds = h.RaceReward_Golds;
    Distance = h.Distance;
  }
}

// A start request raised again while a race runs starts the set-up and its waits again.
void RaceTypeComponent::BeginScreenCountdown() {
  // The flag is cleared at the end, so one request schedules the delayed calls once. Sprint calls
  // ScreenSetup before this method, so the Setup raised here is served in its next frame.
  if (!Active_Counting_To_Start) return;
  Setup = true;
  Invoke(kFadeOutDelay, [] { FadeOut(); });
  // Counting begins only with this call, one second after the delayed fade-out request.
  Invoke(kCounterShowDelay, [this] {
    if (Shared_Ui_Master* ui = Ui()) SetActive(ui->RacingCounterContainer, true);
    Start_Counting = true;
  });
  OnStartRequest();
  Active_Counting_To_Start = false;
}

void RaceTypeComponent::ScreenSetup() {
  if (!Setup) return;
  splineInfo = gameObject()->GetComponentInChildren<SplineInfo>(true);
  if (GamePlayRacing_Master* launcher = GamePlayRacing_Master::instance.get())
    MillisecondsFactor = launcher->MillisecondsFactor;
  SetupTexts();
  if (Objectives_Master* objectives = Objectives_Master::instance.get()) objectives->isObjectivesActive = true;
  Setup = false;
}

void RaceTypeComponent::ShowCounter() const {
  // The cast cuts the fraction, so 3.98 reads "3"; the floor at 0 keeps a long frame from showing
  // a negative number.
  if (Shared_Ui_Master* ui = Ui())
    OptionLists::ShowPlain(ui->Racing_Counter, std::to_string(static_cast<int>(std::max(Counter, 0.0f))));
}

// The counter starts at 4 and shows its whole part, so the player reads 3, 2 and 1; a frame
// that takes it to 1 or below shows "GO!" at once, never 0.
void RaceTypeComponent::CountDown() {
  if (!Start_Counting) return;
  // This holds for every frame from 4 down to 2, so the fade-out and the component switch are
  // requested repeatedly, not once.
  if (Counter >= 2.0f) {
    FadeOut();
    if (WarmsUp() && Player)
      if (auto* components = Player->GetComponent<Car_ComponentsProfile>()) components->EnableComponentsNow = true;
  }
  if (Counter >= 1.0f) {
    Counter -= Time::deltaTime();
    // A step from 1.01 to 0.99 writes "0" here, but the start signal below replaces it within the
    // same call.
    ShowCounter();
    if (WarmsUp())
      if (RacingSetupManager* grid = Grid()) grid->warmUpAiCars = true;
    OnCounting();
  }
  // At exactly 1 a drift race counts one more frame, while the other types start at once.
  const bool go = type() == RacingTypesProfile::RacingTypes::Drift ? Counter < 1.0f : Counter <= 1.0f;
  // OnCounting may have cleared Start_Counting, so it is tested again before the cars are
  // released.
  if (!Start_Counting || !go) return;
  if (Shared_Ui_Master* ui = Ui()) OptionLists::ShowKey(ui->Racing_Counter, kGoKey);
  Counter = 0;
  if (GamePlayRacing_Master* launcher = GamePlayRacing_Master::instance.get()) launcher->EnablePlayer = true;
  if (RacingSetupManager* grid = Grid()) grid->activateAiCars = true;
  Invoke(kCounterHideDelay, [] {
    if (Shared_Ui_Master* ui = Ui()) {
      OptionLists::ShowPlain(ui->Racing_Counter, "");
      SetActive(ui->RacingCounterContainer, false);
    }
  });
  // The type's own start step runs before ActiveRacing is set, so it still sees the race as not
  // running.
  OnGo();
  ActiveRacing = true;
  // Ends the count; otherwise the next frame would give the start signal again.
  Start_Counting = false;
}

// The template's types count down as the others do and release the player and the AI cars at
// "Go !" too, or the player would stay held on the grid.
void RaceTypeComponent::TemplateCountdown() {
  if (!Active_Counting_To_Start) return;
  if (GamePlayRacing_Master* launcher = GamePlayRacing_Master::instance.get())
    MillisecondsFactor = launcher->MillisecondsFactor;
  Shared_Ui_Master* ui = Ui();
  if (ui) SetActive(ui->RacingCounterContainer, true);
  if (Counter >= 1.0f) {
    Counter -= Time::deltaTime();
    ShowCounter();
    if (Player)
      if (auto* components = Player->GetComponent<Car_ComponentsProfile>()) components->EnableComponentsNow = true;
    if (RacingSetupManager* grid = Grid()) grid->warmUpAiCars = true;
  }
  // Tested after the step, so the frame that takes 1.01 to 0.99 also starts the race. A counter of
  // exactly 1 waits one more frame.
  if (Counter >= 1.0f) return;
  if (ui) OptionLists::ShowPlain(ui->Racing_Counter, kTemplateGo);
  Counter = 0;
  // LapRaceComponent watches this flag fall to release its lap clock, so it must change within
  // this call.
  Active_Counting_To_Start = false;
  if (GamePlayRacing_Master* launcher = GamePlayRacing_Master::instance.get()) launcher->EnablePlayer = true;
  if (RacingSetupManager* grid = Grid()) grid->activateAiCars = true;
  Invoke(kCounterHideDelay, [] {
    if (Shared_Ui_Master* u = Ui()) {
      OptionLists::ShowPlain(u->Racing_Counter, "");
      SetActive(u->RacingCounterContainer, false);
    }
  });
  // The speed-trap race does not advance a clock, so its time panel is not switched on.
  if (ui && type() != RacingTypesProfile::RacingTypes::SpeedTrap) SetActive(ui->RaceTime_Progress, true);
  OnGo();
  ActiveRacing = true;
}

// A paused race keeps its clock: the pause only slows the game, and a timed race would lose
// time in the menu.
float RaceTypeComponent::ClockStep() const {
  const GameplayPause_Master* pause = GameplayPause_Master::instance.get();
  // With a factor of 100, a frame of 0.02 seconds adds 2 hundredths. The factor is 0 until a
  // countdown or set-up copies it from the launcher, and the clock stands still with it.
  return pause && pause->isPause ? 0.0f : MillisecondsFactor * Time::deltaTime();
}

void RaceTypeComponent::CountClockUp() {
  Clock.CountUp(ClockStep());
  ShowClock();
}

void RaceTypeComponent::ShowClock() {
  Timer = Clock.Text();
  if (Shared_Ui_Master* ui = Ui()) OptionLists::ShowPlain(ui->Race_Timer, Timer);
}

int RaceTypeComponent::PlaceOnFinishLine() const {
  const auto it = std::find_if(CarsOnFinishLine.begin(), CarsOnFinishLine.end(),
                               [&](const Ref<GameObject>& car) { return car && car.get() == Player.get(); });
  return it == CarsOnFinishLine.end() ? 0 : static_cast<int>(it - CarsOnFinishLine.begin()) + 1;
}

void RaceTypeComponent::PlaceRaceTexts() {
  RacingPositionManager* positions = Positions();
  // Without a ranking the player is taken to race alone.
  const int cars = positions ? static_cast<int>(positions->Cars_DefaultSort.size()) : 1;
  Objectives_Master::Show(kWinFirstPlaceKey);
  Shared_Ui_Master* ui = Ui();
  if (!ui) return;
  OptionLists::ShowPlain(ui->Race_TotalCarsInRace, "/" + std::to_string(cars));
  // The player is shown in last place until the first racing frame: with six cars the HUD reads
  // "6" and "/6".
  OptionLists::ShowPlain(ui->Race_PlayerPosition, std::to_string(cars));
  OptionLists::ShowPlain(ui->Race_Timer, RaceClock{}.Text());
  ShowProgress();
  SetActive(ui->RaceTime_Progress, true);
  SetActive(ui->RacingContainer, true);
  SetActive(ui->DriftingContainer, false);
}

void RaceTypeComponent::PlaceRaceFrame() {
  if (!ActiveRacing) return;
  CountClockUp();
  // This is the live ranking; DecideByCrossing later replaces it with the crossing order.
  if (RacingPositionManager* positions = Positions()) Position = positions->PlayerPositionIndx;
  if (Shared_Ui_Master* ui = Ui()) OptionLists::ShowPlain(ui->Race_PlayerPosition, std::to_string(Position));
  FollowProgress();
}

void RaceTypeComponent::ShowProgress() const {
  if (Shared_Ui_Master* ui = Ui())
    OptionLists::ShowPlain(ui->Race_Progress, NumberFormat::Format(static_cast<double>(RaceProgress), "00") + "%");
}

void RaceTypeComponent::FollowProgress() {
  // Progress is a fraction, so 0.42 becomes 42. Without a SplineInfo the last value stays on show.
  if (SplineInfo* progress = splineInfo.get()) RaceProgress = progress->Progress * 100.0f;
  ShowProgress();
}

// A player missing from the crossing order gets place 0, which counts as a loss. Clearing
// ActiveRacing stops PlaceRaceFrame from overwriting the decided place.
void RaceTypeComponent::DecideByCrossing() {
  ActiveRacing = false;
  Position = PlaceOnFinishLine();
  Racing_Status = Position == 1 ? 1 : 0;
  if (Shared_Ui_Master* ui = Ui()) {
    SetActive(ui->ObjectivesMessagesContainer, false);
    SetActive(ui->RacingContainer, false);
    SetActive(ui->RaceTime_Progress, false);
  }
  Racing_Check = false;
  Active_Win_Lose = true;
}

void RaceTypeComponent::HandOverStatus() {
  if (!Active_Win_Lose) return;
  PostResult(Racing_Status, false, false);
  Active_Win_Lose = false;
}

void RaceTypeComponent::PostResult(int status, bool positionToo, bool goldToo) {
  GamePlay_RacingStatus_Master* results = GamePlay_RacingStatus_Master::instance.get();
  if (!results) return;
  // Callers that pass false leave the time text, the drift mark and the place in the results as
  // they were.
  if (positionToo) {
    results->PlayerRaceData = Timer;
    results->isDriftData = false;
    results->PlayerPosition = Position;
  }
  results->RaceReward_Money = RaceReward_Money;
  results->RaceReward_XP_Points = RaceReward_XP_Points;
  if (goldToo) results->RaceReward_Golds = RaceReward_Golds;
  results->Win_Lose_Status = status;
  // Raised last, once the reward and status fields it refers to are filled.
  results->RaceFinishLine_Manager_Active = true;
}

}  // namespace velmora
