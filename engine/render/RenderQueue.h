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

  // Levels of detail as seen from the camera at that position.
  void ChooseLods(const RenderScene& scene, const glm::vec3& eye, float fieldOfView);
  // What the view shows, with the probe reflecting into each item when reflections are on; or the
  // shadow casters of a shadow slice, leaving out those smaller than the slice's smallest shadow.
  void Collect(const RenderScene& scene, const RenderView& view, bool reflections);
  void CollectCasters(const RenderScene& scene, const RenderView& slice, float smallestRadius);

  std::vector<Item> opaque, blended;
  std::vector<Batch> instanced;
  int culled = 0;

 private:
  void Gather(const RenderScene& scene, const RenderView& view, bool casters, bool reflections,
              float smallestRadius);
  std::unordered_set<const MeshRenderer*> hidden_;
  glm::vec3 eye_{0.0f};
};

}  // namespace velmora
