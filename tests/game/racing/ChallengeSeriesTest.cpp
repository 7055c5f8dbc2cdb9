/*
 * Checks how a series of bosses is opened, paid, booked and saved. The series waits until
 * Paths_Master has a racing folder, reads its file if there is one, applies the statuses to
 * rewards and icons, and opens the container of the current boss. Later changes go through flags:
 * ClearRacingDataNow makes the series apply and save its state again, and CheckRacingProfile hands
 * a finished race to the intake. Tests therefore set the data first, raise the flag last, and then
 * run some frames before looking.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/io/Files.h"
#include "engine/io/SaveFile.h"
#include "game/racing/RacingDataProfile.h"
#include "game/racing/icons/RaceIconProfile.h"
#include "game/racing/results/GamePlay_RacingStatus_Master.h"
#include "game/racing/series/ChallengeSeries_Racing.h"
#include "game/racing/series/ChallengeSeries_Racing_Data.h"
#include "game/racing/series/ChallengeSeries_Racing_Master.h"
#include "game/shell/saves/Paths_Master.h"
#include "support/EngineFixture.h"

using namespace velmora;

namespace {

constexpr int kRaces = 4;  // three normal races and the king race

// Two bosses of four races each, their icons under closed containers, and the racing folder.
class ChallengeSeriesTest : public EngineFixture {
 protected:
  // Plain pointers into the current world, kept so that a test can look at containers and icons
  // directly. They are valid until TearDown.
  struct Boss {
    GameObject* container;
    GameObject* king;
    std::vector<RaceIconProfile*> icons;
  };

  // Races_Database_Path is left unset on purpose, as the series does nothing without it; a test
  // can place files first and then call AccountReady.
  void SetUp() override {
    EngineFixture::SetUp();
    paths = GameObject::Create("Paths")->AddComponent<Paths_Master>();
    paths->Main_Path = dataDir + "/Resources/";
    paths->Racing_EndPoint = "RacingData";
    folder = dataDir + "/Resources/Guest/RacingData/";
    GameObject::Create("Results")->AddComponent<GamePlay_RacingStatus_Master>();
    series = GameObject::Create("Series")->AddComponent<ChallengeSeries_Racing>();
    series->ChallengeSeriesName = "ZIZ";
    // Table tests call SetUp again for each case, so bosses left from the previous world must be
    // dropped before new ones are added.
    bosses.clear();
    for (int b = 0; b < 2; ++b) bosses.push_back(AddBoss("Boss" + std::to_string(b)));
  }

  // Builds a closed boss container with three races directly under it and the king race in a
  // container of its own inside. That nesting lets the king race stay closed while the others are
  // open.
  Boss AddBoss(const std::string& name) {
    Boss boss;
    boss.container = GameObject::Create(name);
    boss.container->SetActive(false);
    ChallengeSeries_BossProfile profile;
    profile.RaceContainerPath = name;
    // The end index is inclusive: four races give 3, which is also the index of the king race.
    profile.Boss_Races_EndIndx = kRaces - 1;
    profile.Boss_Races_Status.assign(kRaces, 0);
    profile.WorldRaces_Container = boss.container;
    for (int k = 0; k < kRaces; ++k) {
      auto definition = std::make_shared<RacingTypesProfile>();
      // All three rewards start above the minimum, so a lowered reward can be told apart from an
      // untouched one.
      definition->RaceReward_Money = 2000;
      definition->RaceReward_XP_Points = 400;
      definition->RaceReward_Golds = 5;
      profile.Boss_RacingTypesProfiles.push_back(definition);
      GameObject* parent = boss.container;
      if (k == kRaces - 1) {
        boss.king = GameObject::Create("BossRace_Container");
        boss.king->transform()->SetParent(boss.container->transform());
        boss.king->SetActive(false);
        profile.BossRace_Container = boss.king;
        parent = boss.king;
      }
      GameObject* o = GameObject::Create("Race_" + std::to_string(k));
      o->transform()->SetParent(parent->transform());
      auto* icon = o->AddComponent<RaceIconProfile>();
      icon->RacingTypesProfile = std::make_shared<RacingTypesProfile>(*definition);
      // Set on the icon's copy only. The boss's definition does not get it here, so finding a 3
      // there later proves that the series carried the class over.
      icon->RacingTypesProfile->CarDifficultyLvl = 3;
      icon->RacingListedIndx = k;
      boss.icons.push_back(icon);
    }
    series->ChallengeSeries_BossProfiles.push_back(std::move(profile));
    return boss;
  }

  // Setting the path is the signal the series waits for, so files and folders a test needs must be
  // written before this call.
  void AccountReady() { paths->Races_Database_Path = folder; }
  void WriteFile(const std::string& text) {
    std::filesystem::create_directories(folder);
    std::ofstream(folder + "ZIZ_RacingData.json") << text;
  }
  ChallengeSeries_BossProfile& Profile(int b) { return series->ChallengeSeries_BossProfiles[static_cast<size_t>(b)]; }
  bool Open(int b) const { return bosses[static_cast<size_t>(b)].container->activeSelf(); }
  bool KingOpen(int b) const { return bosses[static_cast<size_t>(b)].king->activeSelf(); }

  Paths_Master* paths = nullptr;
  ChallengeSeries_Racing* series = nullptr;
  std::vector<Boss> bosses;
  std::string folder;
};

TEST_F(ChallengeSeriesTest, ANewPlayersFolderIsMadeAndTheFirstBossOpensWithoutAFile) {
  Run(0.5f);
  // Half a second without a racing folder path opens nothing, so what follows is caused by
  // AccountReady.
  EXPECT_FALSE(Open(0));
  AccountReady();
  Run(0.1f);
  EXPECT_TRUE(Files::IsDirectory(folder));
  EXPECT_TRUE(Open(0));
  EXPECT_FALSE(KingOpen(0));
  EXPECT_FALSE(Open(1));
  EXPECT_EQ(series->Active_Boss_WorldRaces_Container.get(), bosses[0].container);
  Run(2.0f);
  // Opening the first boss does not count as progress; without a booking no file is written.
  EXPECT_FALSE(Files::Exists(series->FilePath()));
}

// The quick races keep their own file in the same folder; the series still starts.
TEST_F(ChallengeSeriesTest, AFolderWithoutTheSeriesFileOpensTheFirstBoss) {
  std::filesystem::create_directories(folder);
  std::ofstream(folder + "QuickRaces.json") << "{}";
  AccountReady();
  // With the folder present but the series file absent, the boss is still closed after one second
  // and open by 1.5 seconds. When the folder itself was missing, the previous test saw it open
  // within 0.1 seconds.
  Run(1.0f);
  EXPECT_FALSE(Open(0));
  Run(0.5f);
  EXPECT_TRUE(Open(0));
}

TEST_F(ChallengeSeriesTest, WonRacesFromTheFilePayTheMinimumAndShowCompleted) {
  // The file has one row for two bosses, so the second boss has to manage without saved data.
  WriteFile(R"({"challengeSeriesName":"ZIZ","challengeSeries_Racing_Profiles":[
      {"Boss_RacingDataPath":"ZIZ_Boss0_Racing_Profile","Boss_Name":"Boss0","Boss_Races_Status":[1,0,0,0],"isBoss_Defeated":0}]})");
  AccountReady();
  Run(1.5f);
  const auto& definition = Profile(0).Boss_RacingTypesProfiles[0];
  // Race 0 is won in the file, so its rewards drop from 2000, 400 and 5 to 500, 250 and 0. Race 1
  // is not won and keeps its 2000.
  EXPECT_EQ(definition->RaceReward_Money, 500);
  EXPECT_EQ(definition->RaceReward_XP_Points, 250);
  EXPECT_EQ(definition->RaceReward_Golds, 0);
  // The icon holds the boss's own record now, with the icon's class kept.
  EXPECT_EQ(bosses[0].icons[0]->RacingTypesProfile, definition);
  EXPECT_EQ(definition->CarDifficultyLvl, 3);
  EXPECT_TRUE(bosses[0].icons[0]->isRaceCompleted);
  EXPECT_FALSE(bosses[0].icons[1]->isRaceCompleted);
  EXPECT_EQ(Profile(0).Boss_RacingTypesProfiles[1]->RaceReward_Money, 2000);
  EXPECT_EQ(Profile(0).Boss_Races_Completed, 1);
  EXPECT_TRUE(Open(0));
  EXPECT_FALSE(KingOpen(0));
}

TEST_F(ChallengeSeriesTest, TheKingRaceOpensOnceTheOtherRacesAreWonAndItsWinOpensTheNextBoss) {
  AccountReady();
  Run(0.1f);
  // Written straight into the profile, without the intake, so this test covers only what the
  // series does when told to apply its state. Three wins open the king race, but the next boss has
  // to wait for the defeat.
  Profile(0).Boss_Races_Status = {1, 1, 1, 0};
  series->ClearRacingDataNow = true;
  Run(0.05f);
  EXPECT_TRUE(KingOpen(0));
  EXPECT_FALSE(Open(1));

  Profile(0).Boss_Races_Status[3] = 1;
  // The win and the defeat are separate values and both are set here, as the intake would do for a
  // won king race.
  Profile(0).isBoss_Defeated = 1;
  series->ClearRacingDataNow = true;
  Run(0.05f);
  const auto& king = Profile(0).Boss_RacingTypesProfiles[3];
  EXPECT_EQ(king->RaceReward_Money, 500);
  // The king race falls to 100 XP, not to the 250 of a normal race.
  EXPECT_EQ(king->RaceReward_XP_Points, 100);
  EXPECT_EQ(king->RaceReward_Golds, 0);
  // The king race's own icon is never marked: the defeat closes the boss instead.
  EXPECT_FALSE(bosses[0].icons[3]->isRaceCompleted);
  EXPECT_TRUE(Open(1));
  EXPECT_FALSE(KingOpen(1));
  EXPECT_EQ(series->Active_Boss_WorldRaces_Container.get(), bosses[1].container);

  // A later booking applies again but lowers the king race once only.
  series->ClearRacingDataNow = true;
  Run(0.05f);
  EXPECT_EQ(king->RaceReward_Money, 500);

  ChallengeSeries_Racing_Data saved;
  // The same flag that applies the state also saves it, so the file can be read back without a
  // further call.
  ASSERT_EQ(SaveFile::Read(series->FilePath(), saved), LoadResult::Loaded);
  ASSERT_EQ(saved.challengeSeries_Racing_Profiles.size(), 2u);
  EXPECT_EQ(saved.challengeSeriesName, "ZIZ");
  // The path text is joined from series and boss: "ZIZ", "Boss0" and "_Racing_Profile". Boss_Name
  // was not set by the fixture, so the saved name comes from the container path.
  EXPECT_EQ(saved.challengeSeries_Racing_Profiles[0],
            ChallengeSeries_Racing_Profile("ZIZ_Boss0_Racing_Profile", "Boss0", {1, 1, 1, 1}, 1));
  // The newly opened boss is saved too, with one zero for each race.
  EXPECT_EQ(saved.challengeSeries_Racing_Profiles[1].Boss_Races_Status, std::vector<int>(kRaces, 0));
}

// A race left through the results: a won story race is booked into its boss (paid at the minimum
// from then on), a won king race defeats the boss and opens the next; a loss, a quick race, an
// unknown boss or a race index outside the boss book nothing. The selection is cleared a second
// later in every case.
TEST_F(ChallengeSeriesTest, TheResultIntakeBooksWonStoryRacesAndAKingWinDefeatsTheBoss) {
  // Race 1 is the open race in the normal cases: {1,0,1,0} becomes {1,1,1,0} only for a won story
  // race of a known boss. Index 4 is one past the last race. The negative index comes with the
  // king flag set, which shows that a bad index stops the defeat as well as the booking.
  struct Case {
    const char* name;
    std::string category, boss;
    int status, listed;
    bool king;
    std::vector<int> booked;
    int defeated;
  } cases[] = {
      {"a won race", "Story", "Boss0", 1, 1, false, {1, 1, 1, 0}, 0},
      {"the king race won", "Story", "Boss0", 1, 3, true, {1, 1, 1, 1}, 1},
      {"a lost race", "Story", "Boss0", 0, 1, false, {1, 0, 1, 0}, 0},
      {"a quick race", "QucikRaces", "Boss0", 1, 1, false, {1, 0, 1, 0}, 0},
      {"another boss's name", "Story", "Boss9", 1, 1, false, {1, 0, 1, 0}, 0},
      {"an index past the races", "Story", "Boss0", 1, 4, false, {1, 0, 1, 0}, 0},
      {"a negative index", "Story", "Boss0", 1, -1, true, {1, 1, 1, 0}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    auto* selection = GameObject::Create("Selection")->AddComponent<RacingDataProfile>();
    GameObject::Create("Intake")->AddComponent<ChallengeSeries_Racing_Master>();
    AccountReady();
    Run(0.1f);
    // A king case starts with the three other races won, the state in which that race is open; the
    // rest leave race 1 unwon so that a booking can be seen.
    Profile(0).Boss_Races_Status = c.king ? std::vector<int>{1, 1, 1, 0} : std::vector<int>{1, 0, 1, 0};
    series->ClearRacingDataNow = true;
    Run(0.05f);
    selection->RacingCategory = c.category;
    selection->RaceContainerPath = c.boss;
    selection->RaceStatus = c.status;
    selection->RacingListedIndx = c.listed;
    selection->isKingRace = c.king;
    // Raised last, so that the intake finds the selection complete when it looks at it.
    selection->CheckRacingProfile = true;
    Run(0.1f);
    EXPECT_EQ(Profile(0).Boss_Races_Status, c.booked);
    EXPECT_EQ(Profile(0).isBoss_Defeated, c.defeated);
    EXPECT_EQ(Open(1), c.defeated == 1) << "the next boss opens with the king's defeat";
    // Only for a race booked by this case: in the king cases race 1 was already won at the start.
    if (!c.king && c.booked[1] == 1) {
      EXPECT_EQ(Profile(0).Boss_RacingTypesProfiles[1]->RaceReward_Money, GamePlay_RacingStatus_Master::kMinimumMoney);
      EXPECT_TRUE(bosses[0].icons[1]->isRaceCompleted);
    }
    ChallengeSeries_Racing_Data saved;
    // The file can be read even in the cases that book nothing, because the ClearRacingDataNow
    // pass above has already saved the starting statuses.
    ASSERT_EQ(SaveFile::Read(series->FilePath(), saved), LoadResult::Loaded);
    EXPECT_EQ(saved.challengeSeries_Racing_Profiles[0].Boss_Races_Status, c.booked) << "the file holds what was booked";
    // Together with the 0.1 seconds above this passes the one-second delay, after which the
    // selection must be empty so that the same race cannot be booked twice.
    Run(1.1f);
    EXPECT_EQ(selection->RaceStatus, 0);
    EXPECT_TRUE(selection->RacingCategory.empty());
    EXPECT_TRUE(selection->RaceContainerPath.empty());
    EXPECT_FALSE(selection->isKingRace);
  }
}

// Whatever a file holds (a tampered or cloud-restored one), the map starts and indexes nothing
// past the bosses, their definitions or their icons.
TEST_F(ChallengeSeriesTest, HostileFilesStartTheSeriesWithWhatFits) {
  const std::string row0 = R"({"Boss_Races_Status":[1,1,0,0],"isBoss_Defeated":0})";
  // Statuses are fitted to the four races: nine entries are cut to four, and missing ones count as
  // 0. Values are limited to 0 and 1, so [7,-3,1] becomes {1,0,1,0} and a defeat of 9 becomes 1.
  // Wrong types and rows that are not records fall back to zeros, and their file stays in place;
  // only text that is not JSON is set aside. The second boss stays closed throughout, even where a
  // defeat is recorded beside unwon races.
  struct Case {
    const char* name;
    std::string text;
    std::vector<int> status0;
    int defeated0;
    bool open0, open1, setAside;
  } cases[] = {
      {"not JSON", "{\"challengeSeries", {0, 0, 0, 0}, 0, true, false, true},
      {"more rows than bosses", R"({"challengeSeries_Racing_Profiles":[)" + row0 + "," + row0 + "," + row0 + "]}",
       {1, 1, 0, 0}, 0, true, false, false},
      {"a longer status list", R"({"challengeSeries_Racing_Profiles":[{"Boss_Races_Status":[1,1,1,1,1,1,1,1,1]}]})",
       {1, 1, 1, 1}, 0, true, false, false},
      {"values past 0 and 1", R"({"challengeSeries_Racing_Profiles":[{"Boss_Races_Status":[7,-3,1],"isBoss_Defeated":9}]})",
       {1, 0, 1, 0}, 1, true, false, false},
      {"a status of the king race alone", R"({"challengeSeries_Racing_Profiles":[{"Boss_Races_Status":[1]}]})",
       {1, 0, 0, 0}, 0, true, false, false},
      {"wrong types", R"({"challengeSeries_Racing_Profiles":[{"Boss_Races_Status":"all","isBoss_Defeated":"yes"}],"x":1})",
       {0, 0, 0, 0}, 0, true, false, false},
      {"rows that are not records", R"({"challengeSeries_Racing_Profiles":[3,null]})", {0, 0, 0, 0}, 0, true, false,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    WriteFile(c.text);
    AccountReady();
    // Long enough to cover the wait of more than a second before a series with an existing folder
    // opens its boss.
    Run(2.5f);
    EXPECT_EQ(Profile(0).Boss_Races_Status, c.status0);
    EXPECT_EQ(Profile(0).isBoss_Defeated, c.defeated0);
    EXPECT_EQ(Open(0), c.open0);
    EXPECT_EQ(Open(1), c.open1);
    EXPECT_EQ(Files::Exists(folder + "ZIZ_RacingData.json.corrupt"), c.setAside);
    // Stops before the king race, whose icon is not marked as completed even when its status is 1,
    // as in the longer status list.
    for (size_t k = 0; k + 1 < kRaces; ++k)
      EXPECT_EQ(bosses[0].icons[k]->isRaceCompleted, c.status0[k] == 1 && c.status0.size() > 1) << k;
  }
}

}  // namespace
