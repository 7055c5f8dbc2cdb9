/*
 * Gives a rate to divide by: a finite, positive hub estimate first, then 1/deltaTime, or 60 when
 * time stands still.
 */
#include "game/cars/mechanics/SmoothedFrameRate.h"

#include <cmath>

#include "engine/core/Time.h"
#include "game/shell/settings/Settings_Master.h"

namespace velmora {

float SmoothedFrameRate::fps() {
  if (auto* hub = Settings_Master::instance.get())
    if (std::isfinite(hub->fps) && hub->fps > 0.0f) return hub->fps;
  float dt = Time::deltaTime();
  return dt > 0.0f ? 1.0f / dt : 60.0f;
}

}  // namespace velmora
