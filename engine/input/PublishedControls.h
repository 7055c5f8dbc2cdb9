#pragma once
#include <map>
#include <string>

#include "engine/core/Engine.h"

namespace velmora {

// Controls that a game's input layer resolves from all of its sources (actions, on-screen
// controls, sensors) and publishes by name, so that readers such as a vehicle need not know
// that layer. A published control is the publisher's own field: a reader sees this frame's
// value, and taking a press clears it where it lives.
class PublishedControls : public EngineService {
 public:
  // The running engine's, made on first use; none without an engine.
  static PublishedControls* current();

  void PublishValue(const std::string& name, float* value);
  void PublishPress(const std::string& name, bool* press);
  // A publisher that goes away withdraws its controls.
  void Withdraw(const std::string& name);

  bool Publishes(const std::string& name) const;
  // The value of a published control; 0 when nothing publishes it.
  float Value(const std::string& name) const;
  // Whether a published press is raised; a raised press is cleared, so each press is taken once.
  bool TakePress(const std::string& name);

 private:
  std::map<std::string, float*> values_;
  std::map<std::string, bool*> presses_;
};

}  // namespace velmora
