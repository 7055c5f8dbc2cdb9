#include "tools/racelab/RaceLabOptions.h"

#include <charconv>

namespace velmora {

const char* RaceLabOptions::Usage() {
  return "racelab --race PATH | --all [--player-ai] [--seed N] [--csv FILE]\n"
         "  Runs race templates headless on the desert map with their AI opponents and prints one\n"
         "  line per race: racelab: RACE finished F/N time T max_off_road_m X resets R realtime Yx\n"
         "  --race PATH   a race template, e.g. Races/Story/ZIZ/Dune_Crew/Sprint_Racing_2\n"
         "  --all         every race of the map in turn\n"
         "  --player-ai   an AI driver in the player's car too\n"
         "  --seed N      the random seed (default 1)\n"
         "  --csv FILE    one row per car every 0.1 s of game time\n";
}

bool RaceLabOptions::Parse(const std::vector<std::string>& args, RaceLabOptions& out, std::string& error) {
  out = RaceLabOptions();
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--help" || a == "-h") out.help = true;
    else if (a == "--all") out.all = true;
    else if (a == "--player-ai") out.playerAi = true;
    else if (a == "--race" || a == "--seed" || a == "--csv") {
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
  if (!out.help && out.all == !out.race.empty()) {
    error = out.all ? "--race and --all exclude each other" : "--race or --all is needed";
    return false;
  }
  return true;
}

}  // namespace velmora
