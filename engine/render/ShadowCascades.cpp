#include "engine/render/ShadowCascades.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {
// Blend of even and geometric slicing: geometric alone leaves the first slice a few metres long.
constexpr float kGeometricShare = 0.7f;
// How far behind a slice, towards the sun, its map still catches what casts shadows into it.
constexpr float kCasterReach = 150.0f;
}  // namespace

ShadowCascades ShadowCascades::Compute(const View& v, const glm::vec3& towardsSun, float distance, int count,
                                       int resolution) {
  ShadowCascades c;
  c.count = std::clamp(count, 1, kMax);
  float nearPlane = std::max(v.nearPlane, 0.01f);
  distance = std::max(distance, nearPlane * 2.0f);
  resolution = std::max(resolution, 16);
  float tanY = std::tan(glm::radians(std::clamp(v.fieldOfView, 1.0f, 179.0f)) * 0.5f);
  float tanX = tanY * std::max(v.aspect, 1e-3f);
  glm::vec3 dir = -glm::normalize(towardsSun);
  glm::vec3 up = std::abs(dir.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
  glm::mat4 look = glm::lookAtLH(glm::vec3(0.0f), dir, up);
  glm::mat4 unlook = glm::inverse(look);
  float from = nearPlane;
  for (int i = 0; i < c.count; ++i) {
    float t = static_cast<float>(i + 1) / static_cast<float>(c.count);
    float geometric = nearPlane * std::pow(distance / nearPlane, t);
    float even = nearPlane + (distance - nearPlane) * t;
    float to = i + 1 == c.count ? distance : kGeometricShare * geometric + (1.0f - kGeometricShare) * even;
    c.splits[static_cast<size_t>(i)] = to;
    // The sphere through the slice's far corners and centred on its axis holds all eight corners.
    float k = tanX * tanX + tanY * tanY;
    float z = std::min(0.5f * (from + to) * (1.0f + k), to);
    glm::vec3 centre = v.position + v.forward * z;
    float farSide = std::sqrt(to * to * k + (to - z) * (to - z));
    float nearSide = std::sqrt(from * from * k + (z - from) * (z - from));
    float radius = std::max(farSide, nearSide);
    float texel = 2.0f * radius / static_cast<float>(resolution);
    glm::vec3 lc = glm::vec3(look * glm::vec4(centre, 1.0f));
    lc.x = std::floor(lc.x / texel) * texel;
    lc.y = std::floor(lc.y / texel) * texel;
    centre = glm::vec3(unlook * glm::vec4(lc, 1.0f));
    float back = radius + kCasterReach;
    glm::mat4 view = glm::lookAtLH(centre - dir * back, centre, up);
    glm::mat4 proj = glm::orthoLH_NO(-radius, radius, -radius, radius, 0.0f, back + radius);
    c.viewProj[static_cast<size_t>(i)] = proj * view;
    c.texelSize[static_cast<size_t>(i)] = texel;
    from = to;
  }
  return c;
}


}  // namespace velmora
