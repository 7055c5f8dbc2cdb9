#include "game/racing/types/TimedRaceComponent.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/shell/settings/GameThemes_Master.h"
#include "game/shell/settings/OptionLists.h"
#include "game/shell/ui/Shared_Ui_Master.h"
#include "game/world/story/Objectives_Master.h"

namespace velmora {

namespace {

Shared_Ui_Master* Ui() { return Shared_Ui_Master::instance.get(); }
Text* TimerLabel() { return Ui() ? Ui()->Race_Timer.get() : nullptr; }

}  // namespace

void TimedRaceComponent::Receive(const RaceHandOff& h) {
  TakeRow(h);
  if (h.definition) Clock = HandedClock(*h.definition);
  Active_Counting_To_Start = true;
}

void TimedRaceComponent::Update() {
  ScreenSetup();
  BeginScreenCountdown();
  CountDown();
  RacingFrame();
  Warning();
  if (Racing_Check) Check();
  HandOver();
}

void TimedRaceComponent::SetupTexts() {
  Objectives_Master::Show(ObjectiveKey());
  Shared_Ui_Master* ui = Ui();
  if (!ui) return;
  OptionLists::ShowPlain(ui->Race_Timer, RaceClock{}.Text());
  ShowProgress();
  if (Text* timer = TimerLabel()) {
    raceTimeFontSize = timer->fontSize;
    beatRaceTimeFontSize = raceTimeFontSize * kBeatScale;
  }
  SetActive(ui->RaceTime_Progress, true);
  SetActive(ui->RacingContainer, false);
  SetActive(ui->DriftingContainer, false);
  SetupTypeTexts();
}

void TimedRaceComponent::OnGo() {
  Invoke(kWarningDelay, [this] { WarningManagerActive = true; });
}

// The clock counts game time down; at zero the race is over, lost.
void TimedRaceComponent::RacingFrame() {
  if (!ActiveRacing) return;
  if (Clock.CountDown(ClockStep())) {
    Racing_Time_is_Up = true;
    Racing_Check = true;
  }
  ShowClock();
  FollowProgress();
  TypeFrame();
}

// Under ten seconds the timer turns red and beats, once a race; a clock handed over below that
// starts so a second after "GO!".
void TimedRaceComponent::Warning() {
  if (!WarningManagerActive) return;
  if (WarningManagerIndx == 0 && Clock.Minutes <= 0 && Clock.Seconds < kWarningSeconds) {
    const GameThemes_Master* theme = GameThemes_Master::instance.get();
    if (Text* timer = TimerLabel(); timer && theme) timer->color = theme->RedColor;
    ActiveBeating = BeatUp = true;
    BeatDown = false;
    WarningManagerIndx = 1;
  }
  if (!Clock.Left()) Racing_Time_is_Up = true;
  Beat();
}

void TimedRaceComponent::Beat() {
  Text* timer = TimerLabel();
  if (!ActiveBeating || !timer) return;
  const float step = kBeatRate * Time::deltaTime();
  if (BeatUp) {
    timer->fontSize = std::min(timer->fontSize + step, beatRaceTimeFontSize);
    if (timer->fontSize >= beatRaceTimeFontSize) BeatUp = false, BeatDown = true;
  } else if (BeatDown) {
    timer->fontSize = std::max(timer->fontSize - step, raceTimeFontSize);
    if (timer->fontSize <= raceTimeFontSize) BeatDown = false, BeatUp = true;
  }
}

// The beat ends with the race, the timer back at its size (the results paint it white again).
void TimedRaceComponent::StopBeating() {
  ActiveBeating = BeatUp = BeatDown = false;
  WarningManagerActive = false;
  if (Text* timer = TimerLabel(); timer && raceTimeFontSize > 0) timer->fontSize = raceTimeFontSize;
}

// A finish counts with time on the clock and the type's goal reached; a check raised again
// after the decision (the line reached once the clock ran out) decides nothing more.
void TimedRaceComponent::Check() {
  Racing_Check = false;
  if (decided_) return;
  decided_ = true;
  ActiveRacing = false;
  Racing_Status = !Racing_Time_is_Up && Clock.Left() && GoalReached() ? 1 : 0;
  StopBeating();
  if (Shared_Ui_Master* ui = Ui()) {
    SetActive(ui->ObjectivesMessagesContainer, false);
    SetActive(ui->RacingContainer, false);
    SetActive(ui->RaceTime_Progress, false);
  }
  Active_Win_Lose = true;
}

void TimedRaceComponent::HandOver() {
  if (!Active_Win_Lose) return;
  PostTypeResult();
  PostResult(Racing_Status, false, true);
  Active_Win_Lose = false;
}

}  // namespace velmora
