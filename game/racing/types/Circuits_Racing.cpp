/*
 * Registers the circuit race component, whose lap handling comes from LapRaceComponent.
 */
#include "game/racing/types/Circuits_Racing.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(Circuits_Racing);

}  // namespace velmora
