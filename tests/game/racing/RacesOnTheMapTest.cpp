#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/racing/icons/RaceIconProfile.h"
#include "game/racing/series/BillboardsEditor.h"
#include "game/racing/series/ChallengeSeries_Racing.h"
#include "game/world/minimap/MinimapIndicators_Master.h"
#include "game/world/start/DirectSceneStart.h"
#include "support/GarageSceneFixture.h"

using namespace velmora;

namespace {

class RacesOnTheMap : public GarageSceneFixture {
 protected:
  bool Standing(const std::string& race) const {
    GameObject* o = engine->FindByPath("Map/Races/WorldRaces/Dune_Crew/" + race);
    return o && o->activeInHierarchy();
  }
};

// A returning player who has won the first boss's stage A: the desert map opens the boss with
// stages A and B standing, the won races marked and paying the minimum, stage B's icons on the
// minimap's edge and its objective up.
TEST_F(RacesOnTheMap, TheSeriesFileOpensTheFirstBossAtItsStage) {
  SeedGuest("Driver_9");
  WriteText(Root() + "Driver_9//Tutorial/GameTutorial.json", R"({"IntroRaceTutorialsIndx":1,"TutorialsCompleteIndx":1})");
  WriteText(Root() + "Driver_9/RacingData/ZIZ_RacingData.json",
            R"({"challengeSeriesName":"ZIZ","challengeSeries_Racing_Profiles":[)"
            R"({"Boss_Races_Status":[1,1,1,0,0,0,0,0,0,0],"isBoss_Defeated":0}]})");
  ASSERT_TRUE(DirectSceneStart::Launch("DesertEnvironment"));
  Run(12.0f);
  ChallengeSeries_Racing* series = ChallengeSeries_Racing::instance.get();
  ASSERT_TRUE(series);
  ASSERT_EQ(series->ChallengeSeries_BossProfiles.size(), 3u);
  EXPECT_EQ(series->Active_Boss_WorldRaces_Container->name, "Dune_Crew");
  for (int k = 0; k < 9; ++k)
    EXPECT_EQ(Standing("Race_0" + std::to_string(k)), k < 6) << k;
  EXPECT_FALSE(Standing("BossRace_Container/Race_09"));
  EXPECT_FALSE(engine->FindByPath("Map/Races/WorldRaces/Mesa_Drifters")->activeSelf());

  auto* won = engine->FindByPath("Map/Races/WorldRaces/Dune_Crew/Race_00")->GetComponent<RaceIconProfile>();
  ASSERT_TRUE(won->RacingTypesProfile);
  EXPECT_TRUE(won->isRaceCompleted);
  EXPECT_EQ(won->RacingTypesProfile->RaceReward_Money, 500);
  EXPECT_TRUE(engine->FindByPath("Map/Races/WorldRaces/Dune_Crew/Race_00/Billboard/Board/Done")->activeSelf());
  EXPECT_FALSE(engine->FindByPath("Map/Races/WorldRaces/Dune_Crew/Race_03/Billboard/Board/Done")->activeSelf());

  MinimapIndicators_Master* minimap = MinimapIndicators_Master::instance.get();
  ASSERT_TRUE(minimap);
  ASSERT_EQ(minimap->MapIndicatorItems.size(), 3u);
  EXPECT_EQ(minimap->MapIndicatorItems[0]->name, "Race_03");
  EXPECT_TRUE(minimap->MapItems_ManagerActive);
  ASSERT_TRUE(minimap->indicatorRectTransforms[0]);
  EXPECT_EQ(minimap->indicatorRectTransforms[0]->transform()->parent(), minimap->dynamicMiniMapIndicators->transform());

  auto* stages = engine->FindByPath("Map/Races/WorldRaces/Dune_Crew")->GetComponent<BillboardsEditor>();
  EXPECT_EQ(stages->ObjectiveMessage, "Objective_RaceStage_B");
  EXPECT_EQ(stages->ObjectiveFill, "0 / 3");
}

}  // namespace
