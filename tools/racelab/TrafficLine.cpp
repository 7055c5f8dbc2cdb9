/*
 * Prints the traffic figures as one line of fixed form, with the word none in place of a negative
 * spawn distance.
 */
#include "tools/racelab/TrafficLine.h"

#include <cstdio>
#include <ostream>

namespace velmora {

void TrafficLine::Write(std::ostream& out) const {
  char line[256];
  char spawn[32] = "none";
  if (spawnMin >= 0) std::snprintf(spawn, sizeof spawn, "%.0f", spawnMin);
  std::snprintf(line, sizeof line, "traffic: active %d stuck %d lane_p95_m %.2f spawn_min_m %s realtime %.0fx\n", active,
                stuck, laneP95, spawn, realtime);
  out << line;
}

}  // namespace velmora
