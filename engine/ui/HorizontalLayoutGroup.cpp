/*
 * Registers the row layout; LayoutGroup::Apply does the placing.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {
VELMORA_COMPONENT(HorizontalLayoutGroup);
}
