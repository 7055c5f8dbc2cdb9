// Checks the clip table and writes its clips as WAV files to listen to.
#include <iostream>
#include <string>
#include <vector>

#include "tools/clipsynth/ClipSynthTool.h"

int main(int argc, char** argv) {
  return velmora::ClipSynthTool::Run(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
