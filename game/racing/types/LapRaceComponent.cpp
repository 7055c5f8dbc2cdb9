/*
 * Runs a race of laps frame by frame: the countdown, a finished lap if one was reported, the lap
 * clock, the decision and the hand-over. Other code only raises flags, and Update answers them in
 * that order. Clock holds the current lap alone, and clockRuns_ keeps it still from the last lap's
 * end until the decision.
 */
#include "game/racing/types/LapRaceComponent.h"

#include <algorithm>
#include <cmath>

#include "game/racing/flow/GamePlayRacing_Master.h"
#include "game/racing/flow/RacingPositionManager.h"

namespace velmora {

void LapRaceComponent::Receive(const RaceHandOff& h) {
  Take(h, true, false);
  // A missing definition or a lap count below 1 still gives a race of one lap.
  TotalLaps = h.definition ? std::max(h.definition->Circuits_KnockoutProfile.TotalLaps, 1) : 1;
  Active_Counting_To_Start = true;
}

void LapRaceComponent::Start() {
  if (GamePlayRacing_Master* launcher = GamePlayRacing_Master::instance.get())
    MillisecondsFactor = launcher->MillisecondsFactor;
  BestTime = RaceClock{}.Text();
  Timer = Clock.Text();
}

void LapRaceComponent::Update() {
  const bool counting = Active_Counting_To_Start;
  TemplateCountdown();
  // TemplateCountdown clears the request at the start signal, so this change from true to false
  // marks the one frame that releases the lap clock.
  if (counting && !Active_Counting_To_Start) clockRuns_ = true;
  LapEnd();
  RacingFrame();
  if (Racing_Check) Check();
  HandOverStatus();
}

// Builds a number for comparing laps: 01:05:37 gives 60000 + 5000 + 37 = 65037. The last part
// stays below 100, so it never outweighs a second.
int LapRaceComponent::Whole(const RaceClock& c) {
  return static_cast<int>(c.Minutes * 60000.0f + c.Seconds * 1000.0f + c.Milliseconds);
}

// A lap's end records its time and the best lap (only a faster lap replaces it), then the next
// lap starts on a clock from zero; after the last lap the clock stays stopped.
void LapRaceComponent::LapEnd() {
  if (!Newlap) return;
  clockRuns_ = false;
  newTime = Whole(Clock);
  if (LapsCount <= 1 || LapsTimes.empty()) {
    // With no earlier lap to beat, this bound makes the first lap the best.
    newBestTime = newTime + 1;
  } else {
    newBestTime = BestMinutes * 60000 + BestSeconds * 1000 + BestMilliseconds;
  }
  if (newTime < newBestTime) {
    BestMinutes = static_cast<int>(Clock.Minutes);
    BestSeconds = static_cast<int>(Clock.Seconds);
    BestMilliseconds = static_cast<int>(Clock.Milliseconds);
    BestTime = RaceClock{static_cast<float>(BestMinutes), static_cast<float>(BestSeconds),
                         static_cast<float>(BestMilliseconds)}
                   .Text();
  }
  newTime = newBestTime = 0;
  LapsTimes.push_back(Timer);
  if (LapsCount < TotalLaps) {
    Clock.Reset();
    ++LapsCount;
    clockRuns_ = true;
  }
  Newlap = false;
  isReadyToTriggerNewLap = true;
}

void LapRaceComponent::RacingFrame() {
  if (!ActiveRacing || !clockRuns_) return;
  CountClockUp();
  if (RacingPositionManager* positions = Positions()) Position = positions->PlayerPositionIndx;
}

int LapRaceComponent::CheckedPosition() const { return PlaceOnFinishLine(); }

void LapRaceComponent::Check() {
  clockRuns_ = false;
  ActiveRacing = false;
  Position = CheckedPosition();
  Racing_Status = Position == 1 ? 1 : 0;
  Racing_Check = false;
  Active_Win_Lose = true;
}

}  // namespace velmora
