/*
 * Checks the arguments, runs the generator on the source file and reports to the shell: status 2
 * for a wrong call or missing source, 1 when the generator finds faults, 0 with a timed summary on
 * standard output.
 */
#include <chrono>
#include <cstdio>
#include <iostream>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "tools/mapgen/MapGenerator.h"

// mapgen SOURCE OUTPUT_DIR: the map's scene and meshes from its source, or every broken rule.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: mapgen SOURCE.json OUTPUT_DIR\n";
    return 2;
  }
  if (!velmora::Files::Exists(argv[1])) {
    std::cerr << "mapgen: cannot read " << argv[1] << "\n";
    return 2;
  }
  velmora::Log::SetQuiet(true);
  auto start = std::chrono::steady_clock::now();
  auto result = velmora::mapgen::MapGenerator::RunFile(argv[1], argv[2]);
  // Faults go to standard error, one per line, before the status is decided.
  for (const auto& f : result.faults) std::cerr << "mapgen: " << argv[1] << ": " << f.Text() << "\n";
  if (!result.ok()) return 1;
  float seconds = std::chrono::duration<float>(std::chrono::steady_clock::now() - start).count();
  std::printf("mapgen: %.2f s\n%s\n", seconds, result.summary.Line().c_str());
  return 0;
}
