/*
 * Turns the command line into one options struct, or into a message saying what is wrong with it.
 * The arguments are read from left to right over fresh defaults, a later one replacing an earlier
 * one of the same kind, and the combinations are checked once all are read. A number must fill its
 * whole argument, so trailing text is refused rather than dropped.
 */
#include "tools/racelab/RaceLabOptions.h"

#include <charconv>
#include <string>

namespace velmora {

const char* RaceLabOptions::Usage() {
  return "racelab --race PATH | --all [--player-ai] [--seed N] [--csv FILE]\n"
         "racelab --free-drive [--traffic N] [--seconds S] [--seed N]\n"
         "  Runs race templates headless on the desert map with their AI opponents and prints one\n"
         "  line per race: racelab: RACE finished F/N time T max_off_road_m X resets R realtime Yx\n"
         "  --race PATH   a race template, e.g. Races/Story/ZIZ/Dune_Crew/Sprint_Racing_2\n"
         "  --all         every race of the map in turn\n"
         "  --player-ai   an AI driver in the player's car too\n"
         "  --seed N      the random seed (default 1)\n"
         "  --csv FILE    one row per car every 0.1 s of game time\n"
         "  --free-drive  an AI drives the player's car round the ring among the traffic and ends with\n"
         "                traffic: active N stuck S lane_p95_m X spawn_min_m D realtime Yx\n"
         "                (a race prints the same line at its start)\n"
         "  --traffic N   traffic cars wanted, 0 to the pool's size (default 30)\n"
         "  --seconds S   game seconds of the free drive, 1 to 36000 (default 60)\n";
}

// The caller must pass error empty, as the free drive's result is read from it. After a false
// return, out may hold part of the arguments, a number out of range among them.
bool RaceLabOptions::Parse(const std::vector<std::string>& args, RaceLabOptions& out, std::string& error) {
  out = RaceLabOptions();
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--help" || a == "-h") out.help = true;
    else if (a == "--all") out.all = true;
    else if (a == "--player-ai") out.playerAi = true;
    else if (a == "--free-drive") out.freeDrive = true;
    else if (a == "--traffic" || a == "--seconds") {
      const bool traffic = a == "--traffic";
      int& value = traffic ? out.traffic : out.seconds;
      const int lo = traffic ? 0 : 1, hi = traffic ? 1000 : 36000;
      // A missing value becomes an empty string and so gets the same message as a bad one.
      const std::string v = i + 1 < args.size() ? args[++i] : "";
      auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), value);
      // from_chars stops at the first character that is no digit, so the end is checked too: 60s
      // gives 60 with the end at the s and is refused.
      if (v.empty() || ec != std::errc() || end != v.data() + v.size() || value < lo || value > hi) {
        error = a + " takes a whole number from " + std::to_string(lo) + " to " + std::to_string(hi) + ", not \"" + v + "\"";
        return false;
      }
    } else if (a == "--race" || a == "--seed" || a == "--csv") {
      if (i + 1 >= args.size() || args[i + 1].empty()) {
        error = a + " needs a value";
        return false;
      }
      const std::string& v = args[++i];
      if (a == "--race") {
        out.race = v;
      } else if (a == "--csv") {
        out.csv = v;
      } else {
        // The type sets the range: from_chars takes no minus sign for an unsigned number and
        // reports 4294967296 as out of range.
        auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), out.seed);
        if (ec != std::errc() || end != v.data() + v.size()) {
          error = "--seed takes a whole number from 0 to 4294967295, not " + v;
          return false;
        }
      }
    } else {
      error = "unknown argument " + a;
      return false;
    }
  }
  // Comes before the check below, which would ask a free drive for a race.
  if (out.freeDrive) {
    if (out.all || !out.race.empty()) error = "--free-drive excludes --race and --all";
    return error.empty();
  }
  // Both sides are equal when both or neither were given: --all with a race is true == true,
  // nothing at all is false == false.
  if (!out.help && out.all == !out.race.empty()) {
    error = out.all ? "--race and --all exclude each other" : "--race or --all is needed";
    return false;
  }
  return true;
}

}  // namespace velmora
