/*
 * Registers the component and, on start, copies its object's name into Tag.
 */
#include "game/customisation/PartViewObj.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"

namespace velmora {

VELMORA_COMPONENT(PartViewObj);

void PartViewObj::Start() { Tag = gameObject()->name; }

}  // namespace velmora
