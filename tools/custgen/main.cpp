// Makes the shared customisation content (the rim catalogue, tyre sizes and brands), or checks it.
#include <iostream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/Assets.h"
#include "engine/io/GeneratedFiles.h"
#include "tools/custgen/CustGen.h"

using namespace velmora;

// Both modes work from the same Generate() result, so a check compares just what a write would
// store. Returns 0 on success or no difference, 1 on differences or a failed write, and 2 on bad
// arguments.
int main(int argc, char** argv) {
  std::string assets = Assets::Root();
  bool check = false;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--check") {
      check = true;
    } else if (a == "--assets" && i + 1 < argc) {
      // Takes the folder and steps past it. When --assets comes last there is no folder to take,
      // so it ends in the usage text instead.
      assets = argv[++i];
    } else {
      std::cerr << "usage: custgen [--check] [--assets DIR]\n"
                   "  writes the rim catalogue (rim templates, their order and their card icons), the tyre\n"
                   "  models by size and the sidewall brands into the\n"
                   "  assets folder; --check writes nothing and lists what differs (exit 1 when anything does)\n";
      return 2;
    }
  }
  Log::SetQuiet(true);
  const std::vector<CustGen::File> files = CustGen::Generate();
  if (check) {
    // Differences go to standard output as the result of the check, while write errors go to the
    // error stream.
    const std::vector<std::string> diffs = CustGen::Check(assets, files);
    for (const std::string& d : diffs) std::cout << d << "\n";
    return diffs.empty() ? 0 : 1;
  }
  std::vector<std::string> errors;
  if (!GeneratedFiles::Write(assets, files, errors)) {
    for (const std::string& e : errors) std::cerr << "custgen: " << e << "\n";
    return 1;
  }
  std::cout << "custgen: " << files.size() << " files written\n";
  return 0;
}
