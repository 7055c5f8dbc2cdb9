#pragma once
#include <glm/glm.hpp>

#include <vector>

#include "engine/core/Component.h"
#include "engine/reflect/GlmCodecs.h"
#include "engine/reflect/Record.h"
#include "engine/render/LOD.h"
#include "engine/render/MeshRenderer.h"

namespace velmora {

// Shows one level of detail of its object at a time, chosen by how much of the screen's height the
// group covers from each camera: level i while that fraction (times the quality's LOD bias) is at
// least its transition height and below the one before; nothing below the last. Levels finer than
// the quality's maximum LOD level are skipped. Renderers that no level lists draw as usual.
class LODGroup : public Component {
 public:
  std::vector<LOD> lods;
  float size = 0.0f;  // extent (in the object's units) the fraction is taken of; 0: from the renderers
  glm::vec3 localReferencePoint{0.0f};
  VELMORA_FIELDS(LODGroup, lods, size, localReferencePoint)

  void OnEnable() override;
  void OnDisable() override;

  void SetLODs(std::vector<LOD> levels);
  int lodCount() const { return static_cast<int>(lods.size()); }
  // Size and reference point from the listed renderers' bounds.
  void RecalculateBounds();

  // The fraction of the screen's height that an object of that size covers at that distance.
  static float RelativeHeight(float size, float distance, float fieldOfViewDegrees);
  // The level shown at a relative height (before the bias), or -1 for none.
  int SelectLevel(float relativeHeight) const;
  // The level shown to a camera at that position.
  int LevelFor(const glm::vec3& cameraPosition, float fieldOfViewDegrees);
};

}  // namespace velmora
