#pragma once
#include <glm/glm.hpp>

#include <memory>
#include <vector>

#include "engine/render/FrameTarget.h"

namespace velmora {

class DepthOfField;
class Shader;
struct RenderView;

// The way from a camera's offscreen picture to its destination: bloom from a chain of ever smaller
// copies and the sun's flare are added, a high-range picture is exposed, graded and tone mapped,
// then depth of field and motion blur are gathered in one pass and fast approximate anti-aliasing
// comes last.
class PostProcessing {
 public:
  struct Effects {
    bool toneMap = false;
    const DepthOfField* depthOfField = nullptr;
    bool motionBlur = false;
    float shutter = 0.0f;       // fraction of the frame's motion smeared over
    int motionSamples = 10;
    glm::mat4 previousViewProj{1.0f};
    float bloomIntensity = 0.0f;  // 0: no bloom
    float bloomThreshold = 1.0f;
    float flare = 0.0f;           // 0: no flare
    glm::vec2 sunOnScreen{0.0f};  // uv
    bool fxaa = false;
  };

  PostProcessing();
  ~PostProcessing();
  bool valid() const;

  // Draws the scene picture through the effects into the bound destination framebuffer.
  void Run(const FrameTarget& scene, unsigned destination, const RenderView& view, const Effects& fx);

 private:
  void FullScreen(const RenderView& view);
  const FrameTarget* Bloom(const FrameTarget& source, const RenderView& view, const Effects& fx);
  std::unique_ptr<Shader> gather_, down_, up_, composite_, fxaa_;
  FrameTarget finished_{"tone mapped picture"}, blurred_{"motion and focus blur"};
  std::vector<std::unique_ptr<FrameTarget>> bloom_;
  unsigned vao_ = 0;
};

}  // namespace velmora
