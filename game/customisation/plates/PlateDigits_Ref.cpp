/*
 * Registers the glyph component, which carries data and no behaviour of its own.
 */
#include "game/customisation/plates/PlateDigits_Ref.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(PlateDigits_Ref);

}  // namespace velmora
