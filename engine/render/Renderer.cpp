#include "engine/render/Renderer.h"

#include <epoxy/gl.h>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <array>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/ColorGrading.h"
#include "engine/render/DepthOfField.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuffers.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MotionBlur.h"
#include "engine/render/ParticleRenderer.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"
#include "engine/render/ShaderSources.h"

namespace velmora {

namespace {

const RenderSettings* CurrentSettings() {
  for (RenderSettings* s : Engine::current()->FindAll<RenderSettings>())
    if (s->enabled()) return s;
  return nullptr;
}

const Light* Sun() {
  const Light* first = nullptr;
  for (Light* l : Engine::current()->FindAll<Light>()) {
    if (!l->enabled()) continue;
    if (l->shadows) return l;
    if (!first) first = l;
  }
  return first;
}

// Frustum planes of a view-projection matrix, for sphere tests.
std::array<glm::vec4, 6> Planes(const glm::mat4& m) {
  glm::mat4 t = glm::transpose(m);
  std::array<glm::vec4, 6> p = {t[3] + t[0], t[3] - t[0], t[3] + t[1], t[3] - t[1], t[3] + t[2], t[3] - t[2]};
  for (auto& q : p) q /= glm::length(glm::vec3(q));
  return p;
}

bool Visible(const std::array<glm::vec4, 6>& planes, const glm::vec3& c, float r) {
  for (const auto& p : planes)
    if (glm::dot(glm::vec3(p), c) + p.w < -r) return false;
  return true;
}

bool Blended(const Material* m) { return m && m->renderQueue >= 3000; }

template <typename T>
T* EnabledOn(const Camera& camera) {
  T* c = camera.gameObject()->GetComponent<T>();
  return c && c->enabled() ? c : nullptr;
}

}  // namespace

Renderer::Renderer() {
  standard_ = std::make_unique<Shader>("Standard", shaders::kStandardVertex, shaders::kStandardFragment);
  shadow_ = std::make_unique<Shader>("Shadow", shaders::kShadowVertex, shaders::kShadowFragment);
  sky_ = std::make_unique<Shader>("Sky", shaders::kSkyVertex, shaders::kSkyFragment);
  post_ = std::make_unique<Shader>("PostEffects", shaders::kSkyVertex, shaders::kPostFragment);
  particles_ = std::make_unique<ParticleRenderer>();
  glGenVertexArrays(1, &emptyVao_);
  instance_ = this;
}

Renderer::~Renderer() {
  if (instance_ == this) instance_ = nullptr;
  if (shadowFbo_) {
    glDeleteFramebuffers(1, &shadowFbo_);
    glDeleteTextures(1, &shadowDepth_);
  }
  if (postFbo_) {
    glDeleteFramebuffers(1, &postFbo_);
    glDeleteTextures(1, &postColor_);
    glDeleteTextures(1, &postDepth_);
  }
  glDeleteVertexArrays(1, &emptyVao_);
}

bool Renderer::valid() const {
  return standard_->valid() && shadow_->valid() && sky_->valid() && post_->valid() && particles_->valid();
}

void Renderer::RenderFrame(int windowWidth, int windowHeight) {
  windowWidth_ = std::max(windowWidth, 1);
  windowHeight_ = std::max(windowHeight, 1);
  drawCalls_ = 0;
  auto cameras = Camera::allCameras();
  bool windowCleared = false;
  for (Camera* c : cameras) {
    if (!c->isActiveAndEnabled()) continue;
    if (!c->targetTexture()) windowCleared = true;
    RenderCamera(*c);
  }
  if (!windowCleared) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, windowWidth_, windowHeight_);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, windowWidth_, windowHeight_);
}

