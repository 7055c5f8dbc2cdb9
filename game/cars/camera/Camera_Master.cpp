#include "game/cars/camera/Camera_Master.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(Camera_Master);

void Camera_Master::Awake() {
  if (!instance) instance = this;
}

}  // namespace velmora
