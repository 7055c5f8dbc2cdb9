/*
 * Holds the GLSL texts for lit surfaces, shadow depth, the sky, the interface and the full-screen
 * steps after the scene. The shared block goes into the standard, sky and composite fragments, so
 * one Sky function colours the background, the fog and the reflections without a probe. The
 * full-screen fragments read vNdc, the output of kSkyVertex. kFxaaFragment takes its luma from the
 * alpha that kCompositeFragment writes when uLumaAlpha is on, so it has to run after that step.
 * Uniform names and attribute locations here must match the code that feeds them, because GL
 * reports no error for a misspelt uniform.
 */
#include "engine/render/ShaderSources.h"

namespace velmora::shaders {

// Colours arrive in display values; lighting runs in linear light. A view that keeps light linear
// (drawn into a high-range picture) leaves exposure, grading and tone mapping to the final pass;
// otherwise Output applies them as each surface is drawn. The sky's gradient is blended in display
// values, so a warm horizon and a blue zenith meet in a clear blue rather than a linear grey.
#define VM_COMMON                                                                                 \
  "vec3 ToLinear(vec3 c) { return pow(max(c, vec3(0.0)), vec3(2.2)); }\n"                         \
  "uniform vec3 uCameraPos;\n"                                                                    \
  "uniform vec3 uSkyTop, uSkyHorizon, uSkyGround;\n"                                              \
  "uniform vec3 uSunDir, uSunColor;\n"                                                            \
  "uniform float uSunDisc;\n"                                                                     \
  "uniform float uSkyHaze;\n"                                                                     \
  "vec3 Sky(vec3 d) {\n"                                                                          \
  "  d = normalize(d);\n"                                                                         \
  "  float y = d.y;\n"                                                                            \
  "  float rise = uSkyHaze > 0.0 ? 1.0 - exp(-max(y, 0.0) / uSkyHaze) : pow(clamp(y, 0.0, 1.0), 0.6);\n" \
  "  vec3 up = ToLinear(mix(uSkyHorizon, uSkyTop, rise));\n"                                       \
  "  vec3 down = ToLinear(mix(uSkyHorizon, uSkyGround, pow(clamp(-y * 4.0, 0.0, 1.0), 0.5)));\n"  \
  "  vec3 c = y >= 0.0 ? up : down;\n"                                                            \
  "  if (uSunDisc <= 1.0) {\n"                                                                    \
  "    float cosA = dot(d, normalize(uSunDir));\n"                                                \
  "    float glow = pow(max(cosA, 0.0), 400.0) * 0.6 + pow(max(cosA, 0.0), 12.0) * 0.08;\n"        \
  "    float disc = smoothstep(uSunDisc - 0.00002, uSunDisc + 0.00002, cosA);\n"                  \
  "    c += uSunColor * (glow + disc * 40.0) * step(0.0, y + 0.02);\n"                            \
  "  }\n"                                                                                         \
  "  return c;\n"                                                                                 \
  "}\n"                                                                                           \
  "uniform vec3 uAmbientSky, uAmbientEquator, uAmbientGround;\n"                                  \
  "vec3 Ambient(vec3 n) {\n"                                                                      \
  "  return n.y >= 0.0 ? mix(uAmbientEquator, uAmbientSky, n.y) : mix(uAmbientEquator, uAmbientGround, -n.y);\n" \
  "}\n"                                                                                           \
  "uniform int uFogMode;\n"                                                                       \
  "uniform vec4 uFogParams;\n"                                                                    \
  "uniform vec3 uFogColor;\n"                                                                     \
  "vec3 ApplyFog(vec3 color, vec3 world) {\n"                                                     \
  "  if (uFogMode == 0) return color;\n"                                                          \
  "  vec3 toPoint = world - uCameraPos;\n"                                                        \
  "  float d = length(toPoint);\n"                                                                \
  "  float k = 1.0;\n"                                                                            \
  "  if (uFogMode == 1) k = clamp((uFogParams.z - d) / max(uFogParams.z - uFogParams.y, 0.001), 0.0, 1.0);\n" \
  "  else if (uFogMode == 2) k = exp(-uFogParams.x * d);\n"                                       \
  "  else k = exp(-pow(uFogParams.x * d, 2.0));\n"                                                \
  "  vec3 fog = uFogColor;\n"                                                                     \
  "  if (uFogParams.w > 0.5) fog = Sky(vec3(toPoint.x, max(toPoint.y, 0.0), toPoint.z) + vec3(0.0, 1e-4, 0.0));\n" \
  "  return mix(fog, color, k);\n"                                                                \
  "}\n"                                                                                           \
  "uniform float uExposure;\n"                                                                    \
  "uniform int uGradeOn;\n"                                                                       \
  "uniform vec4 uGrade;\n"                                                                        \
  "vec3 Grade(vec3 c) {\n"                                                                        \
  "  if (uGradeOn == 0) return c;\n"                                                              \
  "  vec2 shift = uGrade.yz / 100.0;\n"                                                           \
  "  c *= max(uGrade.x, 0.0) * vec3(1.0 + 0.2 * shift.x, 1.0 - 0.2 * shift.y, 1.0 - 0.2 * shift.x);\n" \
  "  float grey = dot(c, vec3(0.2126, 0.7152, 0.0722));\n"                                        \
  "  return max(mix(vec3(grey), c, 1.0 + uGrade.w / 100.0), vec3(0.0));\n"                        \
  "}\n"                                                                                           \
  "vec3 ToneMap(vec3 c) {\n"                                                                      \
  "  c = max(c, vec3(0.0));\n"                                                                    \
  "  return (2.43 / 2.51) * (c * (2.51 * c + 0.03)) / (c * (2.43 * c + 0.59) + 0.14);\n"          \
  "}\n"                                                                                           \
  "vec3 ToDisplay(vec3 c) {\n"                                                                    \
  "  c = ToneMap(Grade(c * uExposure));\n"                                                        \
  "  return pow(c, vec3(1.0 / 2.2));\n"                                                           \
  "}\n"                                                                                           \
  "uniform int uLinearOutput;\n"                                                                  \
  "vec3 Output(vec3 c) { return uLinearOutput != 0 ? c : ToDisplay(c); }\n"

// The shared block by itself, without a version line, so it has to follow one in a complete
// source. Linear fog (mode 1) that starts at 10 and ends at 110 leaves half the surface colour at
// distance 60, as (110 - 60) / 100 = 0.5. With sky-coloured fog, the small upward offset keeps Sky
// from normalizing a zero vector when the point lies straight below the camera. ToneMap's factor
// 2.43 / 2.51 makes very bright light approach exactly 1; the bare curve would level off near
// 1.03.
const char* const kCommon = VM_COMMON;

// The instance matrix takes locations 5 to 8, one per column, so no other attribute may use those.
// The instanced normal is divided by the squared axis scale and then multiplied by the matrix,
// which holds the scale once: for an axis scaled by 2, a component of 1 becomes 1 / 4 * 2 = 0.5,
// the inverse scale. A mirrored axis of -2 gives -0.5, so the sign survives too. The result is not
// unit length, and the fragment shader normalizes it. vWorld feeds lighting, shadows and fog,
// while vObject stays untransformed for the paint.
const char* const kStandardVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec2 aUv;
layout(location = 5) in mat4 aInstance;
uniform mat4 uModel, uViewProj;
uniform mat3 uNormalMatrix;
uniform int uInstanced;
out vec3 vWorld;
out vec3 vObject;
out vec3 vNormal;
out vec4 vColor;
out vec2 vUv;
void main() {
  mat4 model = uInstanced != 0 ? aInstance : uModel;
  vec4 w = model * vec4(aPosition, 1.0);
  vWorld = w.xyz;
  vObject = aPosition;
  // An instance is turned and scaled, never sheared: dividing by each axis' squared scale gives
  // what the inverse transpose would.
  mat3 m = mat3(aInstance);
  vNormal = uInstanced != 0 ? m * (aNormal / vec3(dot(m[0], m[0]), dot(m[1], m[1]), dot(m[2], m[2])))
                            : uNormalMatrix * aNormal;
  vColor = aColor;
  vUv = aUv;
  gl_Position = uViewProj * w;
}
)";

