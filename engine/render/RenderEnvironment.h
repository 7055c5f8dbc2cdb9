#pragma once
#include <glm/glm.hpp>

namespace velmora {

class Camera;
class Light;
class PostProcessVolume;
class RenderSettings;
class Shader;

// The scene's light and air as every lit shader of a view sees it: the sky gradient and sun, the
// sky and ground ambient light, fog, exposure, the camera's grading, and whether the view keeps
// light linear for a later tone mapping or tone maps as it draws. The common shader code
// (shaders::kCommon) reads these uniforms.
struct RenderEnvironment {
  glm::vec3 skyTop{0.0f}, skyHorizon{0.0f}, skyGround{0.0f};  // display colours
  glm::vec3 sunDirection{0, 1, 0};  // towards the sun
  glm::vec3 sunColor{0.0f};         // linear, times intensity
  float sunDiscSize = 0.0f;         // degrees across; 0: no disc
  float skyHaze = 0.0f;
  glm::vec3 ambientSky{0.0f}, ambientEquator{0.0f}, ambientGround{0.0f};  // linear
  int fogMode = 0;
  glm::vec4 fogParams{0.0f};  // density, start, end, 1 when the fog takes the sky's colour
  glm::vec3 fogColor{0.0f};   // linear
  float exposure = 1.0f;      // multiplier
  bool graded = false;
  glm::vec4 grade{1, 0, 0, 0};  // exposure, temperature, tint, saturation
  bool linearOutput = false;

  // From the scene's settings (defaults without), its sun, its post-processing volume (the
  // exposure) and the camera's grading (none for null).
  static RenderEnvironment From(const RenderSettings* settings, const Light* sun, const PostProcessVolume* volume,
                                const Camera* camera);
  void Apply(Shader& shader) const;
};

}  // namespace velmora
