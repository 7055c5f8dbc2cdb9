#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/reflect/Record.h"
#include "game/racing/series/ChallengeSeries_Racing_Profile.h"

namespace velmora {

// The campaign panel of the home scene: for the player's challenge series, the share won and the
// won races against all races. Each defeated boss counts 33, so three read 99.0% and the panel's
// second status; until the last boss of a series falls, the share of its won races counts
// instead (a defeated boss's races all won). Only the series files of the racing folder count:
// the quick races' file beside them holds no bosses.
class Velmora_Campaign_Master : public Component {
 public:
  static constexpr float kBossShare = 33.0f, kCompletedFrom = 99.0f;

  struct ChallengeSeries_Racing_Profiles_List {
    std::vector<ChallengeSeries_Racing_Profile> challengeSeries_Racing_Profiles;
    float ProgressValue = 0, ProgressStage_CompletedRaces = 0, ProgressStage_TotalRaces = 0;
    VELMORA_FIELDS(ChallengeSeries_Racing_Profiles_List, challengeSeries_Racing_Profiles, ProgressValue,
                   ProgressStage_CompletedRaces, ProgressStage_TotalRaces)
  };

  std::vector<ChallengeSeries_Racing_Profiles_List> challengeSeries_Racing_Profiles_List;
  // Language keys: the status below 99% and from 99% on; one series label per series file.
  std::vector<std::string> CampaignProgressLabels, CampaignBossesLabels;
  std::string Races_Database_Path;
  bool RetriveDataNow = false, GetProgressNow = false;
  VELMORA_FIELDS(Velmora_Campaign_Master, CampaignProgressLabels, CampaignBossesLabels, Races_Database_Path,
                 RetriveDataNow, GetProgressNow)

  // The progress of one series' boss rows, in their order.
  static ChallengeSeries_Racing_Profiles_List Progress(const std::vector<ChallengeSeries_Racing_Profile>& rows);
  // The percentage as the panel shows it: "05.5%".
  static std::string PercentText(float value);

  void Start() override;
  void Update() override;

 private:
  void VMCM_RetriveData();
  void VMCM_GetProgress();
};

}  // namespace velmora