// Surfaces: 0 plain, 1 sand, 2 rock, 3 asphalt (uv: across the road 0 to 1, along it in metres),
// 4 concrete; the procedural ones vary their colour by triplanar noise in world space. 5 and 6
// are car paint, one layer or two dissolving into each other, patterned in the body's own space
// so that flakes and the dissolve stay on the car as it moves.
// Built twice: with CAR_PAINT it draws only the paint surfaces, without it only the others, so
// a software GL, which runs every branch for every fragment, runs the paint code only on paint.
const char* const kStandardFragment = "#version 330 core\n" VM_COMMON R"(
in vec3 vWorld;
in vec3 vObject;
in vec3 vNormal;
in vec4 vColor;
in vec2 vUv;
out vec4 fragColor;
uniform vec3 uCameraForward;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform float uGlossiness, uMetallic, uDirt;
uniform int uHasTexture;
uniform sampler2D uMainTex;
uniform int uSurface;
uniform vec3 uNoise;        // scale (repeats per metre), strength, line markings on
uniform vec3 uLineColor;
uniform vec3 uDashes;       // dash length, gap (m), line width (fraction of the width)
uniform sampler2D uNoiseTex;
uniform int uShadowOn, uCascadeCount;
uniform float uShadowStrength;
uniform vec4 uCascadeSplits;
uniform vec4 uCascadeTexel;
uniform mat4 uCascadeViewProj[4];
uniform sampler2DArrayShadow uShadowMap;
uniform int uLightCount;
uniform vec4 uLightPos[24];    // position, range
uniform vec4 uLightColor[24];  // linear colour times intensity, type (0 spot, 2 point)
uniform vec4 uLightAxis[24];   // direction of a spot, cosine of its half angle
uniform int uProbeOn;
uniform float uProbeLevels;
uniform samplerCube uProbe;
#ifdef CAR_PAINT
uniform vec4 uPaintBase[2];     // colour, AO strength
uniform vec4 uPaintFresnel[2];  // colour, power
uniform vec4 uPaintLobes[2];    // metallic, smoothness, coat mask, coat smoothness
uniform vec4 uPaintFlakes[2];   // tiling, intensity, Fresnel opacity
uniform float uPaintFade;       // 0 the first layer, 1 the second
uniform vec4 uPattern;          // skin pattern kind (0 none), scale, split, 0
uniform vec3 uPatternColor1, uPatternColor2;
uniform vec3 uBodySize;         // the body's width, height and length the pattern spans
uniform int uNumberDigits;      // the roundel's digits, 0 to 2
uniform int uNumberRows[14];    // each digit's 7 rows of 5 cells, top first, the leftmost the highest bit
uniform vec3 uDirtColor;
#endif

