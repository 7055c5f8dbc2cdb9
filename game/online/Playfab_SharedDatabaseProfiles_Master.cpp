/*
 * Registers a component that adds no state or behaviour to the base class.
 */
#include "game/online/Playfab_SharedDatabaseProfiles_Master.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(Playfab_SharedDatabaseProfiles_Master);

}  // namespace velmora
