#include "engine/render/Renderer.h"

#include <epoxy/gl.h>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <array>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/ColorGrading.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuffers.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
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

}  // namespace

Renderer::Renderer() {
  standard_ = std::make_unique<Shader>("Standard", shaders::kStandardVertex, shaders::kStandardFragment);
  shadow_ = std::make_unique<Shader>("Shadow", shaders::kShadowVertex, shaders::kShadowFragment);
  sky_ = std::make_unique<Shader>("Sky", shaders::kSkyVertex, shaders::kSkyFragment);
  glGenVertexArrays(1, &emptyVao_);
  instance_ = this;
}

Renderer::~Renderer() {
  if (instance_ == this) instance_ = nullptr;
  if (shadowFbo_) {
    glDeleteFramebuffers(1, &shadowFbo_);
    glDeleteTextures(1, &shadowDepth_);
  }
  glDeleteVertexArrays(1, &emptyVao_);
}

bool Renderer::valid() const { return standard_->valid() && shadow_->valid() && sky_->valid(); }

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
  glm::mat4 viewProj = camera.projectionMatrix(static_cast<float>(w) / static_cast<float>(h)) *
                       camera.worldToCameraMatrix();

  glDepthMask(GL_TRUE);
  glDisable(GL_SCISSOR_TEST);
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
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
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