float Shadow(vec3 n, float ndl) {
  if (uShadowOn == 0) return 1.0;
  float depth = dot(vWorld - uCameraPos, uCameraForward);
  int c = -1;
  for (int i = 0; i < uCascadeCount; ++i)
    if (depth <= uCascadeSplits[i]) { c = i; break; }
  if (c < 0) return 1.0;
  float texel = uCascadeTexel[c];
  vec3 p = vWorld + n * texel * 1.5;
  vec4 clip = uCascadeViewProj[c] * vec4(p, 1.0);
  vec3 s = clip.xyz / clip.w * 0.5 + 0.5;
  if (s.x <= 0.0 || s.x >= 1.0 || s.y <= 0.0 || s.y >= 1.0 || s.z >= 1.0) return 1.0;
  float bias = 0.0002 + 0.0008 * (1.0 - ndl);
  float step = 1.0 / float(textureSize(uShadowMap, 0).x);
  float lit = 0.0;
  for (int x = 0; x < 2; ++x)
    for (int y = 0; y < 2; ++y)
      lit += texture(uShadowMap, vec4(s.xy + (vec2(x, y) - 0.5) * step, float(c), s.z - bias));
  lit *= 0.25;
  // The last slice fades out towards the shadow distance instead of ending at a line.
  float last = uCascadeSplits[uCascadeCount - 1];
  float fade = clamp((last - depth) / (last * 0.1), 0.0, 1.0);
  return mix(1.0, lit, uShadowStrength * fade);
}

vec4 Triplanar(vec3 p, vec3 n) {
  vec3 w = pow(abs(n), vec3(4.0));
  w /= dot(w, vec3(1.0));
  return texture(uNoiseTex, p.zy) * w.x + texture(uNoiseTex, p.xz) * w.y + texture(uNoiseTex, p.xy) * w.z;
}

