/*
 * Registers the grass, tree, border, station, garage, spawn and respawn markers together, with no
 * logic of their own.
 */
#include "game/world/markers/Markers.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(Grass_Ref);
VELMORA_COMPONENT(Trees_Ref);
VELMORA_COMPONENT(Boarder_Ref);
VELMORA_COMPONENT(GasStation_Ref);
VELMORA_COMPONENT(Gameplay_MyGarage_Ref);
VELMORA_COMPONENT(StartPosition_Ref);
VELMORA_COMPONENT(RespawnPoints_Ref);

}  // namespace velmora
