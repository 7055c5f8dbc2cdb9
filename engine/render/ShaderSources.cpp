#include "engine/render/ShaderSources.h"

namespace velmora::shaders {

// Colours arrive in sRGB; lighting runs in linear light, the camera's grading applies there, and the
// result is tone mapped back.
#define VM_COMMON                                                                  \
  "vec3 ToLinear(vec3 c) { return pow(max(c, vec3(0.0)), vec3(2.2)); }\n"          \
  "uniform vec3 uSkyTop, uSkyHorizon, uSkyGround;\n"                               \
  "vec3 Sky(vec3 d) {\n"                                                           \
  "  float y = normalize(d).y;\n"                                                  \
  "  vec3 up = mix(ToLinear(uSkyHorizon), ToLinear(uSkyTop), pow(clamp(y, 0.0, 1.0), 0.6));\n" \
  "  vec3 down = mix(ToLinear(uSkyHorizon), ToLinear(uSkyGround), pow(clamp(-y * 4.0, 0.0, 1.0), 0.5));\n" \
  "  return y >= 0.0 ? up : down;\n"                                               \
  "}\n"                                                                            \
  "uniform int uGradeOn;\n"                                                        \
  "uniform vec4 uGrade;\n"                                                         \
  "vec3 Grade(vec3 c) {\n"                                                         \
  "  if (uGradeOn == 0) return c;\n"                                               \
  "  vec2 shift = uGrade.yz / 100.0;\n"                                            \
  "  c *= max(uGrade.x, 0.0) * vec3(1.0 + 0.2 * shift.x, 1.0 - 0.2 * shift.y, 1.0 - 0.2 * shift.x);\n" \
  "  float grey = dot(c, vec3(0.2126, 0.7152, 0.0722));\n"                          \
  "  return max(mix(vec3(grey), c, 1.0 + uGrade.w / 100.0), vec3(0.0));\n"          \
  "}\n"                                                                            \
  "vec3 ToDisplay(vec3 c) {\n"                                                     \
  "  c = Grade(c);\n"                                                              \
  "  c = clamp((c * (2.51 * c + 0.03)) / (c * (2.43 * c + 0.59) + 0.14), 0.0, 1.0);\n" \
  "  return pow(c, vec3(1.0 / 2.2));\n"                                            \
  "}\n"

const char* const kStandardVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec2 aUv;
uniform mat4 uModel, uViewProj;
uniform mat3 uNormalMatrix;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
out vec2 vUv;
void main() {
  vec4 w = uModel * vec4(aPosition, 1.0);
  vWorld = w.xyz;
  vNormal = uNormalMatrix * aNormal;
  vColor = aColor;
  vUv = aUv;
  gl_Position = uViewProj * w;
}
)";

const char* const kStandardFragment = "#version 330 core\n" VM_COMMON R"(
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
in vec2 vUv;
out vec4 fragColor;
uniform vec3 uCameraPos, uLightDir, uLightColor, uAmbient;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform float uGlossiness, uMetallic, uDirt;
uniform int uHasTexture;
uniform sampler2D uMainTex;
uniform int uShadowOn;
uniform float uShadowStrength, uShadowTexel;
uniform mat4 uLightViewProj;
uniform sampler2DShadow uShadowMap;
uniform int uFogMode;
uniform vec4 uFogParams;  // density, start, end
uniform vec3 uFogColor;

float Shadow(vec3 n, float ndl) {
  if (uShadowOn == 0) return 1.0;
  vec3 p = vWorld + n * uShadowTexel * 1.5;
  vec4 c = uLightViewProj * vec4(p, 1.0);
  vec3 s = c.xyz / c.w * 0.5 + 0.5;
  if (s.x <= 0.0 || s.x >= 1.0 || s.y <= 0.0 || s.y >= 1.0 || s.z >= 1.0) return 1.0;
  float bias = 0.0004 + 0.0015 * (1.0 - ndl);
  float texel = 1.0 / float(textureSize(uShadowMap, 0).x);
  float lit = 0.0;
  for (int x = -1; x <= 1; ++x)
    for (int y = -1; y <= 1; ++y)
      lit += texture(uShadowMap, vec3(s.xy + vec2(x, y) * texel, s.z - bias));
  return mix(1.0, lit / 9.0, uShadowStrength);
}

