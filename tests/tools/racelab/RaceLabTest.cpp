#include <gtest/gtest.h>

#include <sstream>

#include "engine/core/Log.h"
#include "tools/racelab/FreeDriveLab.h"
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
               {{"--all", "--race", "R"}, "--race and --all exclude each other"},
               {{"--free-drive", "--race", "R"}, "--free-drive excludes --race and --all"},
               {{"--free-drive", "--traffic", "-1"}, "--traffic takes a whole number from 0 to 1000, not \"-1\""},
               {{"--free-drive", "--seconds", "0"}, "--seconds takes a whole number from 1 to 36000, not \"0\""},
               {{"--free-drive", "--seconds"}, "--seconds takes a whole number from 1 to 36000, not \"\""}};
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
  ASSERT_TRUE(RaceLabOptions::Parse({"--free-drive", "--traffic", "12", "--seconds", "90"}, o, error));
  EXPECT_TRUE(o.freeDrive);
  EXPECT_EQ(o.traffic, 12);
  EXPECT_EQ(o.seconds, 90);
}

// The map's start brings the traffic up around the player's car, which an AI drives round the
// ring: cars appear only where the player can't see them, and none stands still for long.
TEST(RaceLab, FreeDriveAmongTraffic) {
  velmora::Log::SetQuiet(true);
  RaceLabOptions options;
  options.freeDrive = true;
  options.traffic = 12;
  options.seconds = 40;
  TrafficLine line;
  std::string error;
  EXPECT_TRUE(FreeDriveLab::Run(options, line, error)) << error;
  EXPECT_EQ(line.active, 12);
  EXPECT_EQ(line.stuck, 0);
  EXPECT_GE(line.spawnMin, 150.0f);
  velmora::Log::SetQuiet(false);
}

// A short set for CI: a drag on the straight, a sprint through the canyon's bends and a drag
// against an older-generation car, each with the player's car driven too; every car finishes,
// none is put back.
TEST(RaceLab, ShortSetFinishesEveryCar) {
  velmora::Log::SetQuiet(true);
  RaceLabOptions options;
  options.playerAi = true;
  const struct {
    const char* race;
    const char* opponent;
  } races[] = {{"Races/Story/ZIZ/Dune_Crew/Drag_Racing_1", ",Pell,"},
               {"Races/Story/ZIZ/Dune_Crew/Sprint_Racing_2", ",Pell,"},
               {"Races/Story/ZIZ/Mesa_Drifters/Drag_Racing_1", ",Sandstorm_Older,"},
               {"Races/Story/ZIZ/Mesa_Drifters/Sprint_Racing_1", ",Sandstorm_Older,"}};
  for (const auto& [race, opponent] : races) {
    RaceLab lab;
    RaceLab::Result result;
    std::string error;
    std::ostringstream csv;
    ASSERT_TRUE(lab.Run(race, options, &csv, result, error)) << error;
    EXPECT_GE(result.cars.size(), 2u) << race;
    EXPECT_EQ(result.finished(), static_cast<int>(result.cars.size())) << race;
    EXPECT_EQ(result.resets(), 0) << race;
    EXPECT_NE(csv.str().find(opponent), std::string::npos) << race;
  }
  velmora::Log::SetQuiet(false);
}
