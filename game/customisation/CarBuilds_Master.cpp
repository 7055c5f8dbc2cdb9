/*
 * The first to awake fills instance and current; while instance is set, later ones change neither.
 */
#include "game/customisation/CarBuilds_Master.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(CarBuilds_Master);

void CarBuilds_Master::Awake() {
  if (!instance) {
    instance = this;
    current = this;
  }
}

}  // namespace velmora