vec3 Surface(vec3 albedo, vec3 n, inout float gloss) {
  if (uSurface == 0) return albedo;
  vec3 p = vWorld * uNoise.x;
  vec4 q = Triplanar(p, n);
  float k = uNoise.y;
  if (uSurface == 1) {
    // Sand: broad patches of lighter and darker grain, and ripples across the wind.
    float ripple = sin(dot(vWorld.xz, vec2(1.3, 0.4)) * 2.2 + q.g * 6.0) * 0.5 + 0.5;
    albedo *= 1.0 + k * ((q.r - 0.5) * 0.5 + (q.b - 0.5) * 0.25 + (ripple - 0.5) * 0.12 * n.y);
  } else if (uSurface == 2) {
    // Rock: strata along the height and dark cracks.
    float strata = sin(vWorld.y * 1.7 + q.r * 4.0) * 0.5 + 0.5;
    float crack = smoothstep(0.42, 0.5, abs(q.g - 0.5) * 2.0 + 0.5 * q.a);
    albedo *= 1.0 + k * ((strata - 0.5) * 0.35 + (q.b - 0.5) * 0.4 - crack * 0.25);
  } else if (uSurface == 3) {
    albedo *= 1.0 + k * ((q.a - 0.5) * 0.5 + (q.r - 0.5) * 0.3);
    gloss *= 0.6 + 0.8 * q.b;
    if (uNoise.z > 0.5) {
      float halfLine = uDashes.z * 0.5;
      float edge = step(vUv.x, uDashes.z + 0.02) * step(0.02, vUv.x) + step(1.0 - uDashes.z - 0.02, vUv.x) * step(vUv.x, 0.98);
      float centre = step(abs(vUv.x - 0.5), halfLine) * step(mod(vUv.y, uDashes.x + uDashes.y), uDashes.x);
      float paint = clamp(edge + centre, 0.0, 1.0) * (0.8 + 0.2 * q.g);
      albedo = mix(albedo, ToLinear(uLineColor), paint);
    }
  } else if (uSurface == 4) {
    // Concrete: slabs with joints every four metres.
    vec2 slab = abs(fract(vWorld.xz / 4.0) - 0.5);
    float joint = smoothstep(0.485, 0.495, max(slab.x, slab.y)) * n.y;
    albedo *= (1.0 + k * ((q.b - 0.5) * 0.3 + (q.a - 0.5) * 0.2)) * (1.0 - 0.35 * joint);
  }
  return max(albedo, vec3(0.0));
}

vec3 Lamps(vec3 n, vec3 v, vec3 albedo, float power, vec3 f) {
  vec3 sum = vec3(0.0);
  for (int i = 0; i < uLightCount; ++i) {
    vec3 d = uLightPos[i].xyz - vWorld;
    float dist = length(d);
    float range = uLightPos[i].w;
    if (dist >= range) continue;
    vec3 l = d / max(dist, 1e-4);
    float att = 1.0 - dist / range;
    att *= att;
    if (uLightColor[i].w < 1.0) {
      float cosA = dot(-l, uLightAxis[i].xyz);
      att *= smoothstep(uLightAxis[i].w, mix(uLightAxis[i].w, 1.0, 0.25), cosA);
    }
    float ndl = max(dot(n, l), 0.0);
    vec3 h = normalize(l + v);
    float spec = pow(max(dot(n, h), 0.0), power) * (power + 2.0) / 8.0;
    sum += uLightColor[i].rgb * att * ndl * (albedo + spec * f);
  }
  return sum;
}

vec3 Environment(vec3 r, float gloss) {
  return uProbeOn != 0 ? textureLod(uProbe, r, (1.0 - gloss) * uProbeLevels).rgb : Sky(r);
}

// The sun, the sky and the lamps on a surface; sparkle adds to the highlight (paint flakes).
vec3 Shade(vec3 albedo, float metal, float gloss, vec3 n, vec3 v, float ndl, float shadow, float sparkle) {
  vec3 h = normalize(normalize(uSunDir) + v);
  vec3 f0 = mix(vec3(0.04), albedo, metal);
  float fresnel = pow(1.0 - max(dot(n, v), 0.0), 5.0);
  vec3 f = f0 + (1.0 - f0) * fresnel * gloss;
  float power = exp2(10.0 * gloss + 1.0);
  float spec = pow(max(dot(n, h), 0.0), power) * (power + 2.0) / 8.0 + sparkle;
  vec3 light = uSunColor * ndl * shadow;
  vec3 diffuse = albedo * (1.0 - metal) * (light + Ambient(n));
  vec3 specular = light * spec * f;
  vec3 reflection = Environment(reflect(-v, n), gloss) * f * gloss * (0.35 + 0.65 * shadow);
  vec3 color = diffuse + specular + reflection;
  if (uLightCount > 0) color += Lamps(n, v, albedo * (1.0 - metal), power, f);
  return color;
}

#ifdef CAR_PAINT
// Whether the point (across the disc, up it, from its centre) lies on a lit cell of the number,
// which is sized to sit inside the disc and reads from the left on either side of the car.
bool RoundelCell(vec2 q, float radius) {
  if (uNumberDigits <= 0) return false;
  float wide = float(uNumberDigits * 6 - 1);
  float cell = radius * 0.9 / length(vec2(wide * 0.5, 3.5));
  int column = int(floor(q.x / cell + wide * 0.5));
  int row = int(floor(3.5 - q.y / cell));
  if (column < 0 || column >= uNumberDigits * 6 || row < 0 || row > 6) return false;
  int digit = column / 6, c = column - digit * 6;
  if (c == 5) return false;  // the gap between the digits
  return ((uNumberRows[digit * 7 + row] >> (4 - c)) & 1) == 1;
}

