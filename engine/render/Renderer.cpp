/*
 * Draws a frame: it gathers the scene once, captures pending reflection probes, then draws each
 * enabled camera. Cameras and probe faces both become a RenderView and go through DrawScene, which
 * draws shadows, sky, opaque and then blended things. A camera with effects draws into a shared
 * offscreen picture that post-processing then resolves into its real destination. The scene
 * snapshot, the queue and the statistics are shared by all views, so views are drawn one after
 * another and the queue is refilled for each.
 */
#include "engine/render/Renderer.h"

#include <epoxy/gl.h>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <array>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/CubemapTexture.h"
#include "engine/render/DepthOfField.h"
#include "engine/render/ForwardPass.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Light.h"
#include "engine/render/LightSelection.h"
#include "engine/render/MotionBlur.h"
#include "engine/render/ParticleRenderer.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/PostProcessing.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/ReflectionProbe.h"
#include "engine/render/RenderPass.h"
#include "engine/render/RenderView.h"
#include "engine/render/Shader.h"
#include "engine/render/ShaderSources.h"
#include "engine/render/ShadowMaps.h"
#include "engine/render/ToneMapping.h"

namespace velmora {

namespace {

// A scene's value in [0, most]; what is not a number counts as 0.
float Within(float v, float most) { return std::min(std::max(0.0f, v), most); }

// A disabled component counts as absent, so callers need only test for null.
template <typename T>
T* EnabledOn(const Camera& camera) {
  T* c = camera.gameObject()->GetComponent<T>();
  return c && c->enabled() ? c : nullptr;
}

// Faces of a cube as its texture is addressed: the axis looked along, and the world directions
// that the face's texture coordinates s and t grow towards.
struct CubeFace {
  glm::vec3 axis, s, t;
};
constexpr std::array<CubeFace, 6> kFaces = {{
    {{1, 0, 0}, {0, 0, -1}, {0, -1, 0}},
    {{-1, 0, 0}, {0, 0, 1}, {0, -1, 0}},
    {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},
    {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
    {{0, 0, 1}, {1, 0, 0}, {0, -1, 0}},
    {{0, 0, -1}, {-1, 0, 0}, {0, -1, 0}},
}};

// Reflections are not drawn into a probe, which would otherwise reflect itself; nor are shadows,
// which would cost six shadow passes for each picture.
constexpr RenderPath kProbePath{false, true, false, false};

}  // namespace

// Needs a current GL context, since the vertex array is created here.
Renderer::Renderer()
    : forward_(std::make_unique<ForwardPass>()),
      shadows_(std::make_unique<ShadowMaps>()),
      post_(std::make_unique<PostProcessing>()),
      particles_(std::make_unique<ParticleRenderer>()),
      sky_(std::make_unique<Shader>("Sky", shaders::kSkyVertex, shaders::kSkyFragment)) {
  // Holds no attributes, but a core profile refuses to draw without a bound vertex array; DrawSky
  // uses it.
  glGenVertexArrays(1, &emptyVao_);
  instance_ = this;
}

Renderer::~Renderer() {
  // A renderer created later may have taken the place already and must keep it.
  if (instance_ == this) instance_ = nullptr;
  glDeleteVertexArrays(1, &emptyVao_);
}

bool Renderer::valid() const {
  return forward_->valid() && shadows_->valid() && post_->valid() && particles_->valid() && sky_->valid();
}

void Renderer::RenderFrame(int windowWidth, int windowHeight) {
  double start = RenderStats::ThreadCpuMs();
  // At least 1, so the aspect ratio never divides by zero.
  windowWidth_ = std::max(windowWidth, 1);
  windowHeight_ = std::max(windowHeight, 1);
  stats_ = {};
  scene_.Gather();
  // Gathering counts as culling time; the submit time at the end is the total less all culling
  // time.
  stats_.cullMs += RenderStats::ThreadCpuMs() - start;
  sceneGathered_ = true;
  // Probes come before the cameras, so a capture finished now can already be reflected in this
  // frame.
  for (ReflectionProbe* p : scene_.probes)
    if (p->pending()) CaptureProbe(*p);
  bool windowCleared = false;
  for (Camera* c : Camera::allCameras()) {
    if (!c->isActiveAndEnabled()) continue;
    if (!c->targetTexture()) windowCleared = true;
    RenderCamera(*c);
  }
  sceneGathered_ = false;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, windowWidth_, windowHeight_);
  // With no enabled camera drawing to the window, nothing else would replace its old contents.
  if (!windowCleared) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  stats_.submitMs = RenderStats::ThreadCpuMs() - start - stats_.cullMs;
}

void Renderer::RenderCamera(Camera& camera) {
  // A camera drawn outside RenderFrame has no fresh snapshot, so it gathers its own.
  if (!sceneGathered_) scene_.Gather();
  auto target = camera.targetTexture();
  int w = windowWidth_, h = windowHeight_;
  if (target) {
    if (!target->BindTarget()) return;
    w = target->width();
    h = target->height();
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, w, h);
  }
  // The actual binding is read back, because later steps bind other framebuffers and must find
  // their way to this one.
  GLint destination = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &destination);

  RenderView view;
  view.camera = &camera;
  view.SetMatrices(camera.worldToCameraMatrix(), camera.projectionMatrix(static_cast<float>(w) / static_cast<float>(h)));
  view.position = camera.transform()->position();
  view.forward = camera.transform()->forward();
  view.fieldOfView = camera.fieldOfView;
  view.width = w;
  view.height = h;
  view.cullingMask = camera.cullingMask;
  view.stats = &stats_;

  const bool clearsColour = camera.clearFlags == Camera::Skybox || camera.clearFlags == Camera::SolidColor;
  const RenderPath& path = RenderPath::Get(camera.rendererIndex);
  // A camera that keeps the colours beneath it gets no volume and no tone mapping, as it adds to a
  // picture already in the destination.
  const PostProcessVolume* volume = clearsColour ? scene_.volume : nullptr;
  PostProcessing::Effects fx;
  fx.toneMap = clearsColour && QualitySettings::current().supportsHDR;
  fx.depthOfField = EnabledOn<DepthOfField>(camera);
  MotionBlur* blur = EnabledOn<MotionBlur>(camera);
  fx.motionBlur = blur || (volume && volume->motionBlur);
  // The camera's own motion blur wins over the volume's. Its shutter angle becomes a fraction of a
  // full turn: 180 degrees gives 0.5.
  if (blur) {
    fx.shutter = Within(blur->shutterAngle, 360.0f) / 360.0f;
    fx.motionSamples = blur->sampleCount;
  } else if (fx.motionBlur) {
    fx.shutter = Within(volume->motionBlurIntensity, 1.0f);
  }
  // Bloom needs the path, tone mapping and the volume to agree; otherwise its intensity keeps the
  // default.
  if (path.bloom && fx.toneMap && volume && volume->bloom) {
    fx.bloomIntensity = Within(volume->bloomIntensity, 10.0f);
    fx.bloomThreshold = Within(volume->bloomThreshold, 64.0f);
  }
  fx.fxaa = camera.antialiasing == Camera::FastApproximate;
  if (scene_.sun)
    if (auto* flare = scene_.sun->gameObject()->GetComponent<LensFlare>(); flare && flare->enabled()) {
      // The sun has no position, so a point 10,000 units from the camera, against the light's
      // direction, is projected in its place.
      glm::vec4 clip = view.viewProj * glm::vec4(view.position - scene_.sun->transform()->forward() * 1e4f, 1.0f);
      glm::vec2 ndc = glm::vec2(clip) / clip.w;
      // A positive w means the sun is in front; behind the camera the division would mirror it
      // onto the screen.
      if (clip.w > 0.0f && std::abs(ndc.x) < 1.0f && std::abs(ndc.y) < 1.0f) {
        fx.flare = Within(flare->brightness, 10.0f);
        // From -1..1 to 0..1, so the middle of the screen is 0.5.
        fx.sunOnScreen = ndc * 0.5f + 0.5f;
      }
    }
  bool offscreen = fx.toneMap || fx.depthOfField || fx.motionBlur || fx.fxaa || fx.flare > 0.0f;
  if (offscreen && !sceneTarget_.Ensure(w, h, fx.toneMap, true)) {
    // Without its offscreen picture the camera still draws, straight and without effects.
    offscreen = false;
    fx = {};
  }
  if (fx.motionBlur) {
    auto it = previousViewProj_.find(&camera);
    // With no earlier matrix the current one is used, so the first frame shows no camera motion. A
    // blur component carries its own history; blur from the volume uses the map kept per camera.
    bool fresh = blur ? !blur->hasPrevious : it == previousViewProj_.end();
    fx.previousViewProj = fresh ? view.viewProj : (blur ? blur->previousViewProj : it->second);
    if (blur) {
      blur->previousViewProj = view.viewProj;
      blur->hasPrevious = true;
    }
    previousViewProj_[&camera] = view.viewProj;
  }

  unsigned framebuffer = static_cast<unsigned>(destination);
  if (offscreen) {
    framebuffer = sceneTarget_.framebuffer();
    // A camera drawing over what is there starts from a copy of it.
    if (!clearsColour) {
      glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(destination));
      glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
      glBlitFramebuffer(0, 0, w, h, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
  }
  view.environment = RenderEnvironment::From(scene_.settings, scene_.sun, volume, &camera);
  view.environment.linearOutput = offscreen && fx.toneMap;
  // Alpha doubles as a flag: DrawScene clears colour only when it is above 0, so zero keeps the
  // picture beneath.
  glm::vec4 clear(0.0f);
  if (clearsColour) {
    Color bg = camera.backgroundColor;
    glm::vec3 c = bg.rgb();
    // A high-range picture is tone mapped at the end: its clear colour is taken back through the
    // curve, so the background still shows the colour the camera asks for.
    if (view.environment.linearOutput)
      c = ToneMapping::Inverse(glm::pow(glm::clamp(c, 0.0f, 1.0f), glm::vec3(2.2f))) /
          std::max(view.environment.exposure, 1e-6f);
    clear = glm::vec4(c, 1.0f);
  }
  // An offscreen picture holds the depth of whichever camera drew into it last.
  bool clearDepth = camera.clearFlags != Camera::Nothing || offscreen;
  DrawScene(view, path, framebuffer, clear, clearDepth, camera.clearFlags == Camera::Skybox);
  if (offscreen) post_->Run(sceneTarget_, static_cast<unsigned>(destination), view, fx);
  // Puts the window back as the place to draw after a camera that drew into a texture.
  if (target) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, windowWidth_, windowHeight_);
  }
}

