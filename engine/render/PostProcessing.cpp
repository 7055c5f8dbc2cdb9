/*
 * Runs a scene picture through up to three stages of full-screen draws: the composite, the gather
 * pass for focus and motion blur, and the anti-aliasing. Bloom is built beforehand because the
 * composite reads it. Each stage draws into an intermediate target when another follows and into
 * the destination when it is the last. If an intermediate target can't be had, the stage before it
 * writes to the destination and the later ones are skipped.
 */
#include "engine/render/PostProcessing.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <string>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/DepthOfField.h"
#include "engine/render/RenderView.h"
#include "engine/render/Shader.h"
#include "engine/render/ShaderSources.h"

namespace velmora {

namespace {
constexpr int kBloomLevels = 6;
}

PostProcessing::PostProcessing()
    : gather_(std::make_unique<Shader>("PostEffects", shaders::kSkyVertex, shaders::kPostFragment)),
      down_(std::make_unique<Shader>("BloomDown", shaders::kSkyVertex, shaders::kBloomDownFragment)),
      up_(std::make_unique<Shader>("BloomUp", shaders::kSkyVertex, shaders::kBloomUpFragment)),
      composite_(std::make_unique<Shader>("Composite", shaders::kSkyVertex, shaders::kCompositeFragment)),
      fxaa_(std::make_unique<Shader>("Fxaa", shaders::kSkyVertex, shaders::kFxaaFragment)) {
  // Stays without attributes: the full-screen draw feeds no vertex data, but a core profile still
  // needs a bound vertex array.
  glGenVertexArrays(1, &vao_);
}

PostProcessing::~PostProcessing() { glDeleteVertexArrays(1, &vao_); }

bool PostProcessing::valid() const {
  return gather_->valid() && down_->valid() && up_->valid() && composite_->valid() && fxaa_->valid();
}

void PostProcessing::FullScreen(const RenderView& view) {
  glBindVertexArray(vao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  view.CountDraw(1);
}

const FrameTarget* PostProcessing::Bloom(const FrameTarget& source, const RenderView& view, const Effects& fx) {
  while (bloom_.size() < kBloomLevels)
    bloom_.push_back(std::make_unique<FrameTarget>("bloom " + std::to_string(bloom_.size())));
  int levels = 0, w = source.width(), h = source.height();
  down_->Use();
  down_->Set("uSource", 0);
  down_->Set("uThreshold", fx.bloomThreshold);
  unsigned from = source.color();
  for (; levels < kBloomLevels; ++levels) {
    w = std::max(w / 2, 1);
    h = std::max(h / 2, 1);
    FrameTarget& t = *bloom_[static_cast<size_t>(levels)];
    // A level that can't be made ends the chain, and the levels finished so far still give a
    // bloom.
    if (!t.Ensure(w, h, true, false)) break;
    t.Bind();
    down_->Set("uPrefilter", levels == 0 ? 1 : 0);
    glBindTexture(GL_TEXTURE_2D, from);
    FullScreen(view);
    from = t.color();
    // Stops once a side is down to 8 texels: a 320x180 source gives 160x90, 80x45, 40x22, 20x11
    // and 10x5, five levels. The break skips the loop's increment, so this level is counted here.
    if (w <= 8 || h <= 8) {
      ++levels;
      break;
    }
  }
  if (levels == 0) return nullptr;
  up_->Use();
  up_->Set("uSource", 0);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE);
  // Goes from the smallest level up, adding each to the next larger one, so level 0 ends up
  // holding the sum of the chain.
  for (int i = levels - 1; i > 0; --i) {
    bloom_[static_cast<size_t>(i - 1)]->Bind();
    glBindTexture(GL_TEXTURE_2D, bloom_[static_cast<size_t>(i)]->color());
    FullScreen(view);
  }
  glDisable(GL_BLEND);
  return bloom_[0].get();
}

void PostProcessing::Run(const FrameTarget& scene, unsigned destination, const RenderView& view, const Effects& fx) {
  glDisable(GL_DEPTH_TEST);
  // The depth mask is switched back on at each way out of Run; depth test, blending and culling
  // stay off for the caller.
  glDepthMask(GL_FALSE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  const int w = scene.width(), h = scene.height();
  const bool gather = fx.depthOfField || fx.motionBlur;
  auto bindDestination = [&] {
    glBindFramebuffer(GL_FRAMEBUFFER, destination);
    glViewport(0, 0, w, h);
  };
  // Has to come before a target is bound for the composite, since Bloom binds framebuffers of its
  // own.
  const FrameTarget* bloom = fx.bloomIntensity > 0.0f && fx.toneMap ? Bloom(scene, view, fx) : nullptr;

  // Blur and anti-aliasing work on the displayed picture, where a smear of a bright lamp looks as
  // it would on film rather than staying white.
  bool toFinished = (gather || fx.fxaa) && finished_.Ensure(w, h, false, false);
  if (toFinished) finished_.Bind();
  else bindDestination();
  Shader& c = *composite_;
  c.Use();
  view.environment.Apply(c);
  c.Set("uColor", 0);
  c.Set("uBloom", 2);
  c.Set("uDepth", 1);
  c.Set("uToneMap", fx.toneMap ? 1 : 0);
  c.Set("uLumaAlpha", fx.fxaa ? 1 : 0);
  c.Set("uBloomIntensity", bloom ? fx.bloomIntensity : 0.0f);
  c.Set("uFlare", glm::vec3(fx.sunOnScreen, fx.flare));
  c.Set("uAspect", static_cast<float>(w) / static_cast<float>(std::max(h, 1)));
  if (bloom) {
    glActiveTexture(GL_TEXTURE2);
    glBindTexture(GL_TEXTURE_2D, bloom->color());
  }
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, scene.depth());
  // Unit 0 is selected last so that the later passes' texture binds replace only the picture,
  // while the scene's depth stays on unit 1 for the gather pass.
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, scene.color());
  FullScreen(view);
  if (!toFinished) {
    glDepthMask(GL_TRUE);
    return;
  }
  unsigned picture = finished_.color();

