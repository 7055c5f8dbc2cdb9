/*
 * Plain reflected record of one boss's progress, filled whole by its constructor.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/reflect/Fields.h"

namespace velmora {

// One boss of a challenge series: one won flag per race.
struct ChallengeSeries_Racing_Profile {
  std::string Boss_RacingDataPath;
  std::string Boss_Name;
  std::vector<int> Boss_Races_Status;
  // Stored by itself, not worked out from Boss_Races_Status: changing one leaves the other as it
  // was.
  int isBoss_Defeated = 0;
  ChallengeSeries_Racing_Profile() = default;
  ChallengeSeries_Racing_Profile(std::string racingDataPath, std::string bossName, std::vector<int> racesStatus,
                                 int defeated)
      : Boss_RacingDataPath(std::move(racingDataPath)), Boss_Name(std::move(bossName)),
        Boss_Races_Status(std::move(racesStatus)), isBoss_Defeated(defeated) {}
  // Equal only if each member matches, the race flags in number and order too.
  bool operator==(const ChallengeSeries_Racing_Profile&) const = default;
  VELMORA_FIELDS(ChallengeSeries_Racing_Profile, Boss_RacingDataPath, Boss_Name, Boss_Races_Status,
                 isBoss_Defeated)
};

}  // namespace velmora
