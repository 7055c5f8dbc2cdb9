#include "game/racing/icons/RacesContainer_Ref.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Transform.h"

namespace velmora {

VELMORA_COMPONENT(RacesContainer_Ref);

void RacesContainer_Ref::Update() { RacesContainerManager(); }

// Enable first, so both in one frame leave the icons away.
void RacesContainer_Ref::RacesContainerManager() {
  if (EnableRacesContainer) {
    transform()->SetLocalPosition(glm::vec3(0.0f));
    EnableRacesContainer = false;
  }
  if (DisableRacesContainer) {
    transform()->SetLocalPosition(glm::vec3(0.0f, kAwayDepth, 0.0f));
    DisableRacesContainer = false;
  }
}

}  // namespace velmora
