#pragma once
#include <iosfwd>

namespace velmora {

// The race lab's one line on the road traffic: the cars active at its end, the cars that stood
// still for more than 20 s, the 95th percentile of the cars' distance from their lanes, the
// nearest any car appeared to the player (negative: none appeared) and the game time over the
// wall time.
struct TrafficLine {
  int active = 0, stuck = 0;
  float laneP95 = 0, spawnMin = -1;
  double realtime = 0;
  void Write(std::ostream& out) const;
};

}  // namespace velmora
