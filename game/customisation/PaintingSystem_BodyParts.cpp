#include "game/customisation/PaintingSystem_BodyParts.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(PaintingSystem_BodyParts);

void PaintingSystem_BodyParts::Awake() {
  if (!instance) instance = this;
}

}  // namespace velmora
