#pragma once
#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

namespace velmora::mapgen {

// A frame on the map: an origin on the ground and a heading (degrees about +y, 0 along +z).
struct Site {
  glm::vec3 origin{0};
  float yaw = 0;
  float toRoad = 0;  // metres from the origin back to the edge of the road it faces

  glm::mat4 Matrix() const {
    return glm::rotate(glm::translate(glm::mat4(1.0f), origin), glm::radians(yaw), glm::vec3(0, 1, 0));
  }
  glm::vec3 ToWorld(glm::vec3 local) const { return glm::vec3(Matrix() * glm::vec4(local, 1.0f)); }
  glm::vec2 ToWorld2(glm::vec2 local) const {
    glm::vec3 w = ToWorld({local.x, 0, local.y});
    return {w.x, w.z};
  }
  // Metres outside a rectangle of the frame spanning x in -extent.x/2..extent.x/2 and z in 0..extent.y.
  float Outside(glm::vec2 world, glm::vec2 extent) const {
    glm::vec3 l = glm::vec3(glm::inverse(Matrix()) * glm::vec4(world.x, origin.y, world.y, 1.0f));
    float dx = std::max(std::abs(l.x) - extent.x * 0.5f, 0.0f);
    float dz = std::max(std::max(-l.z, l.z - extent.y), 0.0f);
    return std::sqrt(dx * dx + dz * dz);
  }
};

}  // namespace velmora::mapgen