// A skin's pattern over a single-layer body, evaluated where the point lies on the car body
// (across -0.5..0.5, up 0..1, along -0.5..0.5), so the body needs no texture coordinates.
vec3 Pattern(vec3 base, vec3 n) {
  int kind = int(uPattern.x + 0.5);
  if (kind <= 0) return base;
  vec3 p = vObject / max(uBodySize, vec3(0.01));
  float scale = max(uPattern.y, 0.01);
  if (kind == 1) {  // twin stripes along the car, over bonnet, roof and boot
    float a = abs(p.x) * scale;
    return a > 0.03 && a < 0.11 ? uPatternColor1 : base;
  }
  if (kind == 2) return p.y > uPattern.z ? uPatternColor1 : base;  // two-tone, the top above the split
  if (kind == 3) return mix(base, uPatternColor1, smoothstep(-0.45, 0.45, p.z));  // fade from back to front
  if (kind == 4) {  // chequer
    vec3 c = floor(p * scale);
    return mod(c.x + c.y + c.z, 2.0) < 0.5 ? uPatternColor1 : base;
  }
  if (kind == 5) {  // camouflage blots from the noise
    float t = Triplanar(vObject * scale * 0.1, n).r;
    return t < 0.42 ? uPatternColor1 : t > 0.62 ? uPatternColor2 : base;
  }
  if (kind == 6 && abs(n.x) > 0.6) {  // a number roundel on each door
    float d = length(vec2(p.z * uBodySize.z, (p.y - uPattern.z) * uBodySize.y));
    float r = 0.28 * scale;
    if (d >= r) return base;
    if (d >= r * 0.8) return uPatternColor2;
    return RoundelCell(vec2(p.z * uBodySize.z * sign(p.x), (p.y - uPattern.z) * uBodySize.y), r * 0.8)
               ? uPatternColor2 : uPatternColor1;
  }
  return base;
}

// One paint layer: the base turning toward its Fresnel colour at grazing angles, the vertex
// colour's baked occlusion, dirt, flakes sparkling in the base highlight, and a clear coat laid
// over it all as a second, sharper highlight that reflects more at grazing angles.
vec3 Paint(int i, vec3 n, vec3 v, float ndl, float shadow) {
  vec4 base = uPaintBase[i];
  vec4 tint = uPaintFresnel[i];
  vec4 lobes = uPaintLobes[i];
  vec4 flakes = uPaintFlakes[i];
  float nv = max(dot(n, v), 0.0);
  if (i == 0) base.rgb = Pattern(base.rgb, n);
  vec3 albedo = ToLinear(mix(base.rgb, tint.rgb, clamp(pow(1.0 - nv, max(tint.w, 0.01)) * flakes.z, 0.0, 1.0)));
  albedo *= mix(vec3(1.0), vColor.rgb, clamp(base.w, 0.0, 1.0));
  albedo = mix(albedo, ToLinear(uDirtColor), clamp(uDirt / 5.0, 0.0, 1.0) * 0.7);
  float sparkle = 0.0;
  if (flakes.y > 0.0) sparkle = pow(Triplanar(vObject * flakes.x, n).g, 16.0) * flakes.y * 60.0;
  float gloss = clamp(lobes.y, 0.0, 1.0);
  vec3 color = Shade(albedo, clamp(lobes.x, 0.0, 1.0), gloss, n, v, ndl, shadow, sparkle);
  float coat = clamp(lobes.z, 0.0, 1.0);
  if (coat > 0.0) {
    float cg = clamp(lobes.w, 0.0, 1.0);
    float fc = coat * (0.04 + 0.96 * pow(1.0 - nv, 5.0));
    float power = exp2(10.0 * cg + 1.0);
    vec3 h = normalize(normalize(uSunDir) + v);
    float spec = pow(max(dot(n, h), 0.0), power) * (power + 2.0) / 8.0;
    vec3 top = uSunColor * ndl * shadow * spec + Environment(reflect(-v, n), cg) * cg * (0.35 + 0.65 * shadow);
    color = color * (1.0 - fc) + top * fc;
  }
  return color;
}
#endif