void Renderer::CaptureProbe(ReflectionProbe& probe) {
  int size = std::clamp(probe.resolution, 16, 1024);
  // A changed size or range needs a new cube, and drawing starts again from the first face so that
  // old and new faces do not mix.
  if (!probe.texture || !probe.texture->valid() || probe.texture->size() != size || probe.texture->hdr() != probe.hdr) {
    probe.texture = std::make_shared<CubemapTexture>(size, probe.hdr);
    probe.facesDrawn = 0;
  }
  // A probe whose cube could not be made is not asked again every frame; the error is logged.
  if (!probe.texture->valid()) {
    // Marked as rendered although nothing was drawn, which ends the request.
    probe.MarkRendered();
    return;
  }
  glm::vec3 at = probe.transform()->position();
  float nearPlane = std::max(probe.nearClipPlane, 0.01f);
  // Six square views of 90 degrees meet exactly at the cube's edges. Near stays above 0 and far at
  // least twice near, or the projection would break down.
  glm::mat4 projection =
      glm::perspective(glm::radians(90.0f), 1.0f, nearPlane, std::max(probe.farClipPlane, nearPlane * 2.0f));
  // With time slicing each call draws one face: with 2 drawn, last is 3 and only face 2 is drawn.
  // Otherwise all the remaining faces are drawn at once.
  int last = probe.timeSlicing ? std::min(probe.facesDrawn + 1, 6) : 6;
  for (int f = probe.facesDrawn; f < last; ++f) {
    const CubeFace& face = kFaces[static_cast<size_t>(f)];
    // A view matrix built by hand: its rows are s, t and the reversed axis, since a GL camera
    // looks down -z. This makes the picture's axes match the cube's texture coordinates.
    glm::mat4 look(1.0f);
    for (int c = 0; c < 3; ++c) {
      look[c][0] = face.s[c];
      look[c][1] = face.t[c];
      look[c][2] = -face.axis[c];
    }
    // Moves the probe's position to the origin, as the rotation applied to -at. The third term is
    // positive because that row is already reversed.
    look[3] = glm::vec4(-glm::dot(face.s, at), -glm::dot(face.t, at), glm::dot(face.axis, at), 1.0f);
    RenderView view;
    view.SetMatrices(look, projection);
    view.position = at;
    view.forward = face.axis;
    view.fieldOfView = 90.0f;
    view.width = view.height = size;
    view.cullingMask = probe.cullingMask;
    view.stats = &stats_;
    // No camera is passed, so no one camera's grading gets into reflections that others share.
    view.environment = RenderEnvironment::From(scene_.settings, scene_.sun, scene_.volume, nullptr);
    view.environment.linearOutput = true;
    probe.texture->BindFace(f);
    GLint faceBuffer = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &faceBuffer);
    DrawScene(view, kProbePath, static_cast<unsigned>(faceBuffer), glm::vec4(0.0f), true, true);
  }
  probe.facesDrawn = last;
  // An unfinished cube waits with its progress in facesDrawn; it is finished and marked only after
  // the sixth face.
  if (last < 6) return;
  probe.texture->Finish();
  probe.MarkRendered();
}

