#pragma once
#include <vector>

namespace velmora {

struct RenderView;

// Drawing of its own inside every camera's frame (particles, trails): the renderer calls each
// live pass at its stage, in order of `order`, with the view being drawn. A pass registers itself
// while it exists. Opaque passes draw with depth writes on; blended ones after the blended meshes,
// with depth writes off and alpha blending set. Passes must honour the view's culling mask.
class RenderPass {
 public:
  enum class Stage { Opaque, Blended };

  explicit RenderPass(Stage stage, int order = 0);
  virtual ~RenderPass();
  RenderPass(const RenderPass&) = delete;
  RenderPass& operator=(const RenderPass&) = delete;

  Stage stage() const { return stage_; }
  int order() const { return order_; }
  virtual void Render(RenderView& view) = 0;

  // Live passes of a stage, in order.
  static std::vector<RenderPass*> Passes(Stage stage);

 private:
  Stage stage_;
  int order_;
};

}  // namespace velmora