void main() {
  vec4 base = uColor * vColor;
  if (uHasTexture != 0) base *= texture(uMainTex, vUv);
  vec3 n = normalize(vNormal);
  vec3 v = normalize(uCameraPos - vWorld);
  if (dot(n, v) < 0.0 && !gl_FrontFacing) n = -n;
  float ndl = max(dot(n, normalize(uSunDir)), 0.0);
  float shadow = Shadow(n, ndl);
  vec3 color;
#ifdef CAR_PAINT
  // The dissolve: each point of the body turns to the second layer once the fade passes its
  // own noise value, so the new paint spreads over the body in patches.
  float mask = 0.0;
  if (uSurface == 6 && uPaintFade > 0.0) {
    float t = Triplanar(vObject * 1.5, n).r;
    mask = uPaintFade >= 1.0 ? 1.0 : smoothstep(t - 0.03, t + 0.03, uPaintFade * 1.06 - 0.03);
  }
  // Two calls, not one per case: a software GL runs every branch for every fragment.
  color = Paint(mask >= 1.0 ? 1 : 0, n, v, ndl, shadow);
  if (mask > 0.0 && mask < 1.0) color = mix(color, Paint(1, n, v, ndl, shadow), mask);
#else
  float gloss = clamp(uGlossiness, 0.0, 1.0);
  vec3 albedo = Surface(ToLinear(base.rgb), n, gloss);
  albedo = mix(albedo, ToLinear(vec3(0.42, 0.34, 0.25)), clamp(uDirt / 5.0, 0.0, 1.0) * 0.7);
  color = Shade(albedo, clamp(uMetallic, 0.0, 1.0), gloss, n, v, ndl, shadow, 0.0);
#endif
  fragColor = vec4(Output(ApplyFog(color + uEmission, vWorld)), base.a);
}
)";

// The closing newline matters: Shader puts this text straight before the shared block, and without
// it the first function would become part of the define. In this variant uColor and the texture
// affect just the alpha; the colour comes from Paint. The dissolve stretches the fade to
// -0.03..1.03, so noise values from 0 to 1 all start on the first layer and end on the second. In
// the roundel, two digits span 2 * 6 - 1 = 11 cells: column 5 is the gap, column 6 is the second
// digit's leftmost cell, and a row value of 16 lights that cell alone.
const char* const kCarPaintDefine = "#define CAR_PAINT\n";

// Writes positions for a depth pass, with the same locations 0 and 5 and the same uInstanced
// choice as kStandardVertex, so both can draw from one vertex layout. The model transform must
// stay equal to the one there, or shadows drift away from the meshes that cast them. For a
// cascade, uViewProj has to be the matrix that Shadow later reads from uCascadeViewProj for that
// layer. Shadow takes the first slice whose split reaches the point: with splits 10, 30 and 90,
// depth 25 uses slice 1, and beyond 90 the point counts as lit.
const char* const kShadowVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 5) in mat4 aInstance;
uniform mat4 uModel, uViewProj;
uniform int uInstanced;
void main() { gl_Position = uViewProj * (uInstanced != 0 ? aInstance : uModel) * vec4(aPosition, 1.0); }
)";

// Empty because the rasterizer writes depth without help from the fragment shader. There is no
// texture test or discard, so a caster's see-through texels cast shadow like solid ones. Shadow
// compares against the stored depth after moving the point 1.5 texels along its normal and
// subtracting a bias that grows from 0.0002 facing the sun to 0.001 edge-on; with less of either,
// surfaces would start to shadow themselves. It averages four comparisons: three lit ones give
// 0.75, and a strength of 0.8 turns that into 0.8 of the sun, before the fade near the last split.
const char* const kShadowFragment = R"(#version 330 core
void main() {}
)";

// Covers the screen with one triangle made from gl_VertexID: corners (-1, -1), (3, -1) and (-1,
// 3), of which the part inside -1..1 is visible. It needs a draw of three vertices and no buffers,
// though a core profile still wants a vertex array bound. Depth comes out as 1, the far plane, so
// a sky drawn after the meshes stays behind them, but the depth test must accept equal values to
// pass over a buffer cleared to 1. The flare in kCompositeFragment relies on open sky keeping that
// depth, as it counts samples of at least 0.99999.
const char* const kSkyVertex = R"(#version 330 core
out vec2 vNdc;
void main() {
  vec2 p = vec2((gl_VertexID == 1) ? 3.0 : -1.0, (gl_VertexID == 2) ? 3.0 : -1.0);
  vNdc = p;
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

// Finds each pixel's view ray by taking its point on the far plane back to world space and
// subtracting the camera position. The division by w is needed because the inverse projection
// gives homogeneous coordinates, and Sky normalizes the ray itself. uInverseViewProj and
// uCameraPos must belong to the same camera, or the horizon shifts. uSunDisc is the cosine of the
// disc's half angle, 0.9999 being about 0.8 degrees, and a value above 1 turns off both sun and
// glow. Below the horizon the ground colour is half mixed in at y = -0.0625 and complete at -0.25.
const char* const kSkyFragment = "#version 330 core\n" VM_COMMON R"(
in vec2 vNdc;
out vec4 fragColor;
uniform mat4 uInverseViewProj;
void main() {
  vec4 far = uInverseViewProj * vec4(vNdc, 1.0, 1.0);
  vec3 dir = far.xyz / far.w - uCameraPos;
  fragColor = vec4(Output(Sky(dir)), 1.0);
}
)";

