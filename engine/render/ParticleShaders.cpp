#include "engine/render/ParticleShaders.h"

#include <string>

#include "engine/render/ShaderSources.h"

namespace velmora::shaders {

const char* const kParticleVertex = R"(#version 330 core
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 aPositionSize;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aRotationSoftness;
uniform mat4 uViewProj, uView;
uniform vec3 uCameraRight, uCameraUp;
out vec2 vUv;
out vec4 vColor;
out vec3 vWorld;
out float vDistance;
out float vSoftness;
void main() {
  float a = radians(aRotationSoftness.x);
  vec2 c = mat2(cos(a), sin(a), -sin(a), cos(a)) * aCorner * 0.5 * aPositionSize.w;
  vec3 world = aPositionSize.xyz + uCameraRight * c.x + uCameraUp * c.y;
  vUv = aCorner * 0.5 + 0.5;
  vColor = aColor;
  vWorld = world;
  vDistance = -(uView * vec4(world, 1.0)).z;
  vSoftness = aRotationSoftness.y;
  gl_Position = uViewProj * vec4(world, 1.0);
}
)";

// A disc that thins out towards its rim (or the texture's alpha), faded over the softness
// where the scene behind is close, so a puff lying on the road shows no hard line. Blended
// sprites (smoke, dust) take the sky's and the sun's light; additive ones (flames, sparks) glow.
static const std::string kFragment = std::string("#version 330 core\n") + kCommon + R"(
in vec2 vUv;
in vec4 vColor;
in vec3 vWorld;
in float vDistance;
in float vSoftness;
out vec4 fragColor;
uniform int uHasTexture;
uniform sampler2D uTexture;
uniform int uSoftOn;
uniform sampler2D uDepth;
uniform vec2 uDepthParams;  // projection [2][2] and [3][2]
uniform vec2 uViewport;
uniform int uAdditive;
void main() {
  vec4 c = vColor;
  if (uHasTexture != 0) {
    c *= texture(uTexture, vUv);
  } else {
    float r = length(vUv * 2.0 - 1.0);
    float disc = clamp(1.0 - r * r, 0.0, 1.0);
    c.a *= disc * disc;
  }
  if (uSoftOn != 0 && vSoftness > 0.0) {
    float z = texture(uDepth, gl_FragCoord.xy / uViewport).r * 2.0 - 1.0;
    float scene = uDepthParams.y / (z + uDepthParams.x);
    c.a *= clamp((scene - vDistance) / vSoftness, 0.0, 1.0);
  }
  if (c.a <= 0.002) discard;
  vec3 light = uAdditive != 0 ? vec3(2.0) : Ambient(vec3(0.0, 1.0, 0.0)) + uSunColor * 0.6;
  fragColor = vec4(Output(ApplyFog(ToLinear(c.rgb) * light, vWorld)), c.a);
}
)";
const char* const kParticleFragment = kFragment.c_str();

}  // namespace velmora::shaders