void main() {
  vec4 base = uColor * vColor;
  if (uHasTexture != 0) base *= texture(uMainTex, vUv);
  vec3 albedo = ToLinear(base.rgb);
  albedo = mix(albedo, ToLinear(vec3(0.42, 0.34, 0.25)), clamp(uDirt / 5.0, 0.0, 1.0) * 0.7);
  vec3 n = normalize(vNormal);
  vec3 v = normalize(uCameraPos - vWorld);
  if (dot(n, v) < 0.0 && !gl_FrontFacing) n = -n;
  vec3 l = normalize(uLightDir);
  vec3 h = normalize(l + v);
  float ndl = max(dot(n, l), 0.0);
  float gloss = clamp(uGlossiness, 0.0, 1.0);
  float metal = clamp(uMetallic, 0.0, 1.0);
  vec3 f0 = mix(vec3(0.04), albedo, metal);
  float fresnel = pow(1.0 - max(dot(n, v), 0.0), 5.0);
  vec3 f = f0 + (1.0 - f0) * fresnel * gloss;
  float power = exp2(10.0 * gloss + 1.0);
  float spec = pow(max(dot(n, h), 0.0), power) * (power + 2.0) / 8.0;
  float shadow = Shadow(n, ndl);
  vec3 light = ToLinear(uLightColor) * ndl * shadow;
  vec3 diffuse = albedo * (1.0 - metal) * (light + ToLinear(uAmbient) * (0.75 + 0.25 * n.y));
  vec3 specular = light * spec * f;
  vec3 reflection = Sky(reflect(-v, n)) * f * gloss * (0.35 + 0.65 * shadow);
  vec3 color = diffuse + specular + reflection + ToLinear(uEmission);
  if (uFogMode != 0) {
    float d = length(uCameraPos - vWorld);
    float k = 1.0;
    if (uFogMode == 1) k = clamp((uFogParams.z - d) / max(uFogParams.z - uFogParams.y, 0.001), 0.0, 1.0);
    else if (uFogMode == 2) k = exp(-uFogParams.x * d);
    else k = exp(-pow(uFogParams.x * d, 2.0));
    color = mix(ToLinear(uFogColor), color, k);
  }
  fragColor = vec4(ToDisplay(color), base.a);
}
)";

const char* const kShadowVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel, uViewProj;
void main() { gl_Position = uViewProj * uModel * vec4(aPosition, 1.0); }
)";

const char* const kShadowFragment = R"(#version 330 core
void main() {}
)";

const char* const kSkyVertex = R"(#version 330 core
out vec2 vNdc;
void main() {
  vec2 p = vec2((gl_VertexID == 1) ? 3.0 : -1.0, (gl_VertexID == 2) ? 3.0 : -1.0);
  vNdc = p;
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

const char* const kSkyFragment = "#version 330 core\n" VM_COMMON R"(
in vec2 vNdc;
out vec4 fragColor;
uniform mat4 uInverseViewProj;
uniform vec3 uCameraPos;
void main() {
  vec4 far = uInverseViewProj * vec4(vNdc, 1.0, 1.0);
  vec3 dir = far.xyz / far.w - uCameraPos;
  fragColor = vec4(ToDisplay(Sky(dir)), 1.0);
}
)";

