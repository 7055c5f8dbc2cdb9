/*
 * Holds the saved standing of one boss, with equality for comparing two rows and a check that
 * brings read values back into range.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/reflect/Record.h"

namespace velmora {

// One boss of a challenge series: one won flag per race.
struct ChallengeSeries_Racing_Profile {
  std::string Boss_RacingDataPath;
  std::string Boss_Name;
  // Entry k belongs to the boss's race definition k, with the king race last.
  std::vector<int> Boss_Races_Status;
  int isBoss_Defeated = 0;
  ChallengeSeries_Racing_Profile() = default;
  ChallengeSeries_Racing_Profile(std::string racingDataPath, std::string bossName, std::vector<int> racesStatus,
                                 int defeated)
      : Boss_RacingDataPath(std::move(racingDataPath)), Boss_Name(std::move(bossName)),
        Boss_Races_Status(std::move(racesStatus)), isBoss_Defeated(defeated) {}
  bool operator==(const ChallengeSeries_Racing_Profile&) const = default;
  VELMORA_FIELDS(ChallengeSeries_Racing_Profile, Boss_RacingDataPath, Boss_Name, Boss_Races_Status,
                 isBoss_Defeated)
  // Won flags and the defeated flag are 0 or 1.
  void CheckRead(reflect::ReadContext& ctx) {
    // A 7 becomes 1 and a -2 becomes 0, each reported with its index. The series counts a race as
    // won only at exactly 1, so a 7 left as it was would lose the win.
    for (size_t i = 0; i < Boss_Races_Status.size(); ++i) {
      int& v = Boss_Races_Status[i];
      if (v == 0 || v == 1) continue;
      reflect::FieldScope list(&ctx, "Boss_Races_Status"), entry(&ctx, i);
      reflect::Report(&ctx, std::to_string(v) + " is not 0 or 1; set to " + (v < 0 ? "0" : "1"));
      v = v < 0 ? 0 : 1;
    }
    // The boss check acts on 0 and 1 alone; another value would neither open nor close the boss.
    reflect::Clamp(ctx, "isBoss_Defeated", isBoss_Defeated, 0, 1);
  }
};

}  // namespace velmora
