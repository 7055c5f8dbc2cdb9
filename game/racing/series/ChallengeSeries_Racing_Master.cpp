/*
 * Carries the result of a finished race from the shared RacingDataProfile to the series it belongs
 * to. One step copies the selection into this component and raises UpdateRacingData; the next, in
 * the same frame, books a won story race with ChallengeSeries_Racing or hands a won quick race to
 * QuickRaces_Master. The shared selection is cleared later by a delayed call, so booking works
 * from the copy.
 */
#include "game/racing/series/ChallengeSeries_Racing_Master.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "game/racing/RacingDataProfile.h"
#include "game/racing/results/GamePlay_RacingStatus_Master.h"
#include "game/racing/series/ChallengeSeries_Racing.h"
#include "game/racing/series/QuickRaces_Master.h"

namespace velmora {

VELMORA_COMPONENT(ChallengeSeries_Racing_Master);

void ChallengeSeries_Racing_Master::Awake() {
  if (!instance) instance = this;
}

void ChallengeSeries_Racing_Master::Update() {
  HomeRacing_Check();
  HomeRacing_Update();
}

void ChallengeSeries_Racing_Master::HomeRacing_Check() {
  RacingDataProfile* selection = RacingDataProfile::instance.get();
  if (!selection || !selection->CheckRacingProfile) return;
  isKingRace = selection->isKingRace;
  RacingBossName = selection->RaceContainerPath;
  RacingCategory = selection->RacingCategory;
  RaceStatus = selection->RaceStatus;
  RacingIndx = selection->RacingIndx;
  RacingListedIndx = selection->RacingListedIndx;
  UpdateRacingData = true;
  // Lowered once the values are copied, so one finished race is taken over once and not again on
  // the next frame.
  selection->CheckRacingProfile = false;
}

// A status index outside the boss's races books nothing: the selection came from an icon whose
// index the series does not hold.
void ChallengeSeries_Racing_Master::HomeRacing_Update() {
  if (!UpdateRacingData) return;
  UpdateRacingData = false;
  ChallengeSeries_Racing* series = ChallengeSeries_Racing::instance.get();
  if (RacingCategory == "Story" && RaceStatus == 1 && series) {
    const GamePlay_RacingStatus_Master* results = GamePlay_RacingStatus_Master::instance.get();
    bool booked = false;
    for (ChallengeSeries_BossProfile& boss : series->ChallengeSeries_BossProfiles) {
      if (boss.RaceContainerPath != RacingBossName) continue;
      // A negative index would become a huge number in this cast, so the sign is tested as well,
      // and k is used only after both tests.
      const auto k = static_cast<size_t>(RacingListedIndx);
      if (RacingListedIndx < 0 || k >= boss.Boss_Races_Status.size()) {
        Log::Warning("series: race ", RacingListedIndx, " of boss \"", RacingBossName, "\" is not in the series; not booked");
        continue;
      }
      if (k < boss.Boss_RacingTypesProfiles.size() && boss.Boss_RacingTypesProfiles[k]) {
        RacingTypesProfile& race = *boss.Boss_RacingTypesProfiles[k];
        // Without a results component the constants stand in, the same fallback ApplyBoss uses.
        race.RaceReward_Money = results ? results->MinimumRaceReward_Money : GamePlay_RacingStatus_Master::kMinimumMoney;
        race.RaceReward_XP_Points = results ? results->MinimumRaceReward_XP_Points : GamePlay_RacingStatus_Master::kMinimumXP;
        race.RaceReward_Golds = 0;
      }
      boss.Boss_Races_Status[k] = 1;
      if (isKingRace) boss.isBoss_Defeated = 1;
      booked = true;
    }
    // Raised once after the loop, so the file is rewritten once however many bosses matched the
    // name.
    if (booked) series->ClearRacingDataNow = true;
    // With the category emptied and the status at -1, neither branch can match again until a new
    // selection is copied.
    RaceStatus = RacingIndx = -1;
    RacingCategory.clear();
  } else if (RacingCategory == RacingTypesProfile::CategoryName(RacingTypesProfile::RacingCategories::QucikRaces) && RaceStatus == 1) {
    // The quick races keep their own ladder.
    if (QuickRaces_Master* ladder = QuickRaces_Master::instance.get()) ladder->Completed(RacingListedIndx);
    RaceStatus = RacingIndx = -1;
    RacingCategory.clear();
  }
  // Reached for lost races too. The selection is looked up again when the call runs and not
  // captured, because it may be gone by then.
  Invoke(kResetDelay, [] {
    if (RacingDataProfile* selection = RacingDataProfile::instance.get()) {
      selection->RacingCategory.clear();
      selection->RaceContainerPath.clear();
      selection->isKingRace = false;
      selection->RaceStatus = selection->RacingIndx = selection->RacingListedIndx = 0;
    }
  });
}

}  // namespace velmora