  if (gather) {
    bool thenFxaa = fx.fxaa && blurred_.Ensure(w, h, false, false);
    if (thenFxaa) blurred_.Bind();
    else bindDestination();
    Shader& s = *gather_;
    s.Use();
    s.Set("uColor", 0);
    s.Set("uDepth", 1);
    // These two projection entries are what turns a depth sample back into a distance from the
    // camera.
    s.Set("uDepthParams", glm::vec2(view.projection[2][2], view.projection[3][2]));
    int taps = 1;
    s.Set("uFocusOn", fx.depthOfField ? 1 : 0);
    if (const DepthOfField* dof = fx.depthOfField) {
      float nearPlane = view.camera ? view.camera->nearClipPlane : 0.3f;
      float focus = std::max(dof->FocusDepth(view.position, view.forward), nearPlane);
      // The aperture's floor keeps the division finite; a focal length of 50 at aperture 5 gives
      // 1.
      float lens = dof->focalLength / std::max(dof->aperture, 0.1f) / 10.0f;
      // maxBlur is a share of the picture's height, so the blur looks alike at any resolution: 0.1
      // at 1080 rows is 108 pixels.
      float maxRadius = std::clamp(dof->maxBlur, 0.0f, 0.1f) * static_cast<float>(h);
      s.Set("uFocus", glm::vec4(focus, std::max(dof->focalRange, 0.0f) * 0.5f, lens, maxRadius));
      taps = 24;
    }
    s.Set("uMotionOn", fx.motionBlur ? 1 : 0);
    if (fx.motionBlur) {
      // Takes a clip-space position of this frame back to the world and on to where the previous
      // frame's camera saw it.
      s.Set("uReproject", fx.previousViewProj * glm::inverse(view.viewProj));
      s.Set("uShutter", std::clamp(fx.shutter, 0.0f, 1.0f));
      // A camera cut would otherwise smear the whole first frame after it.
      s.Set("uMaxMotion", 0.1f);
      // One pass serves both effects, so the larger demand wins: 10 motion samples with depth of
      // field on still take 24 taps.
      taps = std::max(taps, std::clamp(fx.motionSamples, 1, 64));
    }
    s.Set("uTaps", taps);
    glBindTexture(GL_TEXTURE_2D, picture);
    FullScreen(view);
    if (!thenFxaa) {
      glDepthMask(GL_TRUE);
      return;
    }
    picture = blurred_.color();
  }

  bindDestination();
  fxaa_->Use();
  fxaa_->Set("uColor", 0);
  glBindTexture(GL_TEXTURE_2D, picture);
  FullScreen(view);
  glDepthMask(GL_TRUE);
}

}  // namespace velmora
