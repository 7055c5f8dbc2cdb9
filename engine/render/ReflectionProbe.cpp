/*
 * Keeps a probe registered while it is enabled, counts its requested and finished pictures, and
 * tests points against its box.
 */
#include "engine/render/ReflectionProbe.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "engine/render/CubemapTexture.h"
#include "engine/render/RenderRegistry.h"

namespace velmora {

VELMORA_COMPONENT(ReflectionProbe);

void ReflectionProbe::OnEnable() { RenderRegistry::Current().Add(this); }
void ReflectionProbe::OnDisable() { RenderRegistry::Current().Remove(this); }

void ReflectionProbe::MarkRendered() {
  // One picture settles the requests made so far: after three asks, rendered_ jumps to 3 and
  // pending turns false.
  rendered_ = requested_;
  facesDrawn = 0;
  ++renderCount_;
}

bool ReflectionProbe::Contains(const glm::vec3& point) const {
  glm::vec3 d = glm::abs(point - (transform()->position() + center));
  glm::vec3 half = glm::abs(size) * 0.5f;
  return d.x <= half.x && d.y <= half.y && d.z <= half.z;
}

}  // namespace velmora
