/*
 * Builds the frame's snapshot from the registry's live lists. Renderers lacking materials, a mesh
 * or vertices are dropped; the rest get their matrix and world-space sphere worked out once, for
 * every view to cull with. The snapshot points at live components without owning them, so it must
 * not be used after they are gone.
 */
#include "engine/render/RenderScene.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/InstancedRenderer.h"
#include "engine/render/LODGroup.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/ReflectionProbe.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/RenderSettings.h"

namespace velmora {

void RenderScene::Gather() {
  const RenderRegistry& live = RenderRegistry::Current();
  entries.clear();
  for (MeshRenderer* r : live.All<MeshRenderer>()) {
    if (r->sharedMaterials.empty()) continue;
    auto* f = r->gameObject()->GetComponent<MeshFilter>();
    if (!f || !f->mesh() || f->mesh()->vertices.empty()) continue;
    Entry it{r, f->mesh().get(), r->transform()->localToWorldMatrix(), glm::vec4(0, 0, 0, -1), r->gameObject()->layer(),
             false, false};
    const Bounds& b = f->mesh()->bounds;
    float extent = glm::length(b.size());
    // Meshes whose bounds were never computed are always drawn.
    if (extent > 0.0f && std::isfinite(extent)) {
      glm::vec3 s = r->transform()->lossyScale();
      float scale = std::max({std::abs(s.x), std::abs(s.y), std::abs(s.z)});
      // The radius is half the box's diagonal times the largest axis scale, which covers every
      // rotation. A 2x2x2 box has a diagonal of about 3.46, so radius 1.73, or 5.2 when scaled by
      // (1, 3, 1).
      it.sphere = glm::vec4(glm::vec3(it.model * glm::vec4(b.center(), 1.0f)), extent * 0.5f * scale);
    }
    // Queues from 3000 up are blended; an empty material slot counts as opaque. A mix sets both
    // flags.
    for (const auto& m : r->sharedMaterials) (m && m->renderQueue >= 3000 ? it.blended : it.opaque) = true;
    entries.push_back(it);
  }
  instanced.clear();
  for (InstancedRenderer* r : live.All<InstancedRenderer>())
    if (r->mesh && !r->materials.empty()) instanced.push_back(r);
  lodGroups = live.All<LODGroup>();
  lights.clear();
  sun = nullptr;
  const Light* firstSun = nullptr;
  for (Light* l : live.All<Light>()) {
    if (l->type != Light::Directional) {
      lights.push_back(l);
      continue;
    }
    // The first directional light with shadows becomes the sun, even after an earlier one without;
    // failing that, the first directional light.
    if (!firstSun) firstSun = l;
    if (!sun && l->shadows) sun = l;
  }
  if (!sun) sun = firstSun;
  probes = live.All<ReflectionProbe>();
  settings = RenderSettings::Current();
  volume = PostProcessVolume::Active();
}

}  // namespace velmora
