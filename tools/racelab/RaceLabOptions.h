#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

// What one run of the race lab is asked for on its command line.
struct RaceLabOptions {
  bool help = false;
  bool all = false;        // every race template of the map, in turn
  std::string race;        // packaged path of one race template
  bool playerAi = false;   // an AI driver in the player's car
  bool freeDrive = false;  // free drive round the ring among the traffic instead of a race
  int traffic = 30;        // traffic cars wanted in free drive
  int seconds = 60;        // game seconds of a free drive
  uint32_t seed = 1;
  std::string csv;         // where the samples go; none without it

  // Reads the arguments after the program name; false with a message naming the bad one.
  static bool Parse(const std::vector<std::string>& args, RaceLabOptions& out, std::string& error);
  static const char* Usage();
};

}  // namespace velmora
