/*
 * Sorts the frame's scene into the lists that one view draws. ChooseLods stores the hidden
 * renderers and the eye position, and both collecting methods then read them through Gather, so it
 * must run first. Each gather replaces the lists of the one before, so they must be used before
 * the queue is filled again.
 */
#include "engine/render/RenderQueue.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/InstancedRenderer.h"
#include "engine/render/LODGroup.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ReflectionProbe.h"
#include "engine/render/RenderView.h"

namespace velmora {

namespace {

// Picks the probe for a point: highest importance first, then the smaller box, then the earlier in
// the list. Probes with no finished picture are passed over; null when none fits.
const ReflectionProbe* ProbeAt(const RenderScene& scene, const glm::vec3& p) {
  const ReflectionProbe* best = nullptr;
  for (const ReflectionProbe* probe : scene.probes) {
    if (!probe->texture || probe->renderCount() == 0 || !probe->Contains(p)) continue;
    auto volume = [](const ReflectionProbe* q) { return std::abs(q->size.x * q->size.y * q->size.z); };
    if (!best || probe->importance > best->importance ||
        (probe->importance == best->importance && volume(probe) < volume(best)))
      best = probe;
  }
  return best;
}

}  // namespace

void RenderQueue::ChooseLods(const RenderScene& scene, const glm::vec3& eye, float fieldOfView) {
  hidden_.clear();
  eye_ = eye;
  for (LODGroup* g : scene.lodGroups) {
    const int level = g->LevelFor(eye, fieldOfView);
    // A renderer listed on several levels shows when any chosen level lists it.
    std::unordered_set<const MeshRenderer*> shown;
    // A negative level leaves the shown set empty, so the loop below hides the whole group.
    if (level >= 0)
      for (const auto& r : g->lods[static_cast<size_t>(level)].renderers) shown.insert(r.get());
    for (const LOD& l : g->lods)
      for (const auto& r : l.renderers)
        if (r.get() && !shown.count(r.get())) hidden_.insert(r.get());
  }
}

void RenderQueue::Collect(const RenderScene& scene, const RenderView& view, bool reflections) {
  Gather(scene, view, false, reflections, 0.0f);
}

void RenderQueue::CollectCasters(const RenderScene& scene, const RenderView& slice, float smallestRadius) {
  Gather(scene, slice, true, false, smallestRadius);
}

void RenderQueue::Gather(const RenderScene& scene, const RenderView& view, bool casters, bool reflections,
                         float smallestRadius) {
  opaque.clear();
  blended.clear();
  instanced.clear();
  culled = 0;
  for (const RenderScene::Entry& e : scene.entries) {
    // A negative radius means unknown bounds, so it must not be taken for a caster that is too
    // small.
    if (casters && (!e.renderer->castShadows || !e.opaque || (e.sphere.w >= 0.0f && e.sphere.w < smallestRadius)))
      continue;
    if (!view.SeesLayer(e.layer) || hidden_.count(e.renderer)) continue;
    glm::vec3 centre(e.sphere);
    if (e.sphere.w >= 0.0f && !view.Visible(centre, e.sphere.w)) {
      ++culled;
      continue;
    }
    // Without bounds the model's origin stands in for the centre, for sorting and for the choice
    // of probe.
    glm::vec3 at = e.sphere.w >= 0.0f ? centre : glm::vec3(e.model[3]);
    Item it{&e, glm::length(at - view.position), reflections ? ProbeAt(scene, at) : nullptr};
    if (e.opaque) opaque.push_back(it);
    // An entry with both kinds of sub-mesh goes into both lists.
    if (e.blended && !casters) blended.push_back(it);
  }
  // Near to far lets the depth test reject hidden pixels early; blending needs the opposite order
  // to layer correctly.
  std::sort(opaque.begin(), opaque.end(), [](const Item& a, const Item& b) { return a.distance < b.distance; });
  std::sort(blended.begin(), blended.end(), [](const Item& a, const Item& b) { return a.distance > b.distance; });
  for (InstancedRenderer* r : scene.instanced) {
    if (casters && !r->castShadows) continue;
    if (!view.SeesLayer(r->gameObject()->layer())) continue;
    float reach = r->reach();
    Batch b{r, {}};
    for (const auto& p : r->Placements()) {
      glm::vec3 c(p.sphere);
      // Reach is measured from the stored eye, not the view, so a shadow slice keeps to the
      // camera's range. It counts to the sphere's near side: at distance 105 with radius 10, a
      // copy is 95 away and passes a reach of 100.
      if (p.sphere.w < smallestRadius || glm::length(c - eye_) - p.sphere.w > reach || !view.Visible(c, p.sphere.w))
        continue;
      b.models.push_back(p.model);
    }
    if (!b.models.empty()) instanced.push_back(std::move(b));
  }
}

}  // namespace velmora