void Renderer::RenderCamera(Camera& camera) {
  auto target = camera.targetTexture();
  const Light* sun = Sun();
  shadowReady_ = false;
  if (sun && sun->shadows && QualitySettings::shadowResolution > 0) DrawShadowMap(camera, *sun);

  int w = windowWidth_, h = windowHeight_;
  if (target) {
    target->BindTarget();
    w = target->width();
    h = target->height();
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, w, h);
  }
  glm::mat4 projection = camera.projectionMatrix(static_cast<float>(w) / static_cast<float>(h));
  glm::mat4 viewProj = projection * camera.worldToCameraMatrix();

  glDepthMask(GL_TRUE);
  glDisable(GL_SCISSOR_TEST);

  const DepthOfField* dof = EnabledOn<DepthOfField>(camera);
  MotionBlur* blur = EnabledOn<MotionBlur>(camera);
  GLint destination = 0;
  if (dof || blur) {
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &destination);
    EnsurePostTarget(w, h);
    glBindFramebuffer(GL_FRAMEBUFFER, postFbo_);
    // A camera drawing over what is there starts from a copy of it.
    if (camera.clearFlags == Camera::Depth || camera.clearFlags == Camera::Nothing) {
      glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(destination));
      glBlitFramebuffer(0, 0, w, h, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
      glBindFramebuffer(GL_FRAMEBUFFER, postFbo_);
      glClear(GL_DEPTH_BUFFER_BIT);
    }
  }

  GLbitfield clear = GL_DEPTH_BUFFER_BIT;
  if (camera.clearFlags == Camera::SolidColor || camera.clearFlags == Camera::Skybox) {
    Color bg = camera.backgroundColor;
    glClearColor(bg.r, bg.g, bg.b, bg.a);
    clear |= GL_COLOR_BUFFER_BIT;
  }
  if (camera.clearFlags != Camera::Nothing) glClear(clear);
  if (camera.clearFlags == Camera::Skybox) DrawSky(camera, viewProj);

  std::vector<Item> opaque, blended;
  Collect(camera, viewProj, opaque, blended);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  // Front faces wind clockwise on screen, as the game's meshes are made.
  glFrontFace(GL_CW);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glDisable(GL_BLEND);
  DrawItems(opaque, camera, viewProj, false);
  std::sort(blended.begin(), blended.end(), [](const Item& a, const Item& b) { return a.distance > b.distance; });
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  DrawItems(blended, camera, viewProj, true);
  drawCalls_ += particles_->Draw(camera, projection, viewProj, w, h);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  if (dof || blur) DrawPostEffects(camera, destination, w, h, projection, viewProj, dof, blur);
  if (target) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, windowWidth_, windowHeight_);
  }
}

void Renderer::Collect(const Camera& camera, const glm::mat4& viewProj, std::vector<Item>& opaque,
                       std::vector<Item>& blended) {
  auto planes = Planes(viewProj);
  glm::vec3 eye = camera.transform()->position();
  for (MeshRenderer* r : Engine::current()->FindAll<MeshRenderer>()) {
    if (!r->enabled() || r->sharedMaterials.empty()) continue;
    if (!((camera.cullingMask >> (r->gameObject()->layer & 31)) & 1)) continue;
    auto* f = r->gameObject()->GetComponent<MeshFilter>();
    if (!f || !f->mesh || f->mesh->vertices.empty()) continue;
    glm::mat4 model = r->transform()->localToWorldMatrix();
    const Bounds& b = f->mesh->bounds;
    glm::vec3 centre = glm::vec3(model * glm::vec4(b.center(), 1.0f));
    glm::vec3 s = r->transform()->lossyScale();
    float radius = glm::length(b.size()) * 0.5f * std::max({std::abs(s.x), std::abs(s.y), std::abs(s.z)});
    // Meshes whose bounds were never computed are always drawn.
    if (glm::length(b.size()) > 0 && !Visible(planes, centre, radius)) continue;
    Item it{r, model, glm::length(centre - eye)};
    bool anyOpaque = false, anyBlended = false;
    for (const auto& m : r->sharedMaterials) (Blended(m.get()) ? anyBlended : anyOpaque) = true;
    if (anyOpaque) opaque.push_back(it);
    if (anyBlended) blended.push_back(it);
  }
}

void Renderer::EnsureShadowTarget(int size) {
  if (shadowFbo_ && shadowSize_ == size) return;
  if (!shadowFbo_) {
    glGenFramebuffers(1, &shadowFbo_);
    glGenTextures(1, &shadowDepth_);
  }
  shadowSize_ = size;
  glBindTexture(GL_TEXTURE_2D, shadowDepth_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_FLOAT, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowDepth_, 0);
  glDrawBuffer(GL_NONE);
  glReadBuffer(GL_NONE);
}

void Renderer::EnsurePostTarget(int width, int height) {
  if (postFbo_ && postWidth_ == width && postHeight_ == height) return;
  if (!postFbo_) {
    glGenFramebuffers(1, &postFbo_);
    glGenTextures(1, &postColor_);
    glGenTextures(1, &postDepth_);
  }
  postWidth_ = width;
  postHeight_ = height;
  auto parameters = [](GLint filter) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  };
  glBindTexture(GL_TEXTURE_2D, postColor_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  parameters(GL_LINEAR);
  glBindTexture(GL_TEXTURE_2D, postDepth_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, width, height, 0, GL_DEPTH_COMPONENT, GL_FLOAT, nullptr);
  parameters(GL_NEAREST);
  glBindTexture(GL_TEXTURE_2D, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, postFbo_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, postColor_, 0);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, postDepth_, 0);
}

