#pragma once
#include <glm/glm.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

// Fingers on the screen, in the order they touched down; positions in screen pixels.
class Touchscreen {
 public:
  struct Touch {
    int64_t id = 0;
    glm::vec2 position{0.0f};
  };

  void Down(int64_t id, glm::vec2 position);
  void Move(int64_t id, glm::vec2 position);
  void Up(int64_t id);
  void ReleaseAll() { touches_.clear(); }
  const std::vector<Touch>& touches() const { return touches_; }

  // "touch*/…" and "primaryTouch/…" both follow the first finger down.
  static bool HasControl(const std::string& control);
  glm::vec4 Read(const std::string& control) const;

 private:
  std::vector<Touch> touches_;
};

}  // namespace velmora
