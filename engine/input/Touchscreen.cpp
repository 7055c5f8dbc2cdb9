/*
 * Tracks fingers in a list whose front entry answers every control read; when that finger lifts,
 * the next oldest takes over.
 */
#include "engine/input/Touchscreen.h"

#include <algorithm>

namespace velmora {

void Touchscreen::Down(int64_t id, glm::vec2 position) {
  // Drops a leftover touch with this id, so ids stay unique and the finger joins at the end.
  Up(id);
  touches_.push_back(Touch{id, position});
}

void Touchscreen::Move(int64_t id, glm::vec2 position) {
  for (auto& t : touches_)
    if (t.id == id) t.position = position;
}

void Touchscreen::Up(int64_t id) {
  touches_.erase(std::remove_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.id == id; }),
                 touches_.end());
}

bool Touchscreen::HasControl(const std::string& control) {
  return control == "touch*/position" || control == "touch*/press" || control == "primaryTouch/position" ||
         control == "primaryTouch/press";
}

glm::vec4 Touchscreen::Read(const std::string& control) const {
  // Without a finger, position also reads (0, 0); press tells the two apart.
  if (touches_.empty()) return glm::vec4(0.0f);
  if (control.ends_with("/position")) return glm::vec4(touches_.front().position, 0, 0);
  return glm::vec4(1, 0, 0, 0);
}

}  // namespace velmora
