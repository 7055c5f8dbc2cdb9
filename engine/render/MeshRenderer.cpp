#include "engine/render/MeshRenderer.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/render/RenderRegistry.h"

namespace velmora {

VELMORA_COMPONENT(MeshRenderer);

void MeshRenderer::OnEnable() { RenderRegistry::Current().Add(this); }
void MeshRenderer::OnDisable() { RenderRegistry::Current().Remove(this); }

void MeshRenderer::Awake() {
  if (!sharedMaterials.empty()) return;
  for (const auto& path : materialPaths)
    if (auto m = Material::Load(path)) sharedMaterials.push_back(m);
}

const std::vector<std::shared_ptr<Material>>& MeshRenderer::materials() {
  owned_.resize(sharedMaterials.size(), false);
  for (size_t i = 0; i < sharedMaterials.size(); ++i)
    if (!owned_[i] && sharedMaterials[i]) {
      sharedMaterials[i] = std::make_shared<Material>(*sharedMaterials[i]);
      owned_[i] = true;
    }
  return sharedMaterials;
}

Material* MeshRenderer::material() {
  if (sharedMaterials.empty()) {
    sharedMaterials.push_back(std::make_shared<Material>());
    owned_.assign(1, true);
  }
  owned_.resize(sharedMaterials.size(), false);
  if (!owned_[0]) {
    sharedMaterials[0] = std::make_shared<Material>(*sharedMaterials[0]);
    owned_[0] = true;
  }
  return sharedMaterials[0].get();
}

}  // namespace velmora
