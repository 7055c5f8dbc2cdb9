/*
 * Lists the renderer in the RenderRegistry while it is enabled and looks after its material slots.
 * The slots start out with materials other renderers may hold too; material() and materials() swap
 * them for copies in place, and owned_ records which slots have been swapped.
 */
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <utility>

#include "engine/core/ComponentRegistry.h"
#include "engine/render/RenderRegistry.h"

namespace velmora {

VELMORA_COMPONENT(MeshRenderer);

void MeshRenderer::OnEnable() { RenderRegistry::Current().Add(this); }
void MeshRenderer::OnDisable() { RenderRegistry::Current().Remove(this); }

void MeshRenderer::Awake() {
  // Materials already set from code win over the documents' paths.
  if (!sharedMaterials.empty()) return;
  for (const auto& path : materialPaths)
    if (auto m = Material::Load(path)) sharedMaterials.push_back(m);
}

const std::vector<std::shared_ptr<Material>>& MeshRenderer::materials() {
  // Slots added since the last call start as not owned.
  owned_.resize(sharedMaterials.size(), false);
  // Slots that shared a material share its copy, so a change shows on all of them as before and
  // they still draw together.
  std::vector<std::pair<const Material*, std::shared_ptr<Material>>> copies;
  for (size_t i = 0; i < sharedMaterials.size(); ++i)
    if (!owned_[i] && sharedMaterials[i]) {
      // Slots A, A, B end up as two copies, A', A', B', not three.
      auto it = std::find_if(copies.begin(), copies.end(), [&](const auto& c) { return c.first == sharedMaterials[i].get(); });
      if (it == copies.end()) it = copies.insert(copies.end(), {sharedMaterials[i].get(), std::make_shared<Material>(*sharedMaterials[i])});
      sharedMaterials[i] = it->second;
      owned_[i] = true;
    }
  return sharedMaterials;
}

Material* MeshRenderer::material() {
  if (sharedMaterials.empty()) {
    sharedMaterials.push_back(std::make_shared<Material>());
    // A material made here has no other holder, so it needs no copy.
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