void Renderer::DrawScene(RenderView& view, const RenderPath& path, unsigned framebuffer, const glm::vec4& clear,
                         bool clearDepth, bool sky) {
  const QualityLevel& level = QualitySettings::current();

  bool shadows = false;
  const Light* sun = scene_.sun;
  // Shadows come first because they are handed the same queue; run later, they could overwrite the
  // view's own lists. The framebuffer and viewport are set below for the same reason.
  if (path.shadows && sun && sun->shadows && level.shadowResolution > 0) {
    // A probe face has no camera, so 0.3 serves as its near plane.
    ShadowCascades::View v{view.position, view.forward, view.fieldOfView,
                           static_cast<float>(view.width) / static_cast<float>(view.height),
                           view.camera ? view.camera->nearClipPlane : 0.3f};
    ShadowCascades cascades = ShadowCascades::Compute(v, -sun->transform()->forward(), level.shadowDistance,
                                                      level.shadowCascades, level.shadowResolution);
    shadows = shadows_->Render(cascades, std::clamp(level.shadowResolution, 16, 8192),
                               Within(sun->shadowStrength, 1.0f), scene_, queue_, view);
  }
  double start = RenderStats::ThreadCpuMs();
  queue_.ChooseLods(scene_, view.position, view.fieldOfView);
  queue_.Collect(scene_, view, path.reflections);
  std::vector<const Light*> lamps;
  if (path.localLights) lamps = LightSelection::Choose(scene_.lights, view, level.pixelLightCount);
  stats_.cullMs += RenderStats::ThreadCpuMs() - start;
  // The largest count of the frame's views, not their sum, as one lamp can light several views.
  stats_.localLights = std::max(stats_.localLights, static_cast<int>(lamps.size()));
  // A renderer with both opaque and blended parts is in both lists and counts twice.
  stats_.visibleRenderers += static_cast<int>(queue_.opaque.size() + queue_.blended.size());
  stats_.culledRenderers += queue_.culled;

  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, view.width, view.height);
  // glClear obeys the depth mask and the scissor test, so leftovers of either would make the clear
  // incomplete.
  glDepthMask(GL_TRUE);
  glDisable(GL_SCISSOR_TEST);
  GLbitfield bits = clearDepth ? GL_DEPTH_BUFFER_BIT : 0;
  if (clear.w > 0.0f) {
    glClearColor(clear.x, clear.y, clear.z, 1.0f);
    bits |= GL_COLOR_BUFFER_BIT;
  }
  if (bits) glClear(bits);
  // Drawn before the scene and without depth, so whatever follows covers it.
  if (sky) DrawSky(view);

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  // A mirrored view reverses the winding on screen; without the switch, culling would drop the
  // front faces.
  glFrontFace(view.mirrored ? GL_CW : GL_CCW);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glDisable(GL_BLEND);
  const ShadowMaps* maps = shadows ? shadows_.get() : nullptr;
  forward_->Begin(view, maps, lamps);
  forward_->Draw(queue_.opaque, view, false);
  forward_->DrawInstanced(queue_.instanced, view, false);
  for (RenderPass* p : RenderPass::Passes(RenderPass::Stage::Opaque)) p->Render(view);

  glEnable(GL_BLEND);
  // Alpha adds up as coverage: 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75. Using the source alpha
  // as its factor too would give only 0.5.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // Blended surfaces are still hidden by opaque ones through the depth test, but do not hide each
  // other.
  glDepthMask(GL_FALSE);
  glEnable(GL_DEPTH_TEST);
  // The queue does not split instanced batches by kind, so they are handed over in both rounds
  // with the last argument telling which. Begin runs again because the passes in between may have
  // bound programs of their own.
  if (!queue_.blended.empty() || !queue_.instanced.empty()) {
    forward_->Begin(view, maps, lamps);
    forward_->Draw(queue_.blended, view, true);
    forward_->DrawInstanced(queue_.instanced, view, true);
  }
  // Probes take no particles: smoke and sparks come and go faster than they are pictured.
  if (view.camera) particles_->Draw(view);
  // Set again, as the particles may have changed the state that blended passes are promised.
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  for (RenderPass* p : RenderPass::Passes(RenderPass::Stage::Blended)) p->Render(view);
  // Left on for what follows, since a later depth clear would otherwise do nothing.
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
}

void Renderer::DrawSky(const RenderView& view) {
  sky_->Use();
  view.Apply(*sky_);
  // The inverse lets a shader turn a screen position back into a world direction.
  sky_->Set("uInverseViewProj", glm::inverse(view.viewProj));
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glBindVertexArray(emptyVao_);
  // Three vertices with no buffers behind them: the vertex shader has to place them itself.
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glDepthMask(GL_TRUE);
  view.CountDraw(1);
}

}  // namespace velmora
