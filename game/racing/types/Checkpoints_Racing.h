#pragma once
#include <vector>

#include "engine/reflect/Record.h"
#include "game/racing/types/RaceTypeComponent.h"

namespace velmora {

// A clock that starts with the first checkpoint's time; each gate passed adds the next one's to
// what is left. Finish with every gate passed and time left to win. Checkpoints holds one entry
// more than there are gates: the last is the time from the last gate to the finish; past the
// list a gate adds nothing.
class Checkpoints_Racing : public RaceTypeComponent {
 public:
  struct CheckpointSpecs {
    float Minutes = 0, Seconds = 0, Milliseconds = 0;
    VELMORA_FIELDS(CheckpointSpecs, Minutes, Seconds, Milliseconds)
  };

  std::vector<CheckpointSpecs> Checkpoints;
  int CheckpointsCount = 0;
  int Checkpointindx = 0;
  // The time left when the last gate was passed.
  RaceClock Extra;
  // The clock runs.
  bool ActiveCheckpoint_Racing = false;
  // Request of the car trigger: the player passed a gate.
  bool GetCurrentCheckpointExtraTime = false;
  // Request: load the current checkpoint's time onto what is left.
  bool GetNextCheckpoint = false;
  VELMORA_FIELDS(Checkpoints_Racing, Checkpoints, CheckpointsCount, Checkpointindx, Extra, RaceReward_Money,
                 RaceReward_XP_Points, ActiveRacing, Clock, Racing_Check, Racing_Status, Active_Counting_To_Start,
                 Counter, Active_Win_Lose, ActiveCheckpoint_Racing, GetCurrentCheckpointExtraTime, GetNextCheckpoint)

  RacingTypesProfile::RacingTypes type() const override { return RacingTypesProfile::RacingTypes::Checkpoints; }
  void Receive(const RaceHandOff& h) override;
  void Update() override;

 private:
  void GatePassed();
  void LoadCheckpoint();
  void RacingFrame();
  void Check();
};

}  // namespace velmora
