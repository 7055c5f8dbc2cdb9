/*
 * Gathers a view's sky, light, fog, exposure and grading into plain values, then uploads them as
 * uniforms. From starts at the struct's own defaults and overwrites what its inputs provide, so a
 * missing sun, volume or camera leaves a neutral value. Sky, fog, sun size and exposure numbers
 * are made finite there. Apply copies the fields as they stand, so a caller that adjusts one, as
 * the renderer does with linearOutput, must do it between the two calls.
 */
#include "engine/render/RenderEnvironment.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/ColorGrading.h"
#include "engine/render/Light.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"

namespace velmora {

namespace {
// Negative channels are raised to 0 first, because pow of a negative base is undefined. A display
// value of 0.5 becomes about 0.22.
glm::vec3 Linear(const Color& c) { return glm::pow(glm::max(c.rgb(), glm::vec3(0.0f)), glm::vec3(2.2f)); }
// Needed ahead of std::clamp and std::max, whose comparisons with NaN are false and would let it
// through.
float Finite(float v, float fallback) { return std::isfinite(v) ? v : fallback; }
}  // namespace

RenderEnvironment RenderEnvironment::From(const RenderSettings* settings, const Light* sun,
                                          const PostProcessVolume* volume, const Camera* camera) {
  static const RenderSettings defaults;
  const RenderSettings& s = settings ? *settings : defaults;
  RenderEnvironment e;
  e.skyTop = s.skyTopColor.rgb();
  e.skyHorizon = s.skyHorizonColor.rgb();
  e.skyGround = s.skyGroundColor.rgb();
  if (sun) {
    // Forward is the way the light travels, so its negation points back at the sun.
    e.sunDirection = -sun->transform()->forward();
    e.sunColor = Linear(sun->color) * std::max(Finite(sun->intensity, 0.0f), 0.0f);
  }
  e.sunDiscSize = std::clamp(Finite(s.sunSize, 0.0f), 0.0f, 20.0f);
  e.skyHaze = std::clamp(Finite(s.skyHaze, 0.0f), 0.0f, 1.0f);
  if (s.ambientMode == RenderSettings::Trilight) {
    e.ambientSky = Linear(s.ambientSkyColor);
    e.ambientEquator = Linear(s.ambientEquatorColor);
    e.ambientGround = Linear(s.ambientGroundColor);
  } else {
    // Flat light still dims a little towards the ground, as surfaces facing down see less sky.
    e.ambientSky = Linear(s.ambientLight);
    e.ambientEquator = e.ambientSky * 0.75f;
    e.ambientGround = e.ambientSky * 0.5f;
  }
  // Mode 0 is no fog. Out-of-range modes go to the nearest end: 7 becomes 3, -2 becomes 0.
  e.fogMode = s.fog ? std::clamp(s.fogMode, 0, 3) : 0;
  e.fogParams = {std::max(Finite(s.fogDensity, 0.0f), 0.0f), Finite(s.fogStartDistance, 0.0f),
                 Finite(s.fogEndDistance, 0.0f), s.fogColorFromSky ? 1.0f : 0.0f};
  e.fogColor = Linear(s.fogColor);
  // Exposure is in powers of two: 1 doubles the light, -1 halves it, and the clamp keeps the
  // multiplier between 1/1024 and 1024.
  if (volume) e.exposure = std::exp2(std::clamp(Finite(volume->postExposure, 0.0f), -10.0f, 10.0f));
  if (camera)
    if (const auto* g = camera->gameObject()->GetComponent<ColorGrading>(); g && g->enabled()) {
      e.graded = true;
      e.grade = {g->exposure, g->temperature, g->tint, g->saturation};
    }
  return e;
}

void RenderEnvironment::Apply(Shader& s) const {
  s.Set("uSkyTop", skyTop);
  s.Set("uSkyHaze", skyHaze);
  s.Set("uSkyHorizon", skyHorizon);
  s.Set("uSkyGround", skyGround);
  s.Set("uSunDir", sunDirection);
  s.Set("uSunColor", sunColor);
  // The cosine of the disc's half angle: 2 degrees across gives cos(1°), about 0.99985. With no
  // disc it is 2, which no cosine reaches.
  s.Set("uSunDisc", sunDiscSize > 0.0f ? std::cos(glm::radians(sunDiscSize * 0.5f)) : 2.0f);
  s.Set("uAmbientSky", ambientSky);
  s.Set("uAmbientEquator", ambientEquator);
  s.Set("uAmbientGround", ambientGround);
  s.Set("uFogMode", fogMode);
  s.Set("uFogParams", fogParams);
  s.Set("uFogColor", fogColor);
  s.Set("uExposure", exposure);
  s.Set("uGradeOn", graded ? 1 : 0);
  s.Set("uGrade", grade);
  s.Set("uLinearOutput", linearOutput ? 1 : 0);
}

}  // namespace velmora
