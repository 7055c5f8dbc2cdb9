#include "engine/platform/InputEvents.h"

#include "engine/core/Time.h"

namespace velmora {

void InputEvents::Push(const InputEvent& e) { pending_.push_back(e); }

const std::vector<InputEvent>& InputEvents::Current() {
  if (Time::frameCount() != frame_) {
    frame_ = Time::frameCount();
    current_ = std::move(pending_);
    pending_.clear();
  }
  return current_;
}

void InputEvents::Clear() {
  pending_.clear();
  current_.clear();
  frame_ = -1;
}

}  // namespace velmora
