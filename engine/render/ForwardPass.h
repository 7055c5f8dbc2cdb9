#pragma once
#include <memory>
#include <vector>

#include "engine/render/InstanceBuffer.h"
#include "engine/render/RenderQueue.h"

namespace velmora {

class Light;
class Material;
class Shader;
class ShadowMaps;
class Texture;
struct RenderView;

// Draws a view's queue with the lit program: sun (with its shadows when given), ambient, lamps,
// reflections, fog, and each material's surface, one call per sub-mesh, and one per sub-mesh for
// each instanced batch.
class ForwardPass {
 public:
  ForwardPass();
  ~ForwardPass();
  bool valid() const;

  // Once per view, before its draws.
  void Begin(const RenderView& view, const ShadowMaps* shadows, const std::vector<const Light*>& lamps);
  void Draw(const std::vector<RenderQueue::Item>& items, const RenderView& view, bool blended);
  void DrawInstanced(const std::vector<RenderQueue::Batch>& batches, const RenderView& view, bool blended);

  // The surface a material's shader name asks for (0 plain, 1 sand, 2 rock, 3 asphalt, 4 concrete).
  static int SurfaceOf(const Material& m);

 private:
  void SetMaterial(const Material& m);
  std::unique_ptr<Shader> shader_;
  std::shared_ptr<Texture> noise_;
  InstanceBuffer instances_;
  bool shadowsOn_ = false;
};

}  // namespace velmora
