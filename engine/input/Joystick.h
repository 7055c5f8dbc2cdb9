#pragma once
#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace velmora {

// A controller without the standard pad layout: its first two axes are the stick (y up) and
// its first button the trigger.
class Joystick {
 public:
  int id = 0;
  std::string name;
  std::vector<float> axes;
  std::vector<bool> buttons;

  glm::vec2 stick() const;

  static bool HasControl(const std::string& control) { return control == "stick" || control == "trigger"; }
  glm::vec4 Read(const std::string& control) const;
};

}  // namespace velmora
