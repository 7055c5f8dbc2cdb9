/*
 * Keeps enabled cameras in the current RenderRegistry and turns a camera's pose and lens into
 * matrices and screen conversions. WorldToScreenPoint runs a point through the view and projection
 * matrices. ScreenPointToDirection goes the other way from the rotation and field of view alone,
 * so the clip planes play no part in it.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/RenderRegistry.h"

namespace velmora {

VELMORA_COMPONENT(Camera);

void Camera::OnEnable() { RenderRegistry::Current().Add(this); }
void Camera::OnDisable() { RenderRegistry::Current().Remove(this); }

Camera* Camera::main() {
  for (Camera* c : RenderRegistry::Current().All<Camera>())
    if (c->gameObject()->CompareTag("MainCamera")) return c;
  return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> out = RenderRegistry::Current().All<Camera>();
  std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
  return out;
}

std::shared_ptr<RenderTexture> Camera::targetTexture() const {
  // The name is looked up only while no target is held. After that, changes to the name or size
  // have no effect until target_ is cleared.
  if (!target_ && !targetTextureName.empty()) target_ = RenderTexture::Get(targetTextureName, targetWidth, targetHeight);
  return target_;
}

void Camera::Render() {
  if (Renderer* r = Renderer::instance()) r->RenderCamera(*this);
}

glm::mat4 Camera::worldToCameraMatrix() const {
  glm::mat4 world = glm::translate(glm::mat4(1.0f), transform()->position()) * glm::mat4_cast(transform()->rotation());
  // The z flip comes after the inverse: a point 5 units ahead has z = 5 in the camera's own space
  // and -5 here.
  return glm::scale(glm::mat4(1.0f), glm::vec3(1, 1, -1)) * glm::inverse(world);
}

glm::mat4 Camera::projectionMatrix(float aspect) const {
  // Keeps the far plane beyond a positive near plane however small the scale: near 0.3 with scale
  // 0 gives 0.6.
  float far = std::max(farClipPlane * QualitySettings::drawDistanceScale, nearClipPlane * 2.0f);
  return glm::perspective(glm::radians(fieldOfView), aspect, nearClipPlane, far);
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world, int w, int h) const {
  glm::vec4 view = worldToCameraMatrix() * glm::vec4(world, 1.0f);
  glm::vec4 clip = projectionMatrix(static_cast<float>(w) / static_cast<float>(h)) * view;
  // A point level with the camera has w near 0, which would divide by zero.
  glm::vec3 ndc = glm::vec3(clip) / (std::abs(clip.w) > 1e-9f ? clip.w : 1e-9f);
  return {(ndc.x * 0.5f + 0.5f) * w, (ndc.y * 0.5f + 0.5f) * h, -view.z};
}

glm::vec3 Camera::ScreenPointToDirection(const glm::vec2& screen, int w, int h) const {
  const float aspect = static_cast<float>(w) / static_cast<float>(h);
  const float t = std::tan(glm::radians(fieldOfView) * 0.5f);
  const glm::vec2 ndc(screen.x / static_cast<float>(w) * 2.0f - 1.0f, screen.y / static_cast<float>(h) * 2.0f - 1.0f);
  return glm::normalize(transform()->rotation() * glm::vec3(ndc.x * t * aspect, ndc.y * t, 1.0f));
}

}  // namespace velmora
