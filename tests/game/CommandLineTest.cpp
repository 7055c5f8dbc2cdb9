/*
 * Runs the built program as a child process and judges it by its exit code, its output and the
 * files it leaves. Most tests write a small script into the test's data folder, start the program
 * headless on it and look for lines in the output. Bad options and unreadable scripts are expected
 * to exit with 2, a scene or race that cannot be found with 1, and a finished run with 0.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/io/Files.h"
#include "support/EngineFixture.h"
#include "support/HomeSaves.h"
#include "support/VelmoraBinary.h"

namespace {

// The code is -1 when the program could not be started or did not exit normally, which matches
// none of the codes the tests expect.
struct RunResult {
  int code;
  std::string out;
};

RunResult RunVelmora(const std::string& args) {
  // The command goes through a shell, which splits args into separate options. popen reads
  // standard output only, so the error stream is joined to it; otherwise the messages the tests
  // look for would be lost.
  std::string cmd = std::string(velmora::test::VelmoraBinary()) + " " + args + " 2>&1";
  RunResult r{-1, ""};
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  char buf[4096];
  while (size_t n = fread(buf, 1, sizeof buf, p)) r.out.append(buf, n);
  // The output has been read to its end by now, so the child cannot be stuck on a full pipe while
  // pclose waits for it. The result is a wait status and has to be unpacked to get the exit code.
  int status = pclose(p);
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

using CommandLine = EngineFixture;

}  // namespace

TEST_F(CommandLine, OptionsAndBadScriptsAreClearErrors) {
  EXPECT_EQ(RunVelmora("--version").code, 0);
  EXPECT_EQ(RunVelmora("--help").code, 0);
  auto bad = RunVelmora("--no-such-option");
  EXPECT_EQ(bad.code, 2);
  EXPECT_NE(bad.out.find("unknown option"), std::string::npos);
  // One refused command line and a part of the message it must print. Several of the values do
  // parse as numbers: inf, nan and 1e40 are valid floating-point text, and 1e40 is whole but far
  // beyond a 64-bit seed.
  struct Case {
    const char* args;
    const char* says;
  } refused[] = {
      {"--seconds soon", "--seconds needs a number of seconds"}, {"--seconds inf", "--seconds needs"},
      {"--seconds 1e40", "--seconds needs"},  {"--seconds nan", "--seconds needs"},
      {"--seconds -1", "--seconds needs"},    {"--seed nan", "--seed needs a whole number"},
      {"--seed 1.5", "--seed needs"},         {"--seed 1e40", "--seed needs"},
  };
  for (const Case& c : refused) {
    auto r = RunVelmora(c.args);
    EXPECT_EQ(r.code, 2) << c.args;
    EXPECT_NE(r.out.find(c.says), std::string::npos) << c.args << ": " << r.out;
  }
  std::string script = dataDir + "/bad.txt";
  std::ofstream(script) << "1 quit\n2 warp Canvas\n";
  auto r = RunVelmora("--headless --script " + script);
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.out.find("bad.txt:2: unknown action"), std::string::npos) << r.out;
  // A folder or an endless device is no script: refused, not played as an empty one.
  for (const std::string& none : {dataDir, std::string("/dev/zero")}) {
    // The call returns only when the child closes its output, so a program that read the endless
    // device to its end would hang the test here.
    auto dir = RunVelmora("--headless --script " + none);
    EXPECT_EQ(dir.code, 2) << none;
    EXPECT_NE(dir.out.find("cannot read script " + none), std::string::npos) << dir.out;
  }
}

// The first run as a player meets it: registration options, a guest account, the save layout.
TEST_F(CommandLine, HeadlessFirstRunCreatesAGuestAccountAndItsFolders) {
  std::string script = dataDir + "/first-run.txt";
  // Each script line is a time, an action and its arguments. The clicks come one after the other,
  // since the confirm button belongs to the menu that follows the guest button, and the logs wait
  // until 8 for the account to be made.
  std::ofstream(script) << "4 click Canvas/GameStart_Container/GameStart_RegistrationOptions_Container/GuestButton\n"
                           "5 click Canvas/PlayerProfilesOptions_GuestCreationMenu/ConfirmButton\n"
                           "8 log Paths_Master.isPathsReady\n"
                           "8 log Shared_Ui_Master.GameStart_Settings_Container\n"
                           "9 quit\n";
  std::string data = dataDir + "/save";
  auto r = RunVelmora("--headless --seed 1 --data-dir " + data + " --script " + script);
  ASSERT_EQ(r.code, 0) << r.out;
  EXPECT_NE(r.out.find("Paths_Master.isPathsReady = true"), std::string::npos) << r.out;
  std::string root = data + "/Resources/";
  ASSERT_TRUE(velmora::Files::Exists(root + "PlayerProfiles/PlayerProfilesData.json"));
  std::string account;
  // The rest of the account folder's name is not fixed, so the folder is found by its prefix;
  // rfind with position 0 matches only at the start of the name.
  for (auto& e : std::filesystem::directory_iterator(root))
    if (e.path().filename().string().rfind("Player_", 0) == 0) account = e.path().string();
  ASSERT_FALSE(account.empty()) << "no account folder";
  for (const char* sub : {"/PlayerData", "/PlayerCars", "/PlayerProfile"})
    EXPECT_TRUE(velmora::Files::IsDirectory(account + sub)) << sub;
  EXPECT_TRUE(velmora::Files::Exists(data + "/CarsConfig/RacingConfigs/Car.json"));
}

// The demo instead of the game: its menu first, the circuit after Enter, its settings file written.
TEST_F(CommandLine, DemoStartsInItsMenuAndEnterTakesItToTheCircuit) {
  EXPECT_NE(RunVelmora("--help").out.find("--demo"), std::string::npos);
  std::string script = dataDir + "/demo.txt";
  // The mode is logged before Enter is pressed and the state after both keys, so the two lines
  // show the demo on either side of the change.
  std::ofstream(script) << "0.5 log DemoManager:GameManager.gameMode\n"
                           "1 key enter\n"
                           "2.5 key space\n"
                           "3 log DemoManager:GameManager.gameState\n"
                           "3.5 quit\n";
  auto r = RunVelmora("--demo --headless --data-dir " + dataDir + "/save --script " + script);
  ASSERT_EQ(r.code, 0) << r.out;
  EXPECT_NE(r.out.find("DemoManager:GameManager.gameMode = 0"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("DemoManager:GameManager.gameState = 6"), std::string::npos) << r.out;
  // The whole output is searched, because the exit code alone would not show such a message.
  EXPECT_EQ(r.out.find("was not found"), std::string::npos) << r.out;
  EXPECT_TRUE(velmora::Files::Exists(dataDir + "/save/Game.json"));
}

// Straight into a scene: the map's drive starts on the fixture of the map with the starter car.
TEST_F(CommandLine, SceneStartsStraightInTheNamedScene) {
  auto missing = RunVelmora("--headless --scene Nowhere --data-dir " + dataDir + "/save");
  EXPECT_EQ(missing.code, 1);
  EXPECT_NE(missing.out.find("no scene \"Nowhere\""), std::string::npos) << missing.out;
  // An option without its value is a command-line error and gives 2, unlike the well-formed but
  // unknown scene name above, which gives 1.
  EXPECT_EQ(RunVelmora("--scene").code, 2);
  std::string script = dataDir + "/drive.txt";
  // The throttle is set once at 3 and not set back before the logs at 8.
  std::ofstream(script) << "3 input Vehicle/Throttle 1\n"
                           "8 log Gameplay_Master.inGameplay\n"
                           "8 log Car_Profile.CarName\n"
                           "9 quit\n";
  auto r = RunVelmora("--headless --seed 2 --scene MapTestGround --data-dir " + dataDir + "/save --script " + script);
  ASSERT_EQ(r.code, 0) << r.out;
  EXPECT_NE(r.out.find("Gameplay_Master.inGameplay = true"), std::string::npos) << r.out;
  // Logged strings are printed in quotes, while the boolean above is printed bare.
  EXPECT_NE(r.out.find("Car_Profile.CarName = \"Sandstorm\""), std::string::npos) << r.out;
}

// Straight into a race: the map joins the named race, a scripted drag shifts up on the throttle
// and reaches the finish, each shift and the result written as a line; a race the map does not
// hold is an error.
TEST_F(CommandLine, RaceJoinsTheNamedRaceOnTheMap) {
  const std::string data = dataDir + "/save", root = data + "/Resources/";
  // The save must be in place before the program starts, and under the same data folder that the
  // runs below are given. Without it the race checks would mean nothing, so a failure ends the
  // test.
  ASSERT_TRUE(HomeSaves::Learner(root, "R1", HomeSaves::kFirstRaceDone));

  EXPECT_EQ(RunVelmora("--race Dune_Crew/Drag_Racing_1").code, 2) << "a race needs the map";
  // The option is well formed this time, and only the map can tell that it holds no such race,
  // hence 1 and not 2.
  auto unknown = RunVelmora("--headless --scene DesertEnvironment --race Dune_Crew/Drag_Racing_99 --data-dir " + data);
  EXPECT_EQ(unknown.code, 1);
  EXPECT_NE(unknown.out.find("no race \"Dune_Crew/Drag_Racing_99\""), std::string::npos) << unknown.out;

  std::string script = dataDir + "/drag.txt";
  {
    std::ofstream out(script);
    out << "1 input Vehicle/Throttle 1\n";
    // Twelve shifts, 1.5 apart: the first is pressed at 18 and released at 18.1, the last at 34.5
    // and 34.6. The release lets the next line count as a new press. Quitting at 45 leaves about
    // ten more for reaching the finish.
    for (int i = 0; i < 12; ++i)
      out << 18 + 1.5 * i << " input Vehicle/ShiftUp 1\n" << 18.1 + 1.5 * i << " input Vehicle/ShiftUp 0\n";
    out << "45 quit\n";
  }
  // The inner block has closed the script's stream by now, so the program reads all its lines.
  auto r = RunVelmora("--headless --seed 3 --scene DesertEnvironment --race Dune_Crew/Drag_Racing_1 --data-dir " + data +
                      " --script " + script);
  ASSERT_EQ(r.code, 0) << r.out;
  EXPECT_NE(r.out.find("race: joined Dune_Crew/Drag_Racing_1"), std::string::npos) << r.out;
  // Only the start of the line is compared, here and for the result below, so the test asks for a
  // shift and a finish but not for a certain gear or place.
  EXPECT_NE(r.out.find("drag: shift "), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("race: Drag finished place "), std::string::npos) << r.out;
}
