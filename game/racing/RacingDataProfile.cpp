#include "game/racing/RacingDataProfile.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(RacingDataProfile);

void RacingDataProfile::Awake() {
  if (!instance) instance = this;
}

void RacingDataProfile::Start() { DontDestroyOnLoad(gameObject()); }

}  // namespace velmora
