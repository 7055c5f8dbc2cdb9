#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Record.h"
#include "game/racing/series/ChallengeSeries_BossProfile.h"
#include "game/racing/series/ChallengeSeries_Racing_Profile.h"

namespace velmora {

class RaceIconProfile;

// The map's challenge series: its bosses in order, what the player has won of each, and the
// series file ("<series>_RacingData.json" in the account's racing folder) that keeps it. At the
// map's start the file is read and applied: won races are marked on their icons and pay the
// minimum from then on, bosses open one after another, and a boss's king race opens once its
// other races are won. A booked win rewrites the file and applies it again.
class ChallengeSeries_Racing : public Component {
 public:
  static inline Ref<ChallengeSeries_Racing> instance;
  static constexpr float kMessagesAfterSave = 4.0f;

  std::string ChallengeSeriesName;
  std::vector<ChallengeSeries_BossProfile> ChallengeSeries_BossProfiles;
  Ref<GameObject> Active_Boss_WorldRaces_Container;
  std::string Races_Database_Path;
  std::string Races_Database_EndPoint;
  std::vector<ChallengeSeries_Racing_Profile> challengeSeries_Racing_Profiles;
  bool SetupPathNow = false;
  bool RetriveDataNow = false;
  bool ActivateChallengeSeries_FirstRacing_Now = false;
  bool ApplyRacesDataNow = false;
  bool CheckBossRacesDataNow = false;
  bool ActivateNewBossNow = false;
  bool ClearRacingDataNow = false;
  int newBossIndx = 0;
  VELMORA_FIELDS(ChallengeSeries_Racing, ChallengeSeriesName, ChallengeSeries_BossProfiles, SetupPathNow,
                 RetriveDataNow, ActivateChallengeSeries_FirstRacing_Now, ApplyRacesDataNow, CheckBossRacesDataNow,
                 ActivateNewBossNow, ClearRacingDataNow, newBossIndx)

  // The series file's path; empty until the racing folder is known.
  std::string FilePath() const;

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void ChallengeSeries_Racing_Data_Setup();
  void ChallengeSeries_Racing_SaveData();
  void ChallengeSeries_Racing_RetriveData();
  void ChallengeSeries_Racing_ApplyRacesData();
  void ApplyBoss(ChallengeSeries_BossProfile& boss);
  void CheckBossRacesData();
  void ActivateNewBoss();
  void OpenBoss(ChallengeSeries_BossProfile& boss, bool withKingRace);
  void CloseBossStages(ChallengeSeries_BossProfile& boss);
  void ActivateFirstBoss();

  std::vector<bool> kingRewardLowered_;
};

}  // namespace velmora
