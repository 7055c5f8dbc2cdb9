#pragma once
#include <glm/gtc/quaternion.hpp>

namespace velmora {

// The device's orientation sensor, which phones have and desktops do not: current() is none
// here, so tilt steering finds nothing to enable.
class AttitudeSensor {
 public:
  static AttitudeSensor* current() { return nullptr; }

  void Enable() { enabled_ = true; }
  void Disable() { enabled_ = false; }
  bool enabled() const { return enabled_; }
  glm::quat attitude() const { return attitude_; }

 private:
  bool enabled_ = false;
  glm::quat attitude_{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace velmora
