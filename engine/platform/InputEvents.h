#pragma once
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/InputEvent.h"

namespace velmora {

// The events of the running engine's current frame. The window pushes what it polls at frame
// start; tests push their own. Whatever is pushed before a frame's first read belongs to that
// frame. Each engine counts its own frames, so one run's events never reach the next.
class InputEvents : public EngineService {
 public:
  // To the running engine; without one an event has nowhere to go.
  static void Push(const InputEvent& e);
  static const std::vector<InputEvent>& Current();
  static void Clear();

 private:
  static InputEvents* Running();

  std::vector<InputEvent> pending_, current_;
  long frame_ = -1;
};

}  // namespace velmora
