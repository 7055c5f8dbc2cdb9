#pragma once
#include <vector>

#include "engine/platform/InputEvent.h"

namespace velmora {

// The events of the current frame. The window pushes what it polls at frame start; tests push
// their own. Whatever is pushed before a frame's first read belongs to that frame.
class InputEvents {
 public:
  static void Push(const InputEvent& e);
  static const std::vector<InputEvent>& Current();
  static void Clear();

 private:
  static inline std::vector<InputEvent> pending_, current_;
  static inline long frame_ = -1;
};

}  // namespace velmora
