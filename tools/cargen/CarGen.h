#pragma once
#include <string>
#include <vector>

#include "engine/io/GeneratedFiles.h"
#include "engine/reflect/Record.h"
#include "tools/cargen/CarSpec.h"
#include "tools/cargen/PaintPalette.h"
#include "tools/cargen/SkinRange.h"
#include "tools/cargen/RankCurve.h"
#include "tools/cargen/SkillList.h"

namespace velmora {

// Makes the packaged cars from the roster: every car's template (with its class's skills), builds
// and factory paint, the two shared config sets with their tyres, the paint shop's types and
// colours, and the rank table the cars are earned with; writes them into an assets folder or
// checks that the folder holds them as they would be written.
class CarGen {
 public:
  struct Roster {
    std::string ReferenceCar;  // "Brand/Name" of the car whose values the shared config sets carry
    std::vector<CarSpec> Cars;
    std::vector<SkillList> SkillLists;  // one per dealer class
    RankCurve Ranks;
    PaintPalette Paints;
    SkinRange Skins;
    VELMORA_FIELDS(Roster, ReferenceCar, Cars, SkillLists, Ranks, Paints, Skins)
  };
  using File = GeneratedFiles::File;

  // False with one line per fault (a car value out of range, a name twice, no reference car).
  static bool Load(const std::string& rosterFile, Roster& out, std::vector<std::string>& errors);
  static bool Generate(const Roster& roster, std::vector<File>& out, std::vector<std::string>& errors);
  static bool Write(const std::string& assets, const std::vector<File>& files, std::vector<std::string>& errors);
  // One line per file that differs or is missing, and per generated car document left over.
  static std::vector<std::string> Check(const std::string& assets, const std::vector<File>& files);

  static std::string DefaultRoster();
};

}  // namespace velmora
