/*
 * Registers the Traffic_Managers_Ref marker so that scenes can use it.
 */
#include "game/world/traffic/Traffic_Managers_Ref.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(Traffic_Managers_Ref);

}  // namespace velmora
