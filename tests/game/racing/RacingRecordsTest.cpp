/*
 * Pins down the race definition's value names, its template paths and the limits applied when it
 * is read from JSON, and checks that only one race selection can exist. The first two tests work
 * on plain records; the last creates two RacingDataProfile components and runs frames so that the
 * second can remove itself.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/reflect/Codecs.h"
#include "game/racing/RacingDataProfile.h"
#include "game/racing/records/RacingTypesProfile.h"
#include "support/EngineFixture.h"

using namespace velmora;

namespace {

using Types = RacingTypesProfile::RacingTypes;
using Categories = RacingTypesProfile::RacingCategories;

// Adds nothing to the engine fixture and only gives the tests a suite name of their own.
class RacingRecordsTest : public EngineFixture {};

// Template paths, sprites and the selection compare these names as they are spelled.
TEST_F(RacingRecordsTest, ValueNamesRoundTripAsSpelled) {
  // Listed in the enum's numeric order, as the loop casts the index to a type; the list needs one
  // name for each of kTypeCount.
  const char* types[] = {"Sprint", "Drag", "Drift", "Circuits", "Knockout", "TimeAttack", "SpeedTrap", "Checkpoints"};
  for (int i = 0; i < RacingTypesProfile::kTypeCount; ++i) {
    EXPECT_STREQ(RacingTypesProfile::TypeName(static_cast<Types>(i)), types[i]);
    Types t = Types::Sprint;
    ASSERT_TRUE(RacingTypesProfile::TypeFromName(types[i], t));
    EXPECT_EQ(static_cast<int>(t), i);
  }
  Categories c = Categories::Story;
  // The spelling is part of the template path checked below, so correcting it in one place would
  // break the lookup.
  EXPECT_TRUE(RacingTypesProfile::CategoryFromName("QucikRaces", c));
  EXPECT_EQ(c, Categories::QucikRaces);
  Types t = Types::Drag;
  // Names are matched by case, so "Speedtrap" is not "SpeedTrap". A failed lookup leaves the
  // output as it was, here Drag.
  EXPECT_FALSE(RacingTypesProfile::TypeFromName("Speedtrap", t));
  EXPECT_EQ(t, Types::Drag);
  auto s = Racing_CarsRank_Profile::CarRank_Stages::Rank_100_300;
  EXPECT_TRUE(Racing_CarsRank_Profile::StageFromName("Rank_500_700", s));
  EXPECT_STREQ(Racing_CarsRank_Profile::StageName(s), "Rank_500_700");

  RacingTypesProfile drag;
  drag.racingTypes = Types::Drag;
  drag.RaceIndx = 2;
  // No category has been set yet, so the path shows the default, Story.
  EXPECT_EQ(drag.TemplatePath("ZIZ", "Dune_Crew"), "Races/Story/ZIZ/Dune_Crew/Drag_Racing_2");
  drag.racingCategories = Categories::QucikRaces;
  EXPECT_EQ(drag.TemplatePath("ZIZ", "Quick"), "Races/QucikRaces/ZIZ/Quick/Drag_Racing_2");
}

TEST_F(RacingRecordsTest, ADefinitionReadsWithItsNumbersInRange) {
  RacingTypesProfile d;
  ASSERT_TRUE(reflect::ReadText(R"({"racingTypes":12,"RaceIndx":-4,"CarDifficultyLvl":9,"RaceReward_Money":-50,
      "Distance":1e9,"Circuits_KnockoutProfile":{"TotalLaps":1000},"TimeAttackProfile":{"Seconds":75},
      "racing_CarsRank_Profile":{"carRank_Stage":7,"RecommendedRank":4000,"Race_Ai_Cars":[{"Required_Count":-1}]}})",
                                d));
  // An unknown type falls back to Sprint instead of moving to the nearest valid number, whereas
  // the numeric fields below are cut to their limits: -4 becomes 0 and 9 becomes 4.
  EXPECT_EQ(d.racingTypes, Types::Sprint);
  EXPECT_EQ(d.RaceIndx, 0);
  EXPECT_EQ(d.CarDifficultyLvl, 4);
  EXPECT_EQ(d.RaceReward_Money, 0);
  EXPECT_EQ(d.Distance, 1000.0f);
  EXPECT_EQ(d.Circuits_KnockoutProfile.TotalLaps, RacingTypes_Circuits_KnockoutProfile::kMostLaps);
  // 75 is cut to 59, not carried into a minute, which would have left 15.
  EXPECT_EQ(d.TimeAttackProfile.Seconds, 59.0f);
  EXPECT_EQ(d.racing_CarsRank_Profile.carRank_Stage, Racing_CarsRank_Profile::CarRank_Stages::Rank_100_300);
  EXPECT_EQ(d.racing_CarsRank_Profile.RecommendedRank, 1000);
  // An entry with a bad count stays in the list; only its -1 is raised to 0.
  ASSERT_EQ(d.racing_CarsRank_Profile.Race_Ai_Cars.size(), 1u);
  EXPECT_EQ(d.racing_CarsRank_Profile.Race_Ai_Cars[0].Required_Count, 0);
}

TEST_F(RacingRecordsTest, ASecondSelectionRemovesItselfAndLeavesTheFirst) {
  auto* first = GameObject::Create("RacingDataProfile")->AddComponent<RacingDataProfile>();
  first->RacingType = "Drag";
  first->RaceStatus = 1;
  GameObject* copy = GameObject::Create("RacingDataProfile");
  auto* second = copy->AddComponent<RacingDataProfile>();
  // Differs from the first selection's type, so an overwrite would show in the checks below.
  second->RacingType = "Sprint";
  Run(0.05f);
  EXPECT_EQ(RacingDataProfile::instance.get(), first);
  EXPECT_EQ(first->RacingType, "Drag");
  EXPECT_EQ(first->RaceStatus, 1);
  EXPECT_TRUE(first->gameObject()->isPersistent());
  EXPECT_EQ(Engine::current()->FindAll<RacingDataProfile>(true).size(), 1u);
}

}  // namespace
