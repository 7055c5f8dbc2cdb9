/*
 * Checks the campaign percentage twice: first as plain arithmetic on rows of race statuses, then
 * as text on the single-player menu after the home scene has read the files of the racing folder.
 * Both use the same main case of two defeated bosses and four further wins, so a difference
 * between them points to the reading or the display and not to the sum.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/io/Files.h"
#include "engine/ui/Text.h"
#include "game/racing/series/Velmora_Campaign_Master.h"
#include "support/OwnedCarsHome.h"

using namespace velmora;

namespace {

// Marks the first `won` of ten races as won. The loop writes without a bounds check, so `won` must
// not exceed 10.
ChallengeSeries_Racing_Profile Boss(int won, int defeated) {
  std::vector<int> status(10, 0);
  for (int k = 0; k < won; ++k) status[static_cast<size_t>(k)] = 1;
  return {"", "", status, defeated};
}

// Each defeated boss counts 33 while it is the last row; otherwise the share of won races, a
// defeated boss's races all won.
TEST(CampaignProgress, SharesOfTheSeries) {
  struct Case {
    const char* name;
    std::vector<ChallengeSeries_Racing_Profile> rows;
    float value, completed, total;
    const char* shown;
  } cases[] = {
      {"three bosses defeated", {Boss(10, 1), Boss(10, 1), Boss(10, 1)}, 99.0f, 30, 30, "99.0%"},
      {"two defeated, four of ten won", {Boss(10, 1), Boss(7, 1), Boss(4, 0)}, 80.0f, 24, 30, "80.0%"},
      {"three of ten won", {Boss(3, 0), Boss(0, 0), Boss(0, 0)}, 10.0f, 3, 30, "10.0%"},
      {"one defeated, the others untouched", {Boss(10, 1), Boss(0, 0), Boss(0, 0)}, 100.0f / 3.0f, 10, 30, "33.3%"},
      {"a small share", {{"", "", std::vector<int>(200, 0), 0}, {"", "", std::vector<int>(11, 1), 0}}, 5.2133f, 11, 211, "05.2%"},
      {"no rows", {}, 0.0f, 0, 0, "00.0%"},
  };
  // Boss(7, 1) counts as ten won races because it is defeated, so the second case is 10 + 10 + 4 =
  // 24 of 30, or 80%. With the last boss defeated the value is 3 x 33 = 99, not 100. In the small
  // share, 11 / 211 gives 5.2133, shown as "05.2%" with two digits before the point. No rows must
  // give 0 and not divide by zero.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto p = Velmora_Campaign_Master::Progress(c.rows);
    EXPECT_NEAR(p.ProgressValue, c.value, 0.01f);
    EXPECT_EQ(p.ProgressStage_CompletedRaces, c.completed);
    EXPECT_EQ(p.ProgressStage_TotalRaces, c.total);
    EXPECT_EQ(Velmora_Campaign_Master::PercentText(p.ProgressValue), c.shown);
  }
}

// At home, the single-player menu's campaign panel shows the series file's progress; the quick
// races' file counts nothing and stays; a series file that does not read counts nothing and is
// set aside.
TEST_F(OwnedCarsHome, TheCampaignPanelShowsTheSeriesFile) {
  const std::string racing = Account() + "RacingData/";
  WriteText(racing + "ZIZ_RacingData.json",
            R"({"challengeSeriesName":"ZIZ","challengeSeries_Racing_Profiles":[)"
            R"({"Boss_Races_Status":[1,1,1,1,1,1,1,1,1,1],"isBoss_Defeated":1},)"
            R"({"Boss_Races_Status":[1,1,1,1,1,1,1,1,1,1],"isBoss_Defeated":1},)"
            R"({"Boss_Races_Status":[1,1,1,1,0,0,0,0,0,0],"isBoss_Defeated":0}]})");
  // Three won races that must stay out of the sum: counted in, the panel would show 27 of 33
  // instead of 24 of 30.
  WriteText(racing + "QuickRaces.json", R"({"challengeSeries_Racing_Profiles":[{"Boss_Races_Status":[1,1,1]}]})");
  WriteText(racing + "Old_RacingData.json", "{ not json");
  Home({{"Solenne", "Brio", 1}});
  Run(5.0f);
  Click("Canvas/HomeMenu/PlayButton");
  Click("Canvas/VelmoraGameplayTypes_Menu/SinglePlayerButton");
  Run(0.5f);
  ASSERT_TRUE(Shown("Canvas/VelmoraGameplay_SinglePlayer_Menu/CampaignPanel"));
  EXPECT_EQ(Ui()->CampaignProgressText->text, "80.0%");
  EXPECT_EQ(Ui()->CampaignCompletedRacesText->text, "24");
  EXPECT_EQ(Ui()->CampaignTotalRacesText->text, " / 30");
  EXPECT_EQ(Ui()->CampaignProgressLabelText->text, "Campaign In Progress");
  EXPECT_EQ(Ui()->CampaignBossText->text, "Desert Series");
  // Comparing with an optional covers both points at once: the renamed file exists, and its text
  // is unchanged.
  EXPECT_EQ(Files::ReadText(racing + "Old_RacingData.json.corrupt"), std::optional<std::string>("{ not json"))
      << "set aside, its text kept";
  EXPECT_TRUE(Files::ReadText(racing + "QuickRaces.json"));
}

}  // namespace