// Maps pixels, counted from the bottom left, to clip space: in an 800 by 600 view, (400, 150)
// becomes (0, -0.5). aParams is interpolated like the rest, so all corners of a shape must carry
// the same values. The fragment shader measures distance to the edge from aShape: with half size
// (50, 20) and radius 8, the point (50, 0) gives q = (8, -12) and d = 0, so alpha is halved, which
// softens the edge over one pixel. A flat shape needs a fill of 1 or more to be whole; at 0 nearly
// every pixel is discarded.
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

// Bloom: the first step keeps only light above the threshold (softly), each step halves the
// picture with a 4-tap box of bilinear taps; on the way back up each level adds a tent-filtered
// copy of the level below it.
const char* const kBloomDownFragment = R"(#version 330 core
in vec2 vNdc;
out vec4 fragColor;
uniform sampler2D uSource;
uniform int uPrefilter;
uniform float uThreshold;
void main() {
  vec2 uv = vNdc * 0.5 + 0.5;
  vec2 t = 1.0 / vec2(textureSize(uSource, 0));
  vec3 c = (texture(uSource, uv + t * vec2(-1.0, -1.0)).rgb + texture(uSource, uv + t * vec2(1.0, -1.0)).rgb +
            texture(uSource, uv + t * vec2(-1.0, 1.0)).rgb + texture(uSource, uv + t * vec2(1.0, 1.0)).rgb) * 0.25;
  if (uPrefilter != 0) {
    c = min(c, vec3(64.0));
    float bright = max(c.r, max(c.g, c.b));
    float knee = uThreshold * 0.5;
    float soft = clamp(bright - uThreshold + knee, 0.0, 2.0 * knee);
    soft = soft * soft / (4.0 * knee + 1e-4);
    c *= max(soft, bright - uThreshold) / max(bright, 1e-4);
  }
  fragColor = vec4(c, 1.0);
}
)";

const char* const kBloomUpFragment = R"(#version 330 core
in vec2 vNdc;
out vec4 fragColor;
uniform sampler2D uSource;
void main() {
  vec2 uv = vNdc * 0.5 + 0.5;
  vec2 t = 1.0 / vec2(textureSize(uSource, 0));
  vec3 c = texture(uSource, uv).rgb * 4.0;
  c += (texture(uSource, uv + vec2(t.x, 0.0)).rgb + texture(uSource, uv - vec2(t.x, 0.0)).rgb +
        texture(uSource, uv + vec2(0.0, t.y)).rgb + texture(uSource, uv - vec2(0.0, t.y)).rgb) * 2.0;
  c += texture(uSource, uv + t).rgb + texture(uSource, uv - t).rgb + texture(uSource, uv + vec2(t.x, -t.y)).rgb +
       texture(uSource, uv + vec2(-t.x, t.y)).rgb;
  fragColor = vec4(c / 16.0, 1.0);
}
)";

// The last step of a camera drawn offscreen: bloom and the sun's flare are added, then a
// high-range picture is exposed, graded and tone mapped. Before anti-aliasing the alpha carries the
// luma that pass looks for edges in; a finished picture is opaque, as render textures show it.
const char* const kCompositeFragment = "#version 330 core\n" VM_COMMON R"(
in vec2 vNdc;
out vec4 fragColor;
uniform sampler2D uColor;
uniform sampler2D uBloom;
uniform sampler2D uDepth;
uniform int uToneMap;
uniform int uLumaAlpha;
uniform float uBloomIntensity;  // 0: no bloom
uniform vec3 uFlare;            // sun position on screen (uv), brightness; brightness 0: none
uniform float uAspect;
vec3 Flare(vec2 uv) {
  float seen = 0.0;
  for (int i = 0; i < 5; ++i) {
    vec2 o = vec2(i == 1 ? 0.01 : i == 2 ? -0.01 : 0.0, i == 3 ? 0.01 : i == 4 ? -0.01 : 0.0);
    seen += step(0.99999, texture(uDepth, uFlare.xy + o).r);
  }
  seen *= 0.2 * uFlare.z;
  if (seen <= 0.0) return vec3(0.0);
  vec2 toSun = (uv - uFlare.xy) * vec2(uAspect, 1.0);
  vec3 c = uSunColor * exp(-length(toSun) * 9.0) * 0.35;
  vec2 axis = vec2(0.5) - uFlare.xy;
  const vec3 tint[3] = vec3[3](vec3(0.9, 0.6, 0.3), vec3(0.4, 0.7, 1.0), vec3(0.8, 0.5, 0.9));
  for (int g = 0; g < 3; ++g) {
    vec2 at = uFlare.xy + axis * (0.7 + 0.55 * float(g));
    float r = 0.03 + 0.025 * float(g);
    float d = length((uv - at) * vec2(uAspect, 1.0));
    c += uSunColor * tint[g] * 0.03 * smoothstep(r, r * 0.6, d);
  }
  return c * seen;
}
void main() {
  vec2 uv = vNdc * 0.5 + 0.5;
  vec3 c = texture(uColor, uv).rgb;
  if (uBloomIntensity > 0.0) c += texture(uBloom, uv).rgb * uBloomIntensity;
  if (uFlare.z > 0.0) c += Flare(uv);
  if (uToneMap != 0) c = ToDisplay(c);
  fragColor = vec4(c, uLumaAlpha != 0 ? dot(clamp(c, 0.0, 1.0), vec3(0.299, 0.587, 0.114)) : 1.0);
}
)";

