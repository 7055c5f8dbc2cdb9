#pragma once
#include <glm/glm.hpp>

#include <array>
#include <string>

namespace velmora {

// The pointer: position in screen pixels (origin bottom left), this frame's motion and
// scroll, and the held buttons (1 left, 2 middle, 3 right).
class Mouse {
 public:
  glm::vec2 position{0.0f};
  glm::vec2 delta{0.0f};
  glm::vec2 scroll{0.0f};

  void SetButton(int button, bool down);
  bool IsPressed(int button) const;
  void ReleaseAll() { buttons_.fill(false); }
  // Motion and scroll count per frame.
  void BeginFrame() {
    delta = glm::vec2(0.0f);
    scroll = glm::vec2(0.0f);
  }

  static bool HasControl(const std::string& control);
  glm::vec4 Read(const std::string& control) const;

 private:
  std::array<bool, 4> buttons_{};
};

}  // namespace velmora
