#pragma once
#include <glm/glm.hpp>

#include <array>
#include <ostream>

namespace velmora {

// The state of a car after one physics step, as the lab writes it.
struct CarLabSample {
  struct Wheel {
    float slip = 0.0f;       // slip ratio
    float slipAngle = 0.0f;  // degrees
    float fx = 0.0f, fy = 0.0f;  // tyre force of the step along and across the wheel, N
    float load = 0.0f;       // vertical tyre load, N; 0 in the air
    float omega = 0.0f;      // spin, rad/s
  };
  float t = 0.0f;
  glm::vec3 position{0.0f};
  float speedKmh = 0.0f;
  int gear = 0;
  float rpm = 0.0f;
  std::array<Wheel, 4> wheels;

  static void WriteHeader(std::ostream& out);
  void WriteRow(std::ostream& out) const;
};

}  // namespace velmora
