// Takes out of a scene or template document the objects one hierarchy duplicates of another.
#include <iostream>
#include <string>
#include <vector>

#include "tools/scenetrim/SceneTrim.h"

int main(int argc, char** argv) {
  return velmora::SceneTrim::Run(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
