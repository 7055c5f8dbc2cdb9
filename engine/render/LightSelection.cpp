/*
 * Picks the point and spot lights to draw for one view: it filters out those that are disabled,
 * out of view or without a usable range and intensity, then sorts the rest just far enough to fill
 * the cap. The result points at the caller's lights, so it is good only while they live.
 */
#include "engine/render/LightSelection.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Light.h"

namespace velmora {

std::vector<const Light*> LightSelection::Choose(const std::vector<Light*>& lights, const RenderView& view, int cap) {
  struct Candidate {
    const Light* light;
    float edge, centre;
  };
  std::vector<Candidate> found;
  for (const Light* l : lights) {
    if (!l->enabled() || l->type == Light::Directional || !view.SeesLayer(l->gameObject()->layer())) continue;
    // The negated comparisons refuse NaN too; a NaN range would give a NaN edge, which no sort can
    // order.
    if (!(l->range > 0.0f) || !std::isfinite(l->range) || !(l->intensity > 0.0f) || !std::isfinite(l->intensity))
      continue;
    glm::vec3 p = l->transform()->position();
    if (!view.Visible(p, l->range)) continue;
    float d = glm::length(p - view.position);
    // With a range of 10, a lamp 12 m away has edge 2 and one 5 m away has edge 0.
    found.push_back({l, std::max(d - l->range, 0.0f), d});
  }
  // A negative cap counts as 0 and yields an empty list.
  size_t keep = std::min(found.size(), static_cast<size_t>(std::max(cap, 0)));
  std::partial_sort(found.begin(), found.begin() + static_cast<long>(keep), found.end(),
                    [](const Candidate& a, const Candidate& b) {
                      // Inside several reaches at once, the nearer lamp counts first.
                      return a.edge != b.edge ? a.edge < b.edge : a.centre < b.centre;
                    });
  std::vector<const Light*> out;
  for (size_t i = 0; i < keep; ++i) out.push_back(found[i].light);
  return out;
}

}  // namespace velmora
