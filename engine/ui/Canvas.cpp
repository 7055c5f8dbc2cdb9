/*
 * Derives the canvas scale and size from the window on each call, with nothing cached, so a resize
 * shows at once.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/platform/Screen.h"

namespace velmora {

VELMORA_COMPONENT(Canvas);

float Canvas::scaleFactor() const {
  const float w = static_cast<float>(Screen::width()) / referenceResolution.x;
  const float h = static_cast<float>(Screen::height()) / referenceResolution.y;
  if (w <= 0.0f || h <= 0.0f) return 1.0f;
  // Against 1920x1080, a 3840x1080 window has ratios 2 and 1; match 0.5 gives 2^0.5, about 1.41.
  return std::pow(2.0f, glm::mix(std::log2(w), std::log2(h), matchWidthOrHeight));
}

glm::vec2 Canvas::size() const {
  return glm::vec2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height())) / scaleFactor();
}

}  // namespace velmora
