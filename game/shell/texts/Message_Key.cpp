/*
 * Registers the Message_Key marker as a component; it carries no data.
 */
#include "game/shell/texts/Message_Key.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {
VELMORA_COMPONENT(Message_Key);
}
