/*
 * Runs a challenge series as a chain of one-shot flags that Update polls. Setup finds the racing
 * folder, retrieval copies the saved rows into the bosses, applying them marks won races, and a
 * last check decides which boss stands open. A booked win enters at the save step and then runs
 * through the same apply and check. The steps share the boss list and talk through the flags, some
 * raised at once and some by a delayed Invoke. What a boss shows is left to the BillboardsEditor
 * on its container, which is told by flags as well.
 */
#include "game/racing/series/ChallengeSeries_Racing.h"
#include "game/racing/series/GameplayDialogues_Master.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/SaveFile.h"
#include "engine/reflect/Codecs.h"
#include "game/racing/icons/RaceIconProfile.h"
#include "game/racing/results/GamePlay_RacingStatus_Master.h"
#include "game/racing/series/BillboardsEditor.h"
#include "game/racing/series/ChallengeSeries_Racing_Data.h"
#include "game/racing/template/RaceTemplateValidation.h"
#include "game/shell/saves/Paths_Master.h"
#include "game/shell/saves/PlayerDataProfile.h"
#include "game/world/start/Gameplay_Master.h"

namespace velmora {

VELMORA_COMPONENT(ChallengeSeries_Racing);

namespace {

// Null for a boss without a world container as well as for a container without the editor, so a
// caller has to test the result.
BillboardsEditor* Billboards(const ChallengeSeries_BossProfile& boss) {
  return boss.WorldRaces_Container ? boss.WorldRaces_Container->GetComponent<BillboardsEditor>() : nullptr;
}

// An unset reference is passed over, so a boss without a king race container can still be opened.
void Show(const Ref<GameObject>& o, bool on) {
  if (o) o->SetActive(on);
}

}  // namespace

// The first series to wake keeps the slot; a later one does not replace it.
void ChallengeSeries_Racing::Awake() {
  if (!instance) instance = this;
}

// The races the map tool checked are checked again as the map loads; a broken one is logged, and
// the series only ever indexes what it holds.
void ChallengeSeries_Racing::Start() {
  for (const MapViolation& v : RaceTemplateValidation::CheckSeries(Engine::current()->RootObjects()))
    Log::Error("races: ", v.Text());
  // Kept parallel to the boss list, one entry per boss, and left out of the reflected fields and
  // the series file, so each run starts with all entries false.
  kingRewardLowered_.assign(ChallengeSeries_BossProfiles.size(), false);
  SetupPathNow = true;
}

// Saving comes before applying: a save raises ApplyRacesDataNow, and the last call then acts on it
// in the same frame.
void ChallengeSeries_Racing::Update() {
  ChallengeSeries_Racing_Data_Setup();
  ChallengeSeries_Racing_SaveData();
  ChallengeSeries_Racing_RetriveData();
  ChallengeSeries_Racing_ApplyRacesData();
}

// An empty result means there is nowhere to read or write, and both the reading and the saving
// step test for it before touching a file.
std::string ChallengeSeries_Racing::FilePath() const {
  if (Races_Database_Path.empty()) return {};
  return Paths_Master::FileIn(Races_Database_Path, ChallengeSeriesName + "_" + Races_Database_EndPoint);
}

// Waits for the account's racing folder; a new player's folder is made and the first boss opens.
void ChallengeSeries_Racing::ChallengeSeries_Racing_Data_Setup() {
  // The flag stays raised while the folder is unknown, so this step is tried again every frame
  // until one of the branches below lowers it.
  if (!SetupPathNow) return;
  Paths_Master* paths = Paths_Master::instance.get();
  if (!paths || paths->Races_Database_Path.empty()) {
    // A drive without an account (nothing of it is saved) still has its races.
    const Gameplay_Master* driver = Gameplay_Master::instance.get();
    // An empty Player_ID alone is not enough: the player must also be in gameplay. Until both
    // hold, the missing path is taken as not known yet and the wait goes on.
    const PlayerDataProfile* profile = PlayerDataProfile::instance.get();
    if (driver && driver->inGameplay && profile && profile->Player_ID.empty()) {
      Log::Warning("challenge series: no account, so the series' progress is not kept");
      SetupPathNow = false;
      ActivateFirstBoss();
    }
    return;
  }
  // The name becomes part of the file name, so it is checked before the folder is taken over. On
  // this branch Races_Database_Path is not set, which leaves FilePath empty and keeps a later save
  // from writing.
  if (!SafePath::IsSafeName(ChallengeSeriesName)) {
    Log::Error("challenge series: the name \"", ChallengeSeriesName, "\" cannot name a file; its progress is not kept");
    SetupPathNow = false;
    return ActivateFirstBoss();
  }
  Races_Database_Path = paths->Races_Database_Path;
  Races_Database_EndPoint = paths->Racing_EndPoint;
  SetupPathNow = false;
  if (Files::IsDirectory(Races_Database_Path)) {
    Invoke(0.25f, [this] { RetriveDataNow = true; });
    return;
  }
  Files::CreateDirectories(Races_Database_Path);
  ActivateFirstBoss();
}

// Rows go back to the bosses by position; a row past the last boss is dropped.
void ChallengeSeries_Racing::ChallengeSeries_Racing_RetriveData() {
  if (!RetriveDataNow) return;
  RetriveDataNow = false;
  challengeSeries_Racing_Profiles.clear();
  ChallengeSeries_Racing_Data data;
  const std::string path = FilePath();
  if (path.empty() || SaveFile::Read(path, data) != LoadResult::Loaded) {
    // No file of this series (a new player, a folder holding only other files, or a file set
    // aside as unreadable): the series starts from its first boss.
    Invoke(1.0f, [this] { ActivateChallengeSeries_FirstRacing_Now = true; });
    return;
  }
  challengeSeries_Racing_Profiles = std::move(data.challengeSeries_Racing_Profiles);
  if (challengeSeries_Racing_Profiles.size() > ChallengeSeries_BossProfiles.size())
    Log::Warning("challenge series: ", path, " holds ", challengeSeries_Racing_Profiles.size(), " rows for ",
                 ChallengeSeries_BossProfiles.size(), " bosses; the rest are left out");
  for (size_t i = 0; i < challengeSeries_Racing_Profiles.size() && i < ChallengeSeries_BossProfiles.size(); ++i) {
    ChallengeSeries_BossProfile& boss = ChallengeSeries_BossProfiles[i];
    // Only the won flags and the defeated flag come from the row. Boss_Races_Completed is not
    // stored; ApplyBoss counts it again from the flags.
    boss.Boss_Races_Status = challengeSeries_Racing_Profiles[i].Boss_Races_Status;
    // One entry per definition: a longer list's extra entries have no race, a shorter one's
    // missing entries are races not yet won.
    boss.Boss_Races_Status.resize(boss.Boss_RacingTypesProfiles.size(), 0);
    boss.isBoss_Defeated = challengeSeries_Racing_Profiles[i].isBoss_Defeated;
  }
  // The apply step reads the bosses and not these rows, so the rows can be dropped before it is
  // started.
  Invoke(1.0f, [this] {
    challengeSeries_Racing_Profiles.clear();
    ApplyRacesDataNow = true;
  });
}

// Rewrites the whole file from the bosses' present state, one row per boss in boss order, which is
// the order the reading step relies on.
void ChallengeSeries_Racing::ChallengeSeries_Racing_SaveData() {
  if (!ClearRacingDataNow) return;
  ClearRacingDataNow = false;
  challengeSeries_Racing_Profiles.clear();
  for (const ChallengeSeries_BossProfile& boss : ChallengeSeries_BossProfiles)
    challengeSeries_Racing_Profiles.emplace_back(ChallengeSeriesName + "_" + boss.RaceContainerPath + "_Racing_Profile",
                                                  boss.RaceContainerPath, boss.Boss_Races_Status, boss.isBoss_Defeated);
  // The list is passed as a copy, so clearing the member two seconds later does not touch the data
  // being written.
  ChallengeSeries_Racing_Data data(ChallengeSeriesName, challengeSeries_Racing_Profiles);
  const std::string path = FilePath();
  if (path.empty()) Log::Error("challenge series: no racing folder yet; the win is kept until the map closes");
  else if (SaveFile::Write(path, data)) {
    Log::Info(reflect::WriteText(data));
    // The characters may have a word on the new standing.
    Invoke(kMessagesAfterSave, [] {
      if (auto* messages = GameplayDialogues_Master::instance.get()) messages->DisplayMessagesNow = true;
    });
  } else {
    Log::Error("challenge series: cannot write ", path);
  }
  Invoke(2.0f, [this] { challengeSeries_Racing_Profiles.clear(); });
  // Raised whether or not the file was written, so a win counts for this run even when saving
  // failed.
  ApplyRacesDataNow = true;
}

// The blocks stand in the order in which they raise each other's flags: applying asks for the
// check, and the check may ask for a new boss. One frame therefore carries a change through to the
// opened boss; in another order it would take several.
void ChallengeSeries_Racing::ChallengeSeries_Racing_ApplyRacesData() {
  if (ActivateChallengeSeries_FirstRacing_Now) {
    ActivateChallengeSeries_FirstRacing_Now = false;
    ActivateFirstBoss();
  }
  if (ApplyRacesDataNow) {
    ApplyRacesDataNow = false;
    for (ChallengeSeries_BossProfile& boss : ChallengeSeries_BossProfiles) ApplyBoss(boss);
    CheckBossRacesDataNow = true;
  }
  if (CheckBossRacesDataNow) {
    CheckBossRacesDataNow = false;
    CheckBossRacesData();
  }
  if (ActivateNewBossNow) {
    ActivateNewBossNow = false;
    ActivateNewBoss();
  }
}

// Icon k, definition k and status k belong together; the king race (the last entry) is never
// applied to its icon.
void ChallengeSeries_Racing::ApplyBoss(ChallengeSeries_BossProfile& boss) {
  std::vector<RaceIconProfile*> icons;
  if (boss.WorldRaces_Container) icons = boss.WorldRaces_Container->GetComponentsInChildren<RaceIconProfile>(true);
  const GamePlay_RacingStatus_Master* results = GamePlay_RacingStatus_Master::instance.get();
  const int money = results ? results->MinimumRaceReward_Money : GamePlay_RacingStatus_Master::kMinimumMoney;
  const int xp = results ? results->MinimumRaceReward_XP_Points : GamePlay_RacingStatus_Master::kMinimumXP;
  int won = 0;
  // Written as k + 1 < size because size - 1 would wrap around on an empty list. The bound also
  // leaves the king race out of the count.
  for (size_t k = 0; k + 1 < boss.Boss_Races_Status.size(); ++k) {
    if (boss.Boss_Races_Status[k] != 1) continue;
    // Counted before the definition is looked at, so a won race without one still counts. With a
    // start index of 4 and flags 1, 0, 1, 0 the total goes to 5 and then 6; the last flag is the
    // king's and is not visited. With no win the total is left as it was.
    boss.Boss_Races_Completed = boss.Boss_Races_StartIndx + ++won;
    if (k >= boss.Boss_RacingTypesProfiles.size() || !boss.Boss_RacingTypesProfiles[k]) continue;
    const std::shared_ptr<RacingTypesProfile>& definition = boss.Boss_RacingTypesProfiles[k];
    // The pay is assigned and not reduced, so applying the same win again gives the same amounts.
    definition->RaceReward_Money = money;
    definition->RaceReward_XP_Points = xp;
    definition->RaceReward_Golds = 0;
    if (k >= icons.size()) continue;
    RaceIconProfile* icon = icons[k];
    if (icon->RacingTypesProfile) {
      // The icon's own difficulty has to be copied into the definition before the next step
      // replaces the icon's profile, or it would be lost.
      definition->CarDifficultyLvl = icon->RacingTypesProfile->CarDifficultyLvl;
      definition->CarDifficultyLvl_Stage = icon->RacingTypesProfile->CarDifficultyLvl_Stage;
    }
    icon->RacingTypesProfile = definition;
    icon->isRaceCompleted = true;
  }
}

// Walks the bosses in order. One whose ordinary races are won is either closed, if defeated, or
// opened with its king race. The first one still short of its wins ends the walk if it is opened,
// which needs it to be the first boss or to follow a defeated one.
void ChallengeSeries_Racing::CheckBossRacesData() {
  // Growing the list keeps the marks already set and gives added bosses a false one.
  kingRewardLowered_.resize(ChallengeSeries_BossProfiles.size(), false);
  for (size_t i = 0; i < ChallengeSeries_BossProfiles.size(); ++i) {
    ChallengeSeries_BossProfile& boss = ChallengeSeries_BossProfiles[i];
    // Both numbers include the start index: with a start of 4 and an end of 7, three wins are
    // needed.
    if (boss.Boss_Races_Completed >= boss.Boss_Races_EndIndx) {
      if (boss.isBoss_Defeated == 1) {
        // Once per run: every later apply would divide the king race's pay again.
        if (!kingRewardLowered_[i] && !boss.Boss_RacingTypesProfiles.empty() && boss.Boss_RacingTypesProfiles.back()) {
          RacingTypesProfile& king = *boss.Boss_RacingTypesProfiles.back();
          // Whole-number division drops the remainder, so 1002 becomes 250.
          king.RaceReward_Money /= 4;
          king.RaceReward_XP_Points /= 4;
          king.RaceReward_Golds = 0;
          kingRewardLowered_[i] = true;
        }
        CloseBossStages(boss);
        // Each defeated boss overwrites this, so after the walk it points just past the last
        // defeated one. With bosses 0 and 1 defeated it ends as 2.
        newBossIndx = static_cast<int>(i) + 1;
        ActivateNewBossNow = true;
      } else if (boss.isBoss_Defeated == 0) {
        OpenBoss(boss, true);
      }
      continue;
    }
    if (i == 0 || ChallengeSeries_BossProfiles[i - 1].isBoss_Defeated == 1) {
      OpenBoss(boss, false);
      return;
    }
  }
}

void ChallengeSeries_Racing::ActivateNewBoss() {
  // After the last boss is defeated the index equals the list's size, and nothing more is opened.
  // The sign is tested before the cast to size_t.
  if (newBossIndx < 0 || newBossIndx >= static_cast<int>(ChallengeSeries_BossProfiles.size())) return;
  ChallengeSeries_BossProfile& boss = ChallengeSeries_BossProfiles[static_cast<size_t>(newBossIndx)];
  OpenBoss(boss, boss.Boss_Races_Completed >= boss.Boss_Races_EndIndx);
}

// Opening a boss that is already open repeats the same settings, which happens when the check and
// ActivateNewBoss choose the same one. Other bosses' containers are not hidden here.
void ChallengeSeries_Racing::OpenBoss(ChallengeSeries_BossProfile& boss, bool withKingRace) {
  Show(boss.WorldRaces_Container, true);
  Show(boss.BossRace_Container, withKingRace);
  if (BillboardsEditor* b = Billboards(boss)) b->getRacesProfilesNow = true;
  Active_Boss_WorldRaces_Container = boss.WorldRaces_Container;
}

// Only leaves a request with the editor; the boss's containers are not switched here.
void ChallengeSeries_Racing::CloseBossStages(ChallengeSeries_BossProfile& boss) {
  if (BillboardsEditor* b = Billboards(boss)) b->clear_RacesStages_OnComplete = true;
}

void ChallengeSeries_Racing::ActivateFirstBoss() {
  if (!ChallengeSeries_BossProfiles.empty()) OpenBoss(ChallengeSeries_BossProfiles[0], false);
}

}  // namespace velmora
