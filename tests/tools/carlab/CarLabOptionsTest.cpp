/*
 * Tests how the car lab reads its command line and its scenario files. CarLabOptions::Parse fills
 * the options or returns false with an error that names the bad argument; CarLabScenario::Parse
 * does the same for timed input changes, naming the line. PlayUntil then applies those changes to
 * a CarLabInputs that the caller keeps from call to call, so the times asked for go forward.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/carlab/CarLabOptions.h"
#include "tools/carlab/CarLabScenario.h"

using namespace velmora;

TEST(CarLabOptionsTest, ReadsEveryOption) {
  CarLabOptions o;
  std::string error;
  // Values such as -30.5 and -1 start with a dash and must still be taken as values, not as
  // options. The fractions used are exact in a float, so they can be compared with ==.
  ASSERT_TRUE(CarLabOptions::Parse({"--car", "Sandstorm", "--slope", "20", "--speed", "-30.5", "--seconds", "4",
                                    "--throttle", "1", "--brake", "0.5", "--steer", "-1", "--handbrake", "0.25",
                                    "--gear", "-1", "--scenario", "s.txt"},
                                   o, error))
      << error;
  EXPECT_EQ(o.car, "Sandstorm");
  EXPECT_EQ(o.slope, 20.0f);
  EXPECT_EQ(o.speed, -30.5f);
  EXPECT_EQ(o.seconds, 4.0f);
  EXPECT_EQ(o.inputs.throttle, 1.0f);
  EXPECT_EQ(o.inputs.brake, 0.5f);
  EXPECT_EQ(o.inputs.steer, -1.0f);
  EXPECT_EQ(o.inputs.handbrake, 0.25f);
  EXPECT_EQ(o.inputs.gear, -1);
  EXPECT_EQ(o.scenario, "s.txt");
  // The same o still holds a car from the first call. That must not count, though --list and --car
  // given together are refused.
  ASSERT_TRUE(CarLabOptions::Parse({"--list"}, o, error));
  EXPECT_TRUE(o.list);
}

TEST(CarLabOptionsTest, BadArgumentsAreNamed) {
  const struct {
    std::vector<std::string> args;
    const char* named;
  } rows[] = {
      {{}, "--car NAME"},
      {{"--car"}, "--car needs a value"},
      {{"--car", ""}, "--car needs a value"},
      {{"--list", "--car", "X"}, "--list takes no car"},
      {{"--car", "X", "--slope", "46"}, "--slope 46"},
      {{"--car", "X", "--speed", "fast"}, "--speed fast"},
      {{"--car", "X", "--seconds", "0"}, "--seconds 0"},
      {{"--car", "X", "--seconds", "nan"}, "--seconds nan"},
      {{"--car", "X", "--throttle", "1.5"}, "throttle 1.5"},
      {{"--car", "X", "--steer", "-2"}, "steer -2"},
      {{"--car", "X", "--gear", "2.5"}, "gear 2.5"},
      {{"--car", "X", "--gear", "-2"}, "gear -2"},
      {{"--car", "X", "--wings", "1"}, "unknown argument --wings"},
  };
  // The nan row matters because nan compares false with any bound, so a test for too small or too
  // large alone would let it through.
  for (const auto& r : rows) {
    CarLabOptions o;
    std::string error;
    EXPECT_FALSE(CarLabOptions::Parse(r.args, o, error)) << r.named;
    EXPECT_NE(error.find(r.named), std::string::npos) << error;
  }
}

TEST(CarLabScenarioTest, PlaysChangesInTimeOrder) {
  CarLabScenario s;
  std::string error;
  ASSERT_TRUE(CarLabScenario::Parse("# launch\nat 2 brake 1 throttle 0\n\nat 0.5 throttle 1  # go\nat 3 gear 2\n",
                                    "s.txt", s, error))
      << error;
  // Three lines make four changes, as the line at 2 sets both brake and throttle. The blank line
  // and the comments add none.
  ASSERT_EQ(s.changes().size(), 4u);
  CarLabInputs in;
  s.PlayUntil(0.4f, in);
  EXPECT_EQ(in.throttle, 0.0f);
  // A change is due at its own time, not after it: the throttle of 0.5 is already on here. The
  // line at 2 stands first in the text but must wait.
  s.PlayUntil(0.5f, in);
  EXPECT_EQ(in.throttle, 1.0f);
  s.PlayUntil(2.0f, in);
  EXPECT_EQ(in.throttle, 0.0f);
  EXPECT_EQ(in.brake, 1.0f);
  // The gear stays unset until a change names one, which is not the same as gear 0.
  EXPECT_FALSE(in.gear);
  // A long jump still plays what lies between: the gear change at 3 is applied on the way to 10.
  s.PlayUntil(10.0f, in);
  EXPECT_EQ(in.gear, 2);
}

TEST(CarLabScenarioTest, BadLinesAreNamedWithTheirNumber) {
  const struct {
    const char* text;
    const char* named;
  } rows[] = {
      {"at 1 throttle 1\nwhen 2 throttle 0\n", "s.txt:2: "},
      {"at -1 throttle 1\n", "s.txt:1: \"-1\" is not a time"},
      {"at soon throttle 1\n", "\"soon\" is not a time"},
      {"at 1\n", "each input needs a value"},
      {"at 1 throttle\n", "each input needs a value"},
      {"at 1 throttle 1 brake\n", "each input needs a value"},
      {"at 1 nitrous 1\n", "unknown input nitrous"},
      {"at 1 brake 3\n", "brake 3 is not a number"},
  };
  for (const auto& r : rows) {
    CarLabScenario s;
    std::string error;
    EXPECT_FALSE(CarLabScenario::Parse(r.text, "s.txt", s, error)) << r.text;
    EXPECT_NE(error.find(r.named), std::string::npos) << error;
  }
  CarLabScenario s;
  std::string error;
  // What is no scenario file is refused, never played as an empty one.
  for (const char* path : {"/nonexistent/s.txt", "/tmp", "/dev/zero"}) {
    // A missing file, a folder, and a device whose data never ends, so Load cannot wait for the
    // end of the file before refusing.
    EXPECT_FALSE(CarLabScenario::Load(path, s, error)) << path;
    EXPECT_NE(error.find(path), std::string::npos) << error;
  }
}
