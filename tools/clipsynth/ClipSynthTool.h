#pragma once
#include <ostream>
#include <string>
#include <vector>

namespace velmora {

// Checks the game's clip table and renders its clips into WAV files for a person to listen to:
// the game makes the same clips from the same recipes when it runs.
class ClipSynthTool {
 public:
  // Arguments after the program name: [--out DIR] [--only NAME]. Without --out it only checks.
  // 0 when every recipe is sound, 1 when one is not (each named on err), 2 for bad arguments.
  static int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
  // The file a clip is written to: its name with every character but letters, digits, "-" and
  // "_" turned into "-", and ".wav".
  static std::string FileName(const std::string& clip);
  static const char* Usage();
};

}  // namespace velmora
