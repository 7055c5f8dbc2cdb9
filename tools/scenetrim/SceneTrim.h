#pragma once
#include <ostream>
#include <string>
#include <vector>

#include "engine/reflect/Record.h"

namespace velmora {

// Takes out of one hierarchy of a scene or template document the objects that duplicate objects
// of another: the same name at the same local position (closer than 0.00001). What an author
// leaves behind after copying a part of a scene into another place.
class SceneTrim {
 public:
  static constexpr float kSameSpot = 1e-10f;  // squared distance

  struct Result {
    // The paths of the objects taken out (each with what lies below it), in document order.
    std::vector<std::string> removed;
    // Why the document can't be written as trimmed: overlapping or missing hierarchies, or
    // references into a removed object.
    std::vector<std::string> problems;
  };

  // Removes from the document the objects under `from` (itself included) that duplicate one
  // under `keep` (itself included). Paths are names from a top object, joined by "/". The
  // document is left as it was when there is a problem.
  static Result Trim(reflect::Json& document, const std::string& keep, const std::string& from);

  // Arguments after the program name: --keep PATH --from PATH [--write] FILE. Lists what would
  // go, 1 when anything would (a check, as the generators' --check); with --write, writes the
  // trimmed document over the file and gives 0. 1 also when the file or the trim has a problem
  // (each named on err; the file is not touched), 2 for bad arguments.
  static int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
  static const char* Usage();
};

}  // namespace velmora
