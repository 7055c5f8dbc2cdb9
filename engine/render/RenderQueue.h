#pragma once
#include <glm/glm.hpp>

#include <unordered_set>
#include <vector>

#include "engine/render/RenderScene.h"

namespace velmora {

class InstancedRenderer;
class MeshRenderer;
class ReflectionProbe;
struct RenderView;

// What one view draws of the frame's scene: the renderers inside its frustum and culling mask, at
// the level of detail the camera chose, opaque ones near to far and blended ones far to near, and
// the instanced copies in view and within reach of the camera.
class RenderQueue {
 public:
  struct Item {
    const RenderScene::Entry* entry;
    float distance;
    const ReflectionProbe* probe;
  };
  struct Batch {
    InstancedRenderer* renderer;
    std::vector<glm::mat4> models;
  };

  // Levels of detail as seen from the camera at that position; shadow views reuse the choice, so
  // shadows fall from what the camera shows.
  void ChooseLods(const RenderScene& scene, const glm::vec3& eye, float fieldOfView);
  // Shadow casters only, or what the view shows (with the probe reflecting into each item when
  // reflections are on).
  void Collect(const RenderScene& scene, const RenderView& view, bool casters, bool reflections);

  std::vector<Item> opaque, blended;
  std::vector<Batch> instanced;
  int culled = 0;

 private:
  std::unordered_set<const MeshRenderer*> hidden_;
  glm::vec3 eye_{0.0f};
};

}  // namespace velmora
