#include "game/racing/flow/Car_RacingTrigger.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "game/racing/template/Waypoints_Ref.h"

namespace velmora {

VELMORA_COMPONENT(Car_RacingTrigger);

bool Car_RacingTrigger::HasPassed(const Waypoints_Ref* w) const {
  return w && std::any_of(waypoints.begin(), waypoints.end(), [&](const Ref<Waypoints_Ref>& p) { return p.get() == w; });
}

}  // namespace velmora
