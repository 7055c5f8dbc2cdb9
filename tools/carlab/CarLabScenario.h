#pragma once
#include <string>
#include <vector>

#include "tools/carlab/CarLabInputs.h"

namespace velmora {

// Timed inputs for a lab run, one line each: "at SECONDS INPUT VALUE [INPUT VALUE ...]";
// "#" starts a comment. Changes are played in time order, lines of one time in file order.
class CarLabScenario {
 public:
  struct Change {
    float at;
    std::string input, value;
  };

  // False with the file, line number and what is wrong.
  static bool Parse(const std::string& text, const std::string& file, CarLabScenario& out, std::string& error);
  static bool Load(const std::string& path, CarLabScenario& out, std::string& error);

  // Applies every change due at or before the given time that has not been applied yet.
  void PlayUntil(float time, CarLabInputs& inputs);
  const std::vector<Change>& changes() const { return changes_; }

 private:
  std::vector<Change> changes_;
  size_t next_ = 0;
};

}  // namespace velmora
