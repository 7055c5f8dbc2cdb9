// Drives a packaged car headless and writes what its wheels do, step by step, as CSV.
#include <iostream>
#include <string>
#include <vector>

#include "tools/carlab/CarLab.h"

using namespace velmora;

// Options and scenario are read before the lab is built, so bad input ends with code 2 and a
// failed drive with 1. The rows are collected in full before the header is written, so a failed
// drive leaves stdout empty. Messages go to stderr, which keeps the CSV clear of them when it is
// piped.
int main(int argc, char** argv) {
  CarLabOptions options;
  std::string error;
  if (!CarLabOptions::Parse(std::vector<std::string>(argv + 1, argv + argc), options, error)) {
    std::cerr << "carlab: " << error << " (carlab --help shows the options)\n";
    return 2;
  }
  if (options.help) {
    std::cout << CarLabOptions::Usage();
    return 0;
  }
  CarLabScenario scenario;
  if (!options.scenario.empty() && !CarLabScenario::Load(options.scenario, scenario, error)) {
    std::cerr << "carlab: " << error << "\n";
    return 2;
  }
  CarLab lab(&std::cerr);
  if (options.list) {
    for (const CarLab::PackagedCar& c : lab.List()) std::cout << c.name << "," << c.carClass << "," << c.drive << "\n";
    return 0;
  }
  std::vector<CarLabSample> rows;
  if (!lab.Drive(options, scenario, rows, error)) {
    std::cerr << "carlab: " << error << "\n";
    return 1;
  }
  CarLabSample::WriteHeader(std::cout);
  for (const CarLabSample& r : rows) r.WriteRow(std::cout);
  return 0;
}
