#include "game/racing/types/Checkpoints_Racing.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "game/racing/flow/RacingPositionManager.h"

namespace velmora {

VELMORA_COMPONENT(Checkpoints_Racing);

// The race counts down like the other template races, so the start releases the player too and
// the clock starts with the first checkpoint's time.
void Checkpoints_Racing::Receive(const RaceHandOff& h) {
  Take(h, true, false);
  Active_Counting_To_Start = true;
}

void Checkpoints_Racing::Update() {
  const bool counting = Active_Counting_To_Start;
  TemplateCountdown();
  if (counting && !Active_Counting_To_Start) GetNextCheckpoint = true;
  GatePassed();
  LoadCheckpoint();
  RacingFrame();
  if (Racing_Check) Check();
  HandOverStatus();
}

void Checkpoints_Racing::GatePassed() {
  if (!GetCurrentCheckpointExtraTime) return;
  GetCurrentCheckpointExtraTime = false;
  if (!ActiveCheckpoint_Racing) return;
  Extra = Clock;
  ++Checkpointindx;
  GetNextCheckpoint = true;
}

// The clock holds what was left plus the checkpoint's own time, carried into seconds and minutes.
void Checkpoints_Racing::LoadCheckpoint() {
  if (!GetNextCheckpoint) return;
  GetNextCheckpoint = false;
  RaceClock next = Extra;
  if (Checkpointindx >= 0 && Checkpointindx < static_cast<int>(Checkpoints.size())) {
    const CheckpointSpecs& c = Checkpoints[static_cast<size_t>(Checkpointindx)];
    next.CountUp(RaceClock{c.Minutes, c.Seconds, c.Milliseconds}.Hundredths());
  }
  Clock = next;
  Timer = Clock.Text();
  ActiveCheckpoint_Racing = true;
}

void Checkpoints_Racing::RacingFrame() {
  if (!ActiveCheckpoint_Racing || !ActiveRacing) return;
  if (Clock.CountDown(ClockStep())) Racing_Check = true;
  ShowClock();
  if (RacingPositionManager* positions = Positions()) Position = positions->PlayerPositionIndx;
}

// The finish or the clock at zero: a win needs every gate passed and time left.
void Checkpoints_Racing::Check() {
  Racing_Check = false;
  if (decided_) return;
  decided_ = true;
  ActiveCheckpoint_Racing = ActiveRacing = false;
  Position = PlaceOnFinishLine();
  Racing_Status = Checkpointindx >= CheckpointsCount && Clock.Left() ? 1 : 0;
  Active_Win_Lose = true;
}

}  // namespace velmora
