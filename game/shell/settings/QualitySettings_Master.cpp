#include "game/shell/settings/QualitySettings_Master.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(QualitySettings_Master);

void QualitySettings_Master::Awake() {
  if (!instance) instance = this;
}

}  // namespace velmora
