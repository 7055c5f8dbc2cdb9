#include "game/racing/RacingDataProfile.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"

namespace velmora {

VELMORA_COMPONENT(RacingDataProfile);

// One selection per run: a copy made later removes itself and leaves the first one's values.
void RacingDataProfile::Awake() {
  if (instance && instance.get() != this) return Destroy(gameObject());
  instance = this;
}

void RacingDataProfile::Start() { DontDestroyOnLoad(gameObject()); }

}  // namespace velmora
