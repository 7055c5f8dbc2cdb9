#pragma once
#include <memory>

#include "engine/core/Mesh.h"
#include "tools/mapgen/GroundColours.h"
#include "tools/mapgen/Heightfield.h"
#include "tools/mapgen/MapSource.h"
#include "tools/mapgen/Noise.h"

namespace velmora::mapgen {

// The land beyond the border, seen over the mesa walls and from above: the plateau at the rim runs
// on a little, falls away to a plain and rises again into far ridges that the fog takes. Drawn
// only; nothing drives there. Its inner edge follows the rim of the heightfield, a little lower, so
// the terrain chunks' skirts cover the seam.
class Surroundings {
 public:
  Surroundings(const MapSource& source, const Heightfield& field, const GroundColours& colours);

  std::shared_ptr<Mesh> Build() const;

  static constexpr int kRimStep = 8;              // heightfield samples between two points of the inner edge
  static constexpr float kPlainBelowRim = 55.0f;  // metres

 private:
  float Height(glm::vec2 p, float rim, float out) const;

  const Heightfield& field_;
  const GroundColours& colours_;
  Noise noise_;
};

}  // namespace velmora::mapgen
