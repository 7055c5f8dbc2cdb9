/*
 * Launches the desert map on a prepared save and checks that the boss series, the world's race
 * icons, the minimap and the stage objective agree with the statuses in the file. MapWithFirstBoss
 * writes the save, loads the map and lets it run; the tests then read the scene by object path and
 * through the singletons. The second test goes the whole way round: it drives the king race, quits
 * it and reads the save back from disk. The last test needs no map and only looks up the race icon
 * sprites.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/RectTransform.h"
#include "engine/io/SaveFile.h"
#include "engine/physics/RigidBody.h"
#include "game/racing/flow/GamePlayRacing_Master.h"
#include "game/racing/icons/RaceIconProfile.h"
#include "game/racing/results/GamePlay_RacingStatus_Master.h"
#include "game/racing/series/ChallengeSeries_Racing_Data.h"
#include "game/shell/ui/Shared_Ui_Master.h"
#include "game/world/start/Gameplay_Master.h"
#include "game/racing/series/BillboardsEditor.h"
#include "game/racing/series/ChallengeSeries_Racing.h"
#include "game/world/minimap/Billboard_MinimapIcon_RectTransform.h"
#include "game/world/minimap/MinimapIndicators_Master.h"
#include "game/world/start/DirectSceneStart.h"
#include "support/RaceSceneFixture.h"

using namespace velmora;

namespace {

// MapWithFirstBoss has to run before Standing or a singleton is used, since it loads the scene
// they look into.
class RacesOnTheMap : public RaceSceneFixture {
 protected:
  // A returning player past the lessons whose series file holds the first boss's statuses.
  void MapWithFirstBoss(const std::string& statuses) {
    // The guest and both files have to be in place before the launch, because the map opens on
    // what they hold. The name here is also the folder in the two paths below.
    SeedGuest("Driver_9");
    WriteText(Root() + "Driver_9//Tutorial/GameTutorial.json", R"({"IntroRaceTutorialsIndx":1,"TutorialsCompleteIndx":1})");
    // The statuses are pasted in as raw JSON, so they must be a complete array: entries 0 to 8 are
    // the boss's ordinary races and entry 9 is its king race. Only the first boss gets a profile.
    WriteText(Root() + "Driver_9/RacingData/ZIZ_RacingData.json",
              R"({"challengeSeriesName":"ZIZ","challengeSeries_Racing_Profiles":[{"Boss_Races_Status":)" + statuses +
                  R"(,"isBoss_Defeated":0}]})");
    ASSERT_TRUE(DirectSceneStart::Launch("DesertEnvironment"));
    Run(12.0f);
  }
  // A path that is not found counts as not standing. The whole parent chain is tested, so a race
  // under a switched-off container is down even if its own flag is on; race may itself hold a
  // container, as in "BossRace_Container/Race_09".
  bool Standing(const std::string& race) const {
    GameObject* o = engine->FindByPath("Map/Races/WorldRaces/Dune_Crew/" + race);
    return o && o->activeInHierarchy();
  }
};

// A returning player who has won the first boss's stage A: the desert map opens the boss with
// stages A and B standing, the won races marked and paying the minimum, stage B's icons on the
// minimap's edge and its objective up.
TEST_F(RacesOnTheMap, TheSeriesFileOpensTheFirstBossAtItsStage) {
  MapWithFirstBoss("[1,1,1,0,0,0,0,0,0,0]");
  ChallengeSeries_Racing* series = ChallengeSeries_Racing::instance.get();
  ASSERT_TRUE(series);
  ASSERT_EQ(series->ChallengeSeries_BossProfiles.size(), 3u);
  EXPECT_EQ(series->Active_Boss_WorldRaces_Container->name, "Dune_Crew");
  // Three races make a stage: 0 to 2 are A, already won, and 3 to 5 are B, now open. Races 6 to 8
  // stay down until B is won.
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
  // Only stage B's three open races are indicated; the won ones still stand in the world but take
  // no place in this list, so it begins with Race_03.
  ASSERT_EQ(minimap->MapIndicatorItems.size(), 3u);
  EXPECT_EQ(minimap->MapIndicatorItems[0]->name, "Race_03");
  EXPECT_TRUE(minimap->MapItems_ManagerActive);
  ASSERT_TRUE(minimap->indicatorRectTransforms[0]);
  EXPECT_EQ(minimap->indicatorRectTransforms[0]->transform()->parent(), minimap->dynamicMiniMapIndicators->transform());

  // The edge icons show their race's type, a won race's the completed form.
  auto edgeSprite = [](const RaceIconProfile* icon) {
    // Goes from the world icon to its counterpart on the minimap. Without an Image the result is
    // an empty string, so the comparison fails instead of the test crashing.
    const Image* image = icon->billboard_MinimapIcon_RectTransform_Object->gameObject()->GetComponent<Image>();
    return image ? image->sprite : std::string();
  };
  auto* open = engine->FindByPath("Map/Races/WorldRaces/Dune_Crew/Race_03")->GetComponent<RaceIconProfile>();
  EXPECT_EQ(edgeSprite(open), "Races/RacesIcons/" + std::string(RacingTypesProfile::TypeName(open->RacingTypesProfile->racingTypes)));
  EXPECT_EQ(edgeSprite(won), "Races/RacesIcons/" + std::string(RacingTypesProfile::TypeName(won->RacingTypesProfile->racingTypes)) +
                                 "_Completed");

  auto* stages = engine->FindByPath("Map/Races/WorldRaces/Dune_Crew")->GetComponent<BillboardsEditor>();
  EXPECT_EQ(stages->ObjectiveMessage, "Objective_RaceStage_B");
  // The fill counts wins within the open stage, so stage A's three do not show.
  EXPECT_EQ(stages->ObjectiveFill, "0 / 3");
}

// Nine wins of the first boss open its king race, alone on the minimap with its objective; the
// king race won from its icon defeats the boss: its races leave the world, the file keeps the
// defeat and the second boss opens.
TEST_F(RacesOnTheMap, NineWinsOpenTheKingRaceAndItsWinTheNextBoss) {
  MapWithFirstBoss("[1,1,1,1,1,1,1,1,1,0]");
  ASSERT_TRUE(Standing("BossRace_Container/Race_09"));
  const auto* kingIcon = engine->FindByPath("Map/Races/WorldRaces/Dune_Crew/BossRace_Container/Race_09")->GetComponent<RaceIconProfile>();
  EXPECT_EQ(kingIcon->billboard_MinimapIcon_RectTransform_Object->gameObject()->GetComponent<Image>()->sprite, "Races/RacesIcons/King");
  MinimapIndicators_Master* minimap = MinimapIndicators_Master::instance.get();
  ASSERT_EQ(minimap->MapIndicatorItems.size(), 1u);
  EXPECT_EQ(minimap->MapIndicatorItems[0]->name, "Race_09");
  auto* stages = engine->FindByPath("Map/Races/WorldRaces/Dune_Crew")->GetComponent<BillboardsEditor>();
  EXPECT_EQ(stages->ObjectiveMessage, "Objective_RaceStage_King");

  GameObject* king = engine->FindByPath("Map/Races/WorldRaces/Dune_Crew/BossRace_Container/Race_09");
  GameObject* car = Gameplay_Master::instance->Player.get();
  // The car is put on the icon through its rigid body, slightly above the ground point, and its
  // speed is cleared so that it does not roll off before the race card appears.
  auto* body = car->GetComponent<RigidBody>();
  body->SetPosition(king->transform()->position() + glm::vec3(0, 0.6f, 0));
  body->SetVelocity(glm::vec3(0));
  Shared_Ui_Master* ui = Shared_Ui_Master::instance.get();
  ASSERT_TRUE(RunUntil([&] { return ui->JoinRaceButton->gameObject()->activeInHierarchy(); }, 3.0f)) << "no race card";
  EXPECT_TRUE(ui->JoinRaceButton->Click());
  GamePlayRacing_Master* launcher = GamePlayRacing_Master::instance.get();
  RaceTypeComponent* race = nullptr;
  // The condition also stores the race, which stays null until the launcher has one. Passing the
  // assertion therefore means race is set and its countdown is over, as DriveThrough needs.
  ASSERT_TRUE(RunUntil([&] { return (race = launcher->RunningRace()) && race->ActiveRacing; }, 20.0f));
  DriveThrough(*car, *race);
  GamePlay_RacingStatus_Master* results = GamePlay_RacingStatus_Master::instance.get();
  ASSERT_TRUE(RunUntil([&] { return results->isRaceFinishLine_Stage; }, 10.0f));
  ASSERT_TRUE(results->isWin);
  results->RacingStatusManager_QuitRace();
  // Quitting is what leads back to the world, so time has to pass here before the save and the two
  // bosses' containers are checked.
  Run(8.0f);

  ChallengeSeries_Racing_Data saved;
  ASSERT_EQ(SaveFile::Read(Root() + "Driver_9/RacingData/ZIZ_RacingData.json", saved), LoadResult::Loaded);
  // The file was seeded with one profile, so a second shows that the next boss was opened in the
  // save as well. The assertion also guards the indexing below.
  ASSERT_GE(saved.challengeSeries_Racing_Profiles.size(), 2u);
  EXPECT_EQ(saved.challengeSeries_Racing_Profiles[0].isBoss_Defeated, 1);
  EXPECT_EQ(saved.challengeSeries_Racing_Profiles[0].Boss_Races_Status[9], 1);
  EXPECT_FALSE(Standing("Race_00")) << "the defeated boss's races leave the world";
  EXPECT_TRUE(engine->FindByPath("Map/Races/WorldRaces/Mesa_Drifters")->activeSelf());
  EXPECT_EQ(ChallengeSeries_Racing::instance->Active_Boss_WorldRaces_Container->name, "Mesa_Drifters");
}

// Every race type has its race icon and its completed form, and the king race its own.
using RaceIconSprites = EngineFixture;

TEST_F(RaceIconSprites, EveryTypeAndTheKing) {
  EXPECT_TRUE(SpriteLibrary::Find("Races/RacesIcons/King"));
  // Walks the enum by number, from 0 up to and including Checkpoints; a type added behind it would
  // need a new upper bound here. The names are put together as the minimap's edge icons use them,
  // with "_Completed" for a won race.
  for (int t = 0; t <= static_cast<int>(RacingTypesProfile::RacingTypes::Checkpoints); ++t) {
    const std::string name = RacingTypesProfile::TypeName(static_cast<RacingTypesProfile::RacingTypes>(t));
    EXPECT_TRUE(SpriteLibrary::Find("Races/RacesIcons/" + name)) << name;
    EXPECT_TRUE(SpriteLibrary::Find("Races/RacesIcons/" + name + "_Completed")) << name;
  }
}

}  // namespace
