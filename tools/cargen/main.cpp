// Makes the packaged cars and their config sets from the roster, or checks them.
#include <iostream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/Assets.h"
#include "tools/cargen/CarGen.h"

using namespace velmora;

// Exits with 0 when all went well, 1 when files differ or can't be written, and 2 for bad
// arguments or a roster that can't be used.
int main(int argc, char** argv) {
  std::string roster = CarGen::DefaultRoster(), assets = Assets::Root();
  bool check = false;
  for (int i = 1; i < argc; ++i) {
    // An option that lacks its value falls through to the usage text like an unknown word; when an
    // option is repeated, the last value counts.
    const std::string a = argv[i];
    if (a == "--check") {
      check = true;
    } else if ((a == "--roster" || a == "--assets") && i + 1 < argc) {
      (a == "--roster" ? roster : assets) = argv[++i];
    } else {
      std::cerr << "usage: cargen [--check] [--roster FILE] [--assets DIR]\n"
                   "  writes every packaged car and the shared car config sets from the roster into the\n"
                   "  assets folder; --check writes nothing and lists what differs (exit 1 when anything does)\n";
      return 2;
    }
  }
  Log::SetQuiet(true);
  std::vector<std::string> errors;
  CarGen::Roster cars;
  std::vector<CarGen::File> files;
  // Generate runs only on a roster that loaded, and both steps report into the same list.
  if (!CarGen::Load(roster, cars, errors) || !CarGen::Generate(cars, files, errors)) {
    for (const std::string& e : errors) std::cerr << "cargen: " << e << "\n";
    return 2;
  }
  // The comparison takes the same generated files that a write would store.
  if (check) {
    const std::vector<std::string> diffs = CarGen::Check(assets, files);
    for (const std::string& d : diffs) std::cout << d << "\n";
    return diffs.empty() ? 0 : 1;
  }
  if (!CarGen::Write(assets, files, errors)) {
    for (const std::string& e : errors) std::cerr << "cargen: " << e << "\n";
    return 1;
  }
  std::cout << "cargen: " << files.size() << " files written for " << cars.Cars.size() << " cars\n";
  return 0;
}