const char* const kUiVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aShape;   // position from the rect centre, half size (pixels)
layout(location = 4) in vec4 aParams;  // corner radius, mode, outline thickness, radial fill
uniform vec2 uViewSize;
out vec2 vUv;
out vec4 vColor;
out vec4 vShape;
out vec4 vParams;
void main() {
  vUv = aUv;
  vColor = aColor;
  vShape = aShape;
  vParams = aParams;
  gl_Position = vec4(aPosition / uViewSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Modes: 0 flat colour, 1 texture, 2 coverage mask (glyphs) in the red channel. A radius
// rounds the corners by distance to the edge; a thickness keeps only an outline. A radial
// fill below 1.5 keeps that fraction of the turn (negative: anticlockwise) from the start
// angle held in uv.x.
const char* const kUiFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
in vec4 vShape;
in vec4 vParams;
out vec4 fragColor;
uniform sampler2D uTexture;
void main() {
  vec4 c = vColor;
  int mode = int(vParams.y + 0.5);
  if (mode == 1) c *= texture(uTexture, vUv);
  else if (mode == 2) c.a *= texture(uTexture, vUv).r;
  float r = vParams.x, t = vParams.z;
  if (r > 0.0 || t > 0.0) {
    vec2 q = abs(vShape.xy) - vShape.zw + vec2(r);
    float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
    if (t > 0.0) d = abs(d + t * 0.5) - t * 0.5;
    c.a *= clamp(0.5 - d, 0.0, 1.0);
  }
  float fill = vParams.w;
  if (mode == 0 && abs(fill) < 1.5) {
    float a = atan(vShape.y, vShape.x);
    float turn = 6.28318530718;
    float from = fill >= 0.0 ? mod(vUv.x - a, turn) : mod(a - vUv.x, turn);
    if (from > abs(fill) * turn) discard;
  }
  fragColor = c;
}
)";

// Depth of field and camera motion blur in one gather over the camera's offscreen picture. Tap k
// lies on a disc of the pixel's blur radius (golden-angle spiral) and at time k along the pixel's
// motion. A tap counts for depth of field only when its own blur reaches back to the pixel, so
// sharp things do not bleed onto blurred ones behind them.
const char* const kPostFragment = R"(#version 330 core
in vec2 vNdc;
out vec4 fragColor;
uniform sampler2D uColor;
uniform sampler2D uDepth;
uniform vec2 uDepthParams;    // projection [2][2] and [3][2], to undo the depth mapping
uniform int uTaps;
uniform int uFocusOn;
uniform vec4 uFocus;          // focus depth, half focal range, lens strength, max radius (pixels)
uniform int uMotionOn;
uniform mat4 uReproject;      // this frame's clip space to the previous frame's
uniform float uShutter;       // fraction of the frame's motion to smear over
uniform float uMaxMotion;     // longest smear, in uv

float LinearDepth(vec2 uv) {
  float z = texture(uDepth, uv).r * 2.0 - 1.0;
  return uDepthParams.y / (z + uDepthParams.x);
}

float Blur(float depth) {
  if (uFocusOn == 0) return 0.0;
  float away = max(abs(depth - uFocus.x) - uFocus.y, 0.0) / max(depth, 1e-4);
  return uFocus.w * min(away * uFocus.z, 1.0);
}

void main() {
  vec2 uv = vNdc * 0.5 + 0.5;
  vec2 size = vec2(textureSize(uColor, 0));
  vec4 centre = texture(uColor, uv);
  float depth = LinearDepth(uv);
  float radius = Blur(depth);
  vec2 motion = vec2(0.0);
  if (uMotionOn != 0) {
    vec4 prev = uReproject * vec4(vNdc, texture(uDepth, uv).r * 2.0 - 1.0, 1.0);
    motion = (uv - (prev.xy / prev.w * 0.5 + 0.5)) * uShutter;
    float len = length(motion);
    if (len > uMaxMotion) motion *= uMaxMotion / len;
  }
  vec4 sum = vec4(0.0);
  float weight = 0.0;
  for (int k = 0; k < uTaps; ++k) {
    float f = (float(k) + 0.5) / float(uTaps);
    float a = float(k) * 2.39996323;
    vec2 disc = vec2(cos(a), sin(a)) * sqrt(f) * radius;
    vec2 p = uv + disc / size + motion * (f - 0.5);
    float w = 1.0;
    if (uFocusOn != 0) w = clamp(Blur(LinearDepth(p)) - length(disc) + 1.0, 0.0, 1.0);
    sum += texture(uColor, p) * w;
    weight += w;
  }
  fragColor = weight > 1e-3 ? sum / weight : centre;
}
)";

#undef VM_COMMON

}  // namespace velmora::shaders
