#pragma once
#include <string>

#include "tools/racelab/RaceLabOptions.h"
#include "tools/racelab/TrafficLine.h"

namespace velmora {

// Free drive headless on the desert map: the AI driver of the player's car takes it round the
// ring's lane among the road traffic, which keeps the number of cars asked for around it, and
// the traffic is watched as it goes: where each car appears, how long any stands still, how far
// each keeps from its lane.
class FreeDriveLab {
 public:
  // False with the reason when the drive can't run, or when a car appeared where the player's
  // camera saw it.
  static bool Run(const RaceLabOptions& options, TrafficLine& out, std::string& error);

  static constexpr float kStuckFor = 20.0f;
};

}  // namespace velmora
