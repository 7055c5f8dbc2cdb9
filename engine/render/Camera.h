#pragma once
#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/reflect/Record.h"
#include "engine/render/RenderTexture.h"

namespace velmora {

// Looks along its object's forward (+z) with a vertical field of view in degrees. Cameras
// draw in order of depth; one with a target texture draws into that instead of the window.
class Camera : public Component {
 public:
  enum ClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };
  enum Antialiasing { NoAntialiasing = 0, FastApproximate = 1 };

  float fieldOfView = 60.0f;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  float depth = 0.0f;
  int cullingMask = -1;  // bit per layer
  int clearFlags = Skybox;
  Color backgroundColor{0.19f, 0.3f, 0.47f, 1.0f};
  std::string targetTextureName;  // a named render texture
  int targetWidth = 512, targetHeight = 512;
  int rendererIndex = -1;  // render path 0 to 4 (RenderPath); -1: the finest
  int antialiasing = NoAntialiasing;
  VELMORA_FIELDS(Camera, fieldOfView, nearClipPlane, farClipPlane, depth, cullingMask, clearFlags, backgroundColor,
                 targetTextureName, targetWidth, targetHeight, rendererIndex, antialiasing)

  void OnEnable() override;
  void OnDisable() override;

  // The enabled camera tagged "MainCamera", else null.
  static Camera* main();
  // Enabled cameras by depth (in the order they were enabled among equals).
  static std::vector<Camera*> allCameras();

  std::shared_ptr<RenderTexture> targetTexture() const;
  void SetTargetTexture(std::shared_ptr<RenderTexture> t) { target_ = std::move(t); }

  // Draws this camera now into its target, even while disabled (a no-op without a window).
  void Render();

  // Matrices in GL conventions: the view mirrors z, so the game's left-handed world
  // becomes the right-handed space GL expects.
  glm::mat4 worldToCameraMatrix() const;
  glm::mat4 projectionMatrix(float aspect) const;
  // Screen pixels (origin bottom left) and depth in world units, as the game reads them.
  glm::vec3 WorldToScreenPoint(const glm::vec3& world, int screenWidth, int screenHeight) const;
  // The world direction (unit length) from the camera through a screen pixel, for picking.
  glm::vec3 ScreenPointToDirection(const glm::vec2& screen, int screenWidth, int screenHeight) const;

 private:
  mutable std::shared_ptr<RenderTexture> target_;
};

}  // namespace velmora
