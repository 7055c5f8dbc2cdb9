/*
 * Keeps two lists: Push fills pending_, and the first Current() of a frame moves it into current_,
 * which later reads in that frame share.
 */
#include "engine/platform/InputEvents.h"

#include "engine/core/Time.h"

namespace velmora {

InputEvents* InputEvents::Running() {
  Engine* e = Engine::current();
  return e ? &e->GetService<InputEvents>() : nullptr;
}

void InputEvents::Push(const InputEvent& e) {
  if (InputEvents* self = Running()) self->pending_.push_back(e);
}

const std::vector<InputEvent>& InputEvents::Current() {
  static const std::vector<InputEvent> none;
  InputEvents* self = Running();
  if (!self) return none;
  // What is pushed after a frame's first read waits in pending_ for the next frame that reads.
  if (Time::frameCount() != self->frame_) {
    self->frame_ = Time::frameCount();
    self->current_ = std::move(self->pending_);
    self->pending_.clear();
  }
  return self->current_;
}

void InputEvents::Clear() {
  if (InputEvents* self = Running()) {
    self->pending_.clear();
    self->current_.clear();
    self->frame_ = -1;
  }
}

}  // namespace velmora