void Renderer::DrawPostEffects(const Camera& camera, int destination, int width, int height,
                               const glm::mat4& projection, const glm::mat4& viewProj, const DepthOfField* dof,
                               MotionBlur* blur) {
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(destination));
  glViewport(0, 0, width, height);
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  post_->Use();
  post_->Set("uColor", 0);
  post_->Set("uDepth", 1);
  post_->Set("uDepthParams", glm::vec2(projection[2][2], projection[3][2]));
  int taps = 1;
  post_->Set("uFocusOn", dof ? 1 : 0);
  if (dof) {
    const Transform* t = camera.transform();
    float focus = std::max(dof->FocusDepth(t->position(), t->forward()), camera.nearClipPlane);
    float lens = dof->focalLength / std::max(dof->aperture, 0.1f) / 10.0f;
    float maxRadius = std::clamp(dof->maxBlur, 0.0f, 0.1f) * static_cast<float>(height);
    post_->Set("uFocus", glm::vec4(focus, std::max(dof->focalRange, 0.0f) * 0.5f, lens, maxRadius));
    taps = 24;
  }
  post_->Set("uMotionOn", blur ? 1 : 0);
  if (blur) {
    if (!blur->hasPrevious) blur->previousViewProj = viewProj;
    post_->Set("uReproject", blur->previousViewProj * glm::inverse(viewProj));
    post_->Set("uShutter", std::clamp(blur->shutterAngle, 0.0f, 360.0f) / 360.0f);
    // A camera cut would otherwise smear the whole first frame after it.
    post_->Set("uMaxMotion", 0.1f);
    taps = std::max(taps, std::clamp(blur->sampleCount, 1, 64));
    blur->previousViewProj = viewProj;
    blur->hasPrevious = true;
  }
  post_->Set("uTaps", taps);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, postDepth_);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, postColor_);
  glBindVertexArray(emptyVao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glDepthMask(GL_TRUE);
  ++drawCalls_;
}

