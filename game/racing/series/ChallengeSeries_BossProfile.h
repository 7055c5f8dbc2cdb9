#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/DocumentContext.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/SharedCodec.h"
#include "game/racing/records/RacingTypesProfile.h"

namespace velmora {

// One boss of a challenge series: its races in the order of its icons (the king race last), what
// is won of them and where its icons stand.
struct ChallengeSeries_BossProfile {
  std::string RaceContainerPath;  // the boss's name: its icons', its templates' folder and its file row's
  int Boss_Races_StartIndx = 0;
  int Boss_Races_EndIndx = 0;   // so many wins (counted from the start index) open the king race
  int Boss_Races_Completed = 0;
  int isBoss_Defeated = 0;
  std::vector<std::shared_ptr<RacingTypesProfile>> Boss_RacingTypesProfiles;
  std::vector<int> Boss_Races_Status;
  Ref<GameObject> WorldRaces_Container;
  Ref<GameObject> BossRace_Container;
  VELMORA_FIELDS(ChallengeSeries_BossProfile, RaceContainerPath, Boss_Races_StartIndx, Boss_Races_EndIndx,
                 Boss_Races_Completed, isBoss_Defeated, Boss_RacingTypesProfiles, Boss_Races_Status,
                 WorldRaces_Container, BossRace_Container)
};

}  // namespace velmora
