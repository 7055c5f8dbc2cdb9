/*
 * Registers the Minimap component, whose update and set-up methods do nothing.
 */
#include "game/cars/Demo/Minimap.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(Minimap);

void Minimap::Update() {}
void Minimap::InitializeMinimap() {}
void Minimap::UpdateMinimap() {}

}  // namespace velmora
