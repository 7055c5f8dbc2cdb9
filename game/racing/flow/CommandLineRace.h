#pragma once
#include <string>

#include "engine/core/Component.h"

namespace velmora {

// Joins the race the command line names ("<boss>/<Type>_Racing_<n>") once the map has started,
// as the full map's pick does. A race the map does not hold, or a scene with no races after a
// while, is logged and ends the run as failed.
class CommandLineRace : public Component {
 public:
  std::string race;
  int patienceFrames = 1800;

  void Update() override;
  static inline bool failed = false;

 private:
  void Fail(const std::string& why);
  int waited_ = 0;
};

}  // namespace velmora
