#pragma once
#include <glm/glm.hpp>

#include <array>

#include "engine/render/RenderEnvironment.h"
#include "engine/render/RenderStats.h"

namespace velmora {

class Camera;
class Shader;

// One picture being drawn: a camera's, or a face of a reflection probe (no camera then). Passes
// draw with its matrices and environment and count what they send in its statistics.
struct RenderView {
  const Camera* camera = nullptr;
  glm::mat4 view{1.0f}, projection{1.0f}, viewProj{1.0f};
  glm::vec3 position{0.0f}, forward{0, 0, 1};
  float fieldOfView = 60.0f;
  int width = 1, height = 1;
  int cullingMask = -1;
  bool mirrored = false;  // the view turns the world's handedness round: front faces wind clockwise
  std::array<glm::vec4, 6> planes{};
  RenderEnvironment environment;
  RenderStats* stats = nullptr;

  void SetMatrices(const glm::mat4& view, const glm::mat4& projection);
  bool SeesLayer(int layer) const { return (cullingMask >> (layer & 31)) & 1; }
  // A sphere inside or across the view's frustum.
  bool Visible(const glm::vec3& centre, float radius) const;
  // Frustum planes (x, y, z towards the inside, w) of a view-projection matrix.
  static std::array<glm::vec4, 6> Planes(const glm::mat4& viewProj);
  // The view's matrices, camera position and environment for a program built on shaders::kCommon.
  void Apply(Shader& shader) const;
  void CountDraw(long triangles) const;
};

}  // namespace velmora
