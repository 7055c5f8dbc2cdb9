#include "game/racing/series/Velmora_Campaign_Master.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/io/Files.h"
#include "engine/io/SaveFile.h"
#include "engine/text/NumberFormat.h"
#include "game/racing/series/ChallengeSeries_Racing_Data.h"
#include "game/shell/saves/Paths_Master.h"
#include "game/shell/settings/OptionLists.h"
#include "game/shell/ui/Shared_Ui_Master.h"

namespace velmora {

VELMORA_COMPONENT(Velmora_Campaign_Master);

Velmora_Campaign_Master::ChallengeSeries_Racing_Profiles_List Velmora_Campaign_Master::Progress(
    const std::vector<ChallengeSeries_Racing_Profile>& rows) {
  ChallengeSeries_Racing_Profiles_List entry;
  entry.challengeSeries_Racing_Profiles = rows;
  float defeated = 0;
  for (const ChallengeSeries_Racing_Profile& row : rows) {
    const float races = static_cast<float>(row.Boss_Races_Status.size());
    entry.ProgressStage_TotalRaces += races;
    if (row.isBoss_Defeated == 1) {
      defeated += kBossShare;
      entry.ProgressStage_CompletedRaces += races;
      entry.ProgressValue = defeated;
      continue;
    }
    entry.ProgressStage_CompletedRaces +=
        static_cast<float>(std::count(row.Boss_Races_Status.begin(), row.Boss_Races_Status.end(), 1));
    if (entry.ProgressStage_TotalRaces > 0)
      entry.ProgressValue = entry.ProgressStage_CompletedRaces / entry.ProgressStage_TotalRaces * 100.0f;
  }
  return entry;
}

std::string Velmora_Campaign_Master::PercentText(float value) {
  return NumberFormat::Format(static_cast<double>(value), "00.0") + "%";
}

// The panel is first shown with its menu; it reads then, once the account's folder is known.
void Velmora_Campaign_Master::Start() { RetriveDataNow = true; }

void Velmora_Campaign_Master::Update() {
  VMCM_RetriveData();
  VMCM_GetProgress();
}

// Until the account's folder is known the read waits; a file that does not read is left as it is
// for the series to deal with, and counts nothing here.
void Velmora_Campaign_Master::VMCM_RetriveData() {
  if (!RetriveDataNow) return;
  const Paths_Master* paths = Paths_Master::instance.get();
  if (!paths || paths->Races_Database_Path.empty()) return;
  RetriveDataNow = false;
  Races_Database_Path = paths->Races_Database_Path;
  const std::string ending = "_" + paths->Racing_EndPoint + ".json";
  challengeSeries_Racing_Profiles_List.clear();
  for (const std::string& name : Files::ListFiles(Races_Database_Path)) {
    if (name.size() <= ending.size() || name.compare(name.size() - ending.size(), ending.size(), ending) != 0) continue;
    ChallengeSeries_Racing_Data data;
    if (SaveFile::Read(Races_Database_Path + name, data) != LoadResult::Loaded || data.challengeSeries_Racing_Profiles.empty())
      continue;
    challengeSeries_Racing_Profiles_List.push_back(Progress(data.challengeSeries_Racing_Profiles));
  }
  GetProgressNow = !challengeSeries_Racing_Profiles_List.empty();
}

void Velmora_Campaign_Master::VMCM_GetProgress() {
  if (!GetProgressNow) return;
  GetProgressNow = false;
  Shared_Ui_Master* ui = Shared_Ui_Master::instance.get();
  if (!ui) return;
  for (size_t i = 0; i < challengeSeries_Racing_Profiles_List.size(); ++i) {
    const ChallengeSeries_Racing_Profiles_List& entry = challengeSeries_Racing_Profiles_List[i];
    const int status = entry.ProgressValue >= kCompletedFrom ? 1 : 0;
    OptionLists::ShowKey(ui->CampaignProgressLabelText, OptionLists::At(CampaignProgressLabels, status));
    OptionLists::ShowPlain(ui->CampaignProgressText, PercentText(entry.ProgressValue));
    OptionLists::ShowKey(ui->CampaignBossText, OptionLists::At(CampaignBossesLabels, static_cast<int>(i)));
    OptionLists::ShowPlain(ui->CampaignCompletedRacesText, std::to_string(static_cast<int>(entry.ProgressStage_CompletedRaces)));
    OptionLists::ShowPlain(ui->CampaignTotalRacesText, " / " + std::to_string(static_cast<int>(entry.ProgressStage_TotalRaces)));
  }
}

}  // namespace velmora
