#pragma once
#include <algorithm>
#include <tuple>
#include <vector>

#include "engine/core/Engine.h"

namespace velmora {

class Camera;
class InstancedRenderer;
class LODGroup;
class Light;
class MeshRenderer;
class ParticleSystem;
class PostProcessVolume;
class ReflectionProbe;
class RenderSettings;

// The engine's live renderers, particle systems, cameras, lights and scene settings, each listed while it is enabled
// on an active object (from its OnEnable to its OnDisable), in the order they came alive. A frame
// reads these lists instead of searching every component of the engine for them.
class RenderRegistry : public EngineService {
 public:
  static RenderRegistry& Of(Engine& engine) { return engine.GetService<RenderRegistry>(); }
  static RenderRegistry& Current() { return Of(*Engine::current()); }

  template <class T>
  const std::vector<T*>& All() const {
    return std::get<std::vector<T*>>(lists_);
  }
  template <class T>
  void Add(T* c) {
    std::get<std::vector<T*>>(lists_).push_back(c);
  }
  template <class T>
  void Remove(T* c) {
    std::erase(std::get<std::vector<T*>>(lists_), c);
  }

 private:
  std::tuple<std::vector<MeshRenderer*>, std::vector<InstancedRenderer*>, std::vector<LODGroup*>,
             std::vector<Light*>, std::vector<ReflectionProbe*>, std::vector<Camera*>, std::vector<RenderSettings*>,
             std::vector<PostProcessVolume*>, std::vector<ParticleSystem*>>
      lists_;
};

}  // namespace velmora
