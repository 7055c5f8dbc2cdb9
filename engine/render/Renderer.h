#pragma once
#include <glm/glm.hpp>

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/FrameTarget.h"
#include "engine/render/RenderPath.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/RenderScene.h"
#include "engine/render/RenderStats.h"

namespace velmora {

class Camera;
class ForwardPass;
class ParticleRenderer;
class PostProcessing;
class ReflectionProbe;
class Shader;
class ShadowMaps;
struct RenderView;

// The forward renderer. Each frame it takes the pictures the reflection probes asked for, then
// draws every enabled camera by depth: the sun's cascaded shadows, the sky, the opaque meshes and
// instanced copies near to far, the opaque extra passes, the blended meshes far to near, the
// particles and the blended passes. What a camera draws follows its render path and the active quality level. A
// camera that clears its picture draws it in high range offscreen (when the level allows) and
// reaches its target through the post-processing; so does any camera with depth of field, motion
// blur, anti-aliasing or a sun flare. Needs a current GL context.
class Renderer {
 public:
  Renderer();
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  static Renderer* instance() { return instance_; }
  bool valid() const;

  // Draws every enabled camera; those without a target into the window's back buffer.
  void RenderFrame(int windowWidth, int windowHeight);
  // Draws one camera into its target (or the window), enabled or not.
  void RenderCamera(Camera& camera);

  // The last frame's statistics; the window adds the UI's share to them.
  const RenderStats& stats() const { return stats_; }
  RenderStats& stats() { return stats_; }
  int drawCalls() const { return stats_.drawCalls; }

 private:
  void CaptureProbe(ReflectionProbe& probe);
  // Draws a view's scene (everything but post-processing) into that framebuffer, cleared first as
  // the camera asks: colour (when clear.w is 1) and depth, or the sky.
  void DrawScene(RenderView& view, const RenderPath& path, unsigned framebuffer, const glm::vec4& clear,
                 bool clearDepth, bool sky);
  void DrawSky(const RenderView& view);

  static inline Renderer* instance_ = nullptr;
  std::unique_ptr<ForwardPass> forward_;
  std::unique_ptr<ShadowMaps> shadows_;
  std::unique_ptr<PostProcessing> post_;
  std::unique_ptr<ParticleRenderer> particles_;
  std::unique_ptr<Shader> sky_;
  FrameTarget sceneTarget_{"camera picture"};
  RenderScene scene_;
  RenderQueue queue_;
  RenderStats stats_;
  std::unordered_map<const Camera*, glm::mat4> previousViewProj_;
  unsigned emptyVao_ = 0;
  int windowWidth_ = 1, windowHeight_ = 1;
  bool sceneGathered_ = false;
};

}  // namespace velmora
