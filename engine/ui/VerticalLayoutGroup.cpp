/*
 * Registers the column layout as a component; the arranging is LayoutGroup's.
 */
#include "engine/ui/VerticalLayoutGroup.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {
VELMORA_COMPONENT(VerticalLayoutGroup);
}
