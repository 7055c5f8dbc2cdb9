/*
 * Registers the knockout race, whose laps and clock come from LapRaceComponent.
 */
#include "game/racing/types/Knockout_Racing.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(Knockout_Racing);

}  // namespace velmora
