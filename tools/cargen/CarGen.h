#pragma once
#include <string>
#include <vector>

#include "engine/reflect/Fields.h"
#include "tools/cargen/CarSpec.h"

namespace velmora {

// Makes the packaged cars from the roster: every car's template and drift build, and the two
// shared config sets with their tyres; writes them into an assets folder or checks that the
// folder holds them as they would be written.
class CarGen {
 public:
  struct Roster {
    std::string ReferenceCar;  // "Brand/Name" of the car whose values the shared config sets carry
    std::vector<CarSpec> Cars;
    VELMORA_FIELDS(Roster, ReferenceCar, Cars)
  };
  struct File {
    std::string path;  // under the assets folder, with its extension
    std::string text;
  };

  // False with one line per fault (a car value out of range, a name twice, no reference car).
  static bool Load(const std::string& rosterFile, Roster& out, std::vector<std::string>& errors);
  static bool Generate(const Roster& roster, std::vector<File>& out, std::vector<std::string>& errors);
  static bool Write(const std::string& assets, const std::vector<File>& files, std::vector<std::string>& errors);
  // One line per file that differs or is missing, and per generated car document left over.
  static std::vector<std::string> Check(const std::string& assets, const std::vector<File>& files);

  static std::string DefaultRoster();
};

}  // namespace velmora