// Fast approximate anti-aliasing over the finished picture: where the luma changes sharply, the
// pixel is blended along the edge, as far as the edge runs (searched a few steps each way).
const char* const kFxaaFragment = R"(#version 330 core
in vec2 vNdc;
out vec4 fragColor;
uniform sampler2D uColor;
float Luma(vec2 uv) { return texture(uColor, uv).a; }
void main() {
  vec2 uv = vNdc * 0.5 + 0.5;
  vec2 t = 1.0 / vec2(textureSize(uColor, 0));
  vec4 centre = texture(uColor, uv);
  float m = centre.a;
  float n = Luma(uv + vec2(0.0, t.y)), s = Luma(uv - vec2(0.0, t.y));
  float e = Luma(uv + vec2(t.x, 0.0)), w = Luma(uv - vec2(t.x, 0.0));
  float lo = min(m, min(min(n, s), min(e, w))), hi = max(m, max(max(n, s), max(e, w)));
  float range = hi - lo;
  if (range < max(0.0312, hi * 0.125)) {
    fragColor = vec4(centre.rgb, 1.0);
    return;
  }
  float ne = Luma(uv + t), sw = Luma(uv - t), se = Luma(uv + vec2(t.x, -t.y)), nw = Luma(uv + vec2(-t.x, t.y));
  float horizontal = abs(n + s - 2.0 * m) * 2.0 + abs(ne + se - 2.0 * e) + abs(nw + sw - 2.0 * w);
  float vertical = abs(e + w - 2.0 * m) * 2.0 + abs(ne + nw - 2.0 * n) + abs(se + sw - 2.0 * s);
  bool isHorizontal = horizontal >= vertical;
  float a = isHorizontal ? n : e, b = isHorizontal ? s : w;
  bool towardsA = abs(a - m) >= abs(b - m);
  float stepLength = (isHorizontal ? t.y : t.x) * (towardsA ? 1.0 : -1.0);
  float edgeLuma = 0.5 * (m + (towardsA ? a : b));
  float gradient = 0.25 * max(abs(a - m), abs(b - m));
  vec2 onEdge = uv + (isHorizontal ? vec2(0.0, stepLength * 0.5) : vec2(stepLength * 0.5, 0.0));
  vec2 along = isHorizontal ? vec2(t.x, 0.0) : vec2(0.0, t.y);
  vec2 p1 = onEdge - along, p2 = onEdge + along;
  bool done1 = false, done2 = false;
  for (int i = 0; i < 8; ++i) {
    if (!done1) done1 = abs(Luma(p1) - edgeLuma) >= gradient;
    if (!done2) done2 = abs(Luma(p2) - edgeLuma) >= gradient;
    if (done1 && done2) break;
    if (!done1) p1 -= along * (i < 3 ? 1.0 : 2.0);
    if (!done2) p2 += along * (i < 3 ? 1.0 : 2.0);
  }
  float d1 = isHorizontal ? uv.x - p1.x : uv.y - p1.y;
  float d2 = isHorizontal ? p2.x - uv.x : p2.y - uv.y;
  float offset = 0.5 - min(d1, d2) / (d1 + d2);
  float sub = clamp(abs((2.0 * (n + s + e + w) + ne + nw + se + sw) / 12.0 - m) / range, 0.0, 1.0);
  sub = smoothstep(0.0, 1.0, sub);
  offset = max(offset, sub * sub * 0.75);
  vec2 at = uv + (isHorizontal ? vec2(0.0, offset * stepLength) : vec2(offset * stepLength, 0.0));
  fragColor = vec4(texture(uColor, at).rgb, 1.0);
}
)";

#undef VM_COMMON

}  // namespace velmora::shaders
