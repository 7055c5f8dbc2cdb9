#pragma once
#include <memory>

#include "engine/render/InstanceBuffer.h"
#include "engine/render/ShadowCascades.h"

namespace velmora {

class RenderQueue;
class Shader;
struct RenderScene;
struct RenderView;

// The sun's shadow maps: one depth layer per cascade, drawn from what casts shadows into each
// slice (at the camera's own levels of detail), and read by the lit program.
class ShadowMaps {
 public:
  ShadowMaps();
  ~ShadowMaps();
  bool valid() const;

  // Draws every cascade; false when the maps can't be made (then nothing casts shadows).
  bool Render(const ShadowCascades& cascades, int resolution, float strength, const RenderScene& scene,
              RenderQueue& queue, const RenderView& camera);
  // Binds the maps to a texture unit and sets the lit program's shadow uniforms.
  void Apply(Shader& lit, int unit) const;

 private:
  bool Ensure(int resolution, int layers);
  std::unique_ptr<Shader> shader_;
  InstanceBuffer instances_;
  ShadowCascades cascades_;
  float strength_ = 1.0f;
  unsigned fbo_ = 0, depth_ = 0, context_ = 0;
  int size_ = 0, layers_ = 0;
  bool complete_ = false;
};

}  // namespace velmora
