#include <gtest/gtest.h>

#include <sstream>

#include "engine/core/Log.h"
#include "tools/racelab/RaceLab.h"

using namespace velmora;

TEST(RaceLabOptions, BadArgumentsAreNamed) {
  struct Case {
    std::vector<std::string> args;
    const char* error;
  } cases[] = {{{"--race"}, "--race needs a value"},
               {{"--race", "R", "--seed", "x1"}, "--seed takes a whole number from 0 to 4294967295, not x1"},
               {{"--race", "R", "--laps", "2"}, "unknown argument --laps"},
               {{}, "--race or --all is needed"},
               {{"--all", "--race", "R"}, "--race and --all exclude each other"}};
  for (const Case& c : cases) {
    RaceLabOptions o;
    std::string error;
    EXPECT_FALSE(RaceLabOptions::Parse(c.args, o, error));
    EXPECT_EQ(error, c.error);
  }
  RaceLabOptions o;
  std::string error;
  ASSERT_TRUE(RaceLabOptions::Parse({"--race", "R", "--player-ai", "--seed", "7", "--csv", "f.csv"}, o, error));
  EXPECT_TRUE(o.playerAi);
  EXPECT_EQ(o.seed, 7u);
  EXPECT_EQ(o.csv, "f.csv");
}

// A short set for CI: a drag on the straight and a sprint through the canyon's bends, each with
// the player's car driven too; every car finishes, none is put back.
TEST(RaceLab, ShortSetFinishesEveryCar) {
  velmora::Log::SetQuiet(true);
  RaceLabOptions options;
  options.playerAi = true;
  for (const char* race : {"Races/Story/ZIZ/Dune_Crew/Drag_Racing_1", "Races/Story/ZIZ/Dune_Crew/Sprint_Racing_2"}) {
    RaceLab lab;
    RaceLab::Result result;
    std::string error;
    std::ostringstream csv;
    ASSERT_TRUE(lab.Run(race, options, &csv, result, error)) << error;
    EXPECT_GE(result.cars.size(), 2u) << race;
    EXPECT_EQ(result.finished(), static_cast<int>(result.cars.size())) << race;
    EXPECT_EQ(result.resets(), 0) << race;
    EXPECT_NE(csv.str().find(",Pell,"), std::string::npos) << race;
  }
  velmora::Log::SetQuiet(false);
}
