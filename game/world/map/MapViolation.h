#pragma once
#include <string>

namespace velmora {

// One broken rule of a map: the rule's name, the object it concerns and what is wrong.
struct MapViolation {
  std::string rule;
  std::string object;
  std::string detail;

  std::string Text() const { return rule + ": " + object + ": " + detail; }
};

}  // namespace velmora
