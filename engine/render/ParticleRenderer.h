#pragma once
#include <glm/glm.hpp>

#include <memory>
#include <vector>

#include "engine/render/ParticleBatch.h"

namespace velmora {

class Shader;
struct RenderView;

// Draws the particle systems a view sees after the scene's blended meshes: each batch of
// sprites (a texture and a blend) in one instanced draw, fading where the sprites meet the
// depth already drawn. Needs a current GL context.
class ParticleRenderer {
 public:
  ParticleRenderer();
  ~ParticleRenderer();
  ParticleRenderer(const ParticleRenderer&) = delete;
  ParticleRenderer& operator=(const ParticleRenderer&) = delete;

  bool valid() const;
  // Draws into the view's bound framebuffer, counting its draws in the view's statistics.
  void Draw(const RenderView& view);

 private:
  void CopyDepth(int width, int height);

  std::unique_ptr<Shader> shader_;
  unsigned vao_ = 0, quad_ = 0, instances_ = 0, depth_ = 0, copy_ = 0, white_ = 0;
  int depthWidth_ = 0, depthHeight_ = 0;
  size_t instanceCapacity_ = 0;
  std::vector<ParticleBatch> batches_;
};

}  // namespace velmora
