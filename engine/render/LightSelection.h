#pragma once
#include <vector>

#include "engine/render/RenderView.h"

namespace velmora {

class Light;

// The lamps a view draws: point and spot lights whose reach touches the view, nearest first (by
// the distance from the camera to the edge of their reach, then to the lamp), no more than the cap, so a town full
// of lamps costs what the quality level allows.
class LightSelection {
 public:
  static std::vector<const Light*> Choose(const std::vector<Light*>& lights, const RenderView& view, int cap);
};

}  // namespace velmora
