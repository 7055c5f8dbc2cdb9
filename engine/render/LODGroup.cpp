/*
 * Picks which level of a group a camera sees. LevelFor measures the group's world size,
 * RelativeHeight turns size and distance into a share of the screen's height, and SelectLevel
 * compares that share with the levels' thresholds. RecalculateBounds supplies the size and
 * reference point; SetLODs runs it, and so does LevelFor while size isn't positive.
 */
#include "engine/render/LODGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderRegistry.h"

namespace velmora {

VELMORA_COMPONENT(LODGroup);

void LODGroup::OnEnable() { RenderRegistry::Current().Add(this); }
void LODGroup::OnDisable() { RenderRegistry::Current().Remove(this); }

void LODGroup::SetLODs(std::vector<LOD> levels) {
  lods = std::move(levels);
  RecalculateBounds();
}

void LODGroup::RecalculateBounds() {
  glm::mat4 toLocal = transform()->worldToLocalMatrix();
  // The limits start inverted, so the first corner sets both. If no mesh is found, lo stays above
  // hi and the old size and point are kept.
  glm::vec3 lo(1e30f), hi(-1e30f);
  for (const LOD& l : lods)
    for (const auto& ref : l.renderers) {
      MeshRenderer* r = ref.get();
      auto* f = r ? r->gameObject()->GetComponent<MeshFilter>() : nullptr;
      if (!f || !f->mesh()) continue;
      glm::mat4 m = toLocal * r->transform()->localToWorldMatrix();
      const Bounds& b = f->mesh()->bounds;
      // The bits of k pick the corner: 5 is binary 101, so max x, min y, max z. A rotation can
      // make any of the eight the outermost.
      for (int k = 0; k < 8; ++k) {
        glm::vec3 corner((k & 1) ? b.max.x : b.min.x, (k & 2) ? b.max.y : b.min.y, (k & 4) ? b.max.z : b.min.z);
        glm::vec3 p = glm::vec3(m * glm::vec4(corner, 1.0f));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
      }
    }
  if (lo.x > hi.x) return;
  glm::vec3 extent = hi - lo;
  size = std::max({extent.x, extent.y, extent.z});
  localReferencePoint = (lo + hi) * 0.5f;
}

float LODGroup::RelativeHeight(float size, float distance, float fieldOfViewDegrees) {
  // At 60 degrees halfTan is about 0.577, so a size of 2 at distance 10 covers 2 / 11.55, about
  // 0.17. The clamps keep the divisor above zero.
  float halfTan = std::tan(glm::radians(std::clamp(fieldOfViewDegrees, 1.0f, 179.0f)) * 0.5f);
  return size / (std::max(distance, 1e-3f) * 2.0f * halfTan);
}

int LODGroup::SelectLevel(float relativeHeight) const {
  float h = relativeHeight * std::max(QualitySettings::lodBias, 0.0f);
  int chosen = -1;
  // The first threshold met wins, so levels must run from the highest threshold down: with 0.5 and
  // 0.2, a height of 0.3 picks level 1.
  for (int i = 0; i < lodCount(); ++i)
    if (h >= lods[static_cast<size_t>(i)].screenRelativeTransitionHeight) {
      chosen = i;
      break;
    }
  if (chosen < 0) return -1;
  // With a maximum level of 2, level 0 becomes 2, or 1 in a group of two levels.
  return std::min(std::max(chosen, QualitySettings::maximumLODLevel), lodCount() - 1);
}

int LODGroup::LevelFor(const glm::vec3& cameraPosition, float fieldOfViewDegrees) {
  if (size <= 0.0f) RecalculateBounds();
  glm::vec3 centre = transform()->TransformPoint(localReferencePoint);
  // A mirrored object has a negative scale, which must not turn its size negative.
  glm::vec3 s = glm::abs(transform()->lossyScale());
  float worldSize = size * std::max({s.x, s.y, s.z});
  return SelectLevel(RelativeHeight(worldSize, glm::length(centre - cameraPosition), fieldOfViewDegrees));
}

}  // namespace velmora
