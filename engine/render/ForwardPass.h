#pragma once
#include <array>
#include <memory>
#include <string>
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

// Draws a view's queue with the lit programs, one for the car paint surfaces and one for the rest: sun (with its shadows when given), ambient, lamps,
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
  enum Program { kPlainProgram = 0, kPaintProgram = 1 };
  void SetMaterial(Shader& s, const Material& m, int surface);
  // The program, made current unless it already is.
  Shader& Use(size_t program, size_t& current);
  // Sets an int uniform of every program, leaving the last in use.
  void SetAll(const std::string& uniform, int v);
  std::array<std::unique_ptr<Shader>, 2> programs_;
  std::shared_ptr<Texture> noise_;
  InstanceBuffer instances_;
  bool shadowsOn_ = false;
};

}  // namespace velmora
