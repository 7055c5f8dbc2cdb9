#include "game/cars/profiles/Car_Profile.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(Car_Profile);

}  // namespace velmora
