/*
 * Registers Message_Key as a component with the engine's registry.
 */
#include "game/shell/Message_Key.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {
VELMORA_COMPONENT(Message_Key);
}
