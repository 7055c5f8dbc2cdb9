#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/reflect/Record.h"

namespace velmora {

// The series' intake of finished races: when the player leaves a race, a won story race is
// booked into its boss (status, defeated flag for a king race, the minimum pay from then on) and
// the series file is written again; any other result books nothing. The selection is cleared a
// second later either way. Its object holds the races' icons.
class ChallengeSeries_Racing_Master : public Component {
 public:
  static constexpr float kResetDelay = 1.0f;

  static inline Ref<ChallengeSeries_Racing_Master> instance;

  bool isKingRace = false;
  std::string RacingBossName;
  int RaceStatus = 0;
  std::string RacingCategory;
  int RacingIndx = 0;
  int RacingListedIndx = 0;
  bool UpdateRacingData = false;
  VELMORA_FIELDS(ChallengeSeries_Racing_Master, isKingRace, RacingBossName, RaceStatus, RacingCategory, RacingIndx,
                 RacingListedIndx, UpdateRacingData)

  void Awake() override;
  void Update() override;

 private:
  void HomeRacing_Check();
  void HomeRacing_Update();
};

}  // namespace velmora
