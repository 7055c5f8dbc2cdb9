#pragma once
#include <glm/glm.hpp>

#include <array>

namespace velmora {

// How the sun's shadows cover a camera's view: the view out to the shadow distance is cut into up
// to four slices, short near the camera and longer further out, and each slice gets a square map
// seen from the sun. A slice's map covers the sphere round it, so it keeps its size as the camera
// turns, and sits on whole texels, so shadow edges stay still while the camera moves.
struct ShadowCascades {
  static constexpr int kMax = 4;

  struct View {
    glm::vec3 position{0.0f};
    glm::vec3 forward{0, 0, 1};
    float fieldOfView = 60.0f;  // vertical, degrees
    float aspect = 1.0f;
    float nearPlane = 0.3f;
  };

  int count = 0;
  std::array<float, kMax> splits{};  // far end of each slice, as depth along the view
  std::array<glm::mat4, kMax> viewProj{};
  std::array<float, kMax> texelSize{};  // world size of one texel of each map

  static ShadowCascades Compute(const View& view, const glm::vec3& towardsSun, float distance, int count,
                                int resolution);
};

}  // namespace velmora
