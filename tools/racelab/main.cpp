// Runs race templates headless with their AI opponents and reports how each car drove.
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "tools/racelab/FreeDriveLab.h"
#include "tools/racelab/RaceLab.h"

using namespace velmora;

// Exits with 2 for bad arguments or a CSV file that can't be opened, 1 when a run fails or a car
// doesn't finish, and 0 otherwise, so a script can go by the code.
int main(int argc, char** argv) {
  RaceLabOptions options;
  std::string error;
  if (!RaceLabOptions::Parse(std::vector<std::string>(argv + 1, argv + argc), options, error)) {
    std::cerr << "racelab: " << error << " (racelab --help shows the options)\n";
    return 2;
  }
  if (options.help) {
    std::cout << RaceLabOptions::Usage();
    return 0;
  }
  Log::SetQuiet(true);
  if (options.freeDrive) {
    TrafficLine line;
    const bool ok = FreeDriveLab::Run(options, line, error);
    // A drive that failed with some time already measured still prints its line.
    if (ok || line.realtime > 0) line.Write(std::cout);
    if (!ok) std::cerr << "racelab: " << error << "\n";
    return ok ? 0 : 1;
  }
  std::ofstream csv;
  if (!options.csv.empty()) {
    csv.open(options.csv);
    if (!csv) {
      std::cerr << "racelab: --csv " << options.csv << " cannot be written\n";
      return 2;
    }
    RaceLab::WriteCsvHeader(csv);
  }
  RaceLab lab;
  std::vector<std::string> races{options.race};
  if (options.all) races = lab.Races(error);
  // Without --all the list holds one race, so only Races can leave it empty.
  if (races.empty()) {
    std::cerr << "racelab: " << error << "\n";
    return 1;
  }
  int failed = 0;
  for (const std::string& race : races) {
    RaceLab::Result result;
    if (!lab.Run(race, options, csv.is_open() ? &csv : nullptr, result, error)) {
      std::cerr << "racelab: " << race << ": " << error << "\n";
      ++failed;
      continue;
    }
    result.traffic.Write(std::cout);
    RaceLab::WriteSummary(std::cout, result);
    std::cout.flush();
    // One car short is enough: 5 finished of 6 counts the race as failed, though the races after
    // it still run.
    if (result.finished() < static_cast<int>(result.cars.size())) ++failed;
  }
  return failed ? 1 : 0;
}