void Renderer::DrawShadowMap(const Camera& camera, const Light& light) {
  EnsureShadowTarget(QualitySettings::shadowResolution);
  float range = QualitySettings::shadowDistance;
  float half = range * 0.5f;
  glm::vec3 centre = camera.transform()->position() + camera.transform()->forward() * half;
  glm::vec3 dir = glm::normalize(light.transform()->forward());
  glm::vec3 up = std::abs(dir.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
  // Snapping the centre to whole texels keeps shadow edges still while the camera moves.
  glm::mat4 look = glm::lookAtLH(glm::vec3(0.0f), dir, up);
  shadowTexel_ = range / static_cast<float>(shadowSize_);
  glm::vec3 lc = glm::vec3(look * glm::vec4(centre, 1.0f));
  lc.x = std::floor(lc.x / shadowTexel_) * shadowTexel_;
  lc.y = std::floor(lc.y / shadowTexel_) * shadowTexel_;
  centre = glm::vec3(glm::inverse(look) * glm::vec4(lc, 1.0f));
  glm::mat4 view = glm::lookAtLH(centre - dir * range * 2.0f, centre, up);
  glm::mat4 proj = glm::orthoLH_NO(-half, half, -half, half, 0.1f, range * 4.0f);
  lightViewProj_ = proj * view;

  glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
  glViewport(0, 0, shadowSize_, shadowSize_);
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_CULL_FACE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(1.5f, 3.0f);
  shadow_->Use();
  shadow_->Set("uViewProj", lightViewProj_);
  auto planes = Planes(lightViewProj_);
  for (MeshRenderer* r : Engine::current()->FindAll<MeshRenderer>()) {
    if (!r->enabled() || !r->castShadows || r->sharedMaterials.empty()) continue;
    if (Blended(r->sharedMaterials[0].get())) continue;
    auto* f = r->gameObject()->GetComponent<MeshFilter>();
    if (!f || !f->mesh || f->mesh->vertices.empty()) continue;
    glm::mat4 model = r->transform()->localToWorldMatrix();
    const Bounds& b = f->mesh->bounds;
    glm::vec3 c = glm::vec3(model * glm::vec4(b.center(), 1.0f));
    glm::vec3 s = r->transform()->lossyScale();
    float radius = glm::length(b.size()) * 0.5f * std::max({std::abs(s.x), std::abs(s.y), std::abs(s.z)});
    if (glm::length(b.size()) > 0 && !Visible(planes, c, radius)) continue;
    shadow_->Set("uModel", model);
    MeshBuffers::Bind(*f->mesh);
    MeshBuffers::Draw(*f->mesh, -1);
    ++drawCalls_;
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
  shadowReady_ = true;
}

void Renderer::SetEnvironment(Shader& s, const RenderSettings* settings, const Camera& camera) {
  static const RenderSettings defaults;
  const RenderSettings& e = settings ? *settings : defaults;
  s.Set("uSkyTop", e.skyTopColor.rgb());
  s.Set("uSkyHorizon", e.skyHorizonColor.rgb());
  s.Set("uSkyGround", e.skyGroundColor.rgb());
  const ColorGrading* g = camera.gameObject()->GetComponent<ColorGrading>();
  const bool graded = g && g->enabled();
  s.Set("uGradeOn", graded ? 1 : 0);
  if (graded) s.Set("uGrade", glm::vec4(g->exposure, g->temperature, g->tint, g->saturation));
}

void Renderer::DrawSky(const Camera& camera, const glm::mat4& viewProj) {
  sky_->Use();
  SetEnvironment(*sky_, CurrentSettings(), camera);
  sky_->Set("uInverseViewProj", glm::inverse(viewProj));
  sky_->Set("uCameraPos", camera.transform()->position());
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glBindVertexArray(emptyVao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glDepthMask(GL_TRUE);
  ++drawCalls_;
}

void Renderer::DrawItems(const std::vector<Item>& items, const Camera& camera, const glm::mat4& viewProj,
                         bool blended) {
  if (items.empty()) return;
  Shader& s = *standard_;
  s.Use();
  const RenderSettings* env = CurrentSettings();
  static const RenderSettings defaults;
  const RenderSettings& e = env ? *env : defaults;
  SetEnvironment(s, env, camera);
  s.Set("uViewProj", viewProj);
  s.Set("uCameraPos", camera.transform()->position());
  s.Set("uAmbient", e.ambientLight.rgb());
  s.Set("uFogMode", e.fog ? e.fogMode : 0);
  s.Set("uFogParams", glm::vec4(e.fogDensity, e.fogStartDistance, e.fogEndDistance, 0));
  s.Set("uFogColor", e.fogColor.rgb());
  const Light* sun = Sun();
  s.Set("uLightDir", sun ? -sun->transform()->forward() : glm::vec3(0, 1, 0));
  s.Set("uLightColor", sun ? sun->color.rgb() * sun->intensity : glm::vec3(0.0f));
  s.Set("uShadowStrength", sun ? sun->shadowStrength : 0.0f);
  s.Set("uLightViewProj", lightViewProj_);
  s.Set("uShadowTexel", shadowTexel_);
  s.Set("uMainTex", 0);
  s.Set("uShadowMap", 1);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, shadowReady_ ? shadowDepth_ : 0);
  glActiveTexture(GL_TEXTURE0);
  for (const Item& it : items) {
    auto* f = it.renderer->gameObject()->GetComponent<MeshFilter>();
    s.Set("uModel", it.model);
    glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(it.model)));
    glUniformMatrix3fv(s.Location("uNormalMatrix"), 1, GL_FALSE, &normal[0][0]);
    s.Set("uShadowOn", shadowReady_ && it.renderer->receiveShadows ? 1 : 0);
    MeshBuffers::Bind(*f->mesh);
    const auto& mats = it.renderer->sharedMaterials;
    for (int i = 0; i < f->mesh->subMeshCount(); ++i) {
      const Material* m = mats[std::min(static_cast<size_t>(i), mats.size() - 1)].get();
      if (!m || Blended(m) != blended) continue;
      s.Set("uColor", m->color().vec4());
      // Light meshes glow brighter while the car switches them on.
      float on = std::max({m->GetFloat("_FrontLights"), m->GetFloat("_RearLights"), m->GetFloat("_ReverseLights")});
      s.Set("uEmission", m->GetColor("_EmissionColor", Color::black()).rgb() * (1.0f + 2.5f * std::clamp(on, 0.0f, 1.0f)));
      s.Set("uGlossiness", m->GetFloat("_Glossiness"));
      s.Set("uMetallic", m->GetFloat("_Metallic"));
      s.Set("uDirt", m->GetFloat("_Dirt_Strength"));
      auto tex = m->GetTexture("_MainTex");
      s.Set("uHasTexture", tex ? 1 : 0);
      if (tex) glBindTexture(GL_TEXTURE_2D, tex->Handle());
      MeshBuffers::Draw(*f->mesh, i);
      ++drawCalls_;
    }
  }
}

}  // namespace velmora
