#pragma once
#include <iosfwd>
#include <string>
#include <vector>

#include "tools/racelab/RaceLabOptions.h"
#include "tools/racelab/TrafficLine.h"

namespace velmora {

class Engine;

// Runs race templates headless on the generated desert map with their AI opponents. It stands in
// for the race flow: each opponent of the race's definition goes on its slot with its slot's
// follower, the grid holds them on the handbrake through the staged start and lets go at "Go",
// and a car that reaches the route's end (every lap of it) is stopped. The player's car waits on
// its slot, or is driven by an AI driver along the route's centre (the lane in a drag race).
class RaceLab {
 public:
  struct CarResult {
    std::string name;
    bool finished = false;
    float time = 0;            // seconds from "Go"
    float p95Lateral = 0;      // metres from its line
    float maxOffRoad = 0;      // metres beyond the asphalt edge
    int resets = 0;
    float gripLineTime = 0;    // the same route at the car's grip limit
  };
  struct Result {
    std::string race;
    std::vector<CarResult> cars;
    float time = 0;
    double realtime = 0;
    TrafficLine traffic;  // at "Go": the race puts the map's traffic away as it starts
    int finished() const;
    float maxOffRoad() const;
    int resets() const;
  };

  // Every race template the map's icons lead to, in icon order.
  std::vector<std::string> Races(std::string& error);
  // One race; the CSV rows go to csv when given. False with the reason when it can't run at all.
  bool Run(const std::string& race, const RaceLabOptions& options, std::ostream* csv, Result& out,
           std::string& error);

  static void WriteCsvHeader(std::ostream& out);
  static void WriteSummary(std::ostream& out, const Result& r);
  // The desert map started as the game starts it, up to the player's car handed over.
  static bool StartMap(Engine& engine, std::string& error);
};

}  // namespace velmora
