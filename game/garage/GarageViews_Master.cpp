#include "game/garage/GarageViews_Master.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(GarageViews_Master);

void GarageViews_Master::Awake() {
  if (!instance) instance = this;
}

}  // namespace velmora
