/*
 * Registers TireIndx with the component registry and holds no other code.
 */
#include "game/cars/body/TireIndx.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(TireIndx);

}  // namespace velmora
