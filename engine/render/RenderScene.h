#pragma once
#include <glm/glm.hpp>

#include <vector>

#include "engine/core/Mesh.h"

namespace velmora {

class InstancedRenderer;
class LODGroup;
class Light;
class MeshRenderer;
class PostProcessVolume;
class ReflectionProbe;
class RenderSettings;

// What there is to draw this frame, gathered once and shared by every view of the frame (cameras,
// shadow slices, probe faces): each drawable renderer with its mesh, matrix and bounding sphere,
// the instanced renderers, level-of-detail groups, lights, probes, the sun, the scene's settings
// and its post-processing volume.
struct RenderScene {
  struct Entry {
    MeshRenderer* renderer;
    const Mesh* mesh;
    glm::mat4 model;
    glm::vec4 sphere;  // centre, radius; radius below 0: bounds unknown, never culled
    int layer;
    bool opaque, blended;  // has sub-meshes of each kind
  };
  std::vector<Entry> entries;
  std::vector<InstancedRenderer*> instanced;
  std::vector<LODGroup*> lodGroups;
  std::vector<Light*> lights;
  std::vector<ReflectionProbe*> probes;
  const Light* sun = nullptr;
  const RenderSettings* settings = nullptr;
  const PostProcessVolume* volume = nullptr;

  void Gather();
};

}  // namespace velmora
