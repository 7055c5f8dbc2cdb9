/*
 * Registers StoryDialogueTrigger with the component registry and does nothing else.
 */
#include "game/world/markers/StoryDialogueTrigger.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(StoryDialogueTrigger);

}  // namespace velmora
