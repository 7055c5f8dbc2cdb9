#include "game/racing/flow/RacingSetupManager.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "game/racing/template/BrakeZonesManager.h"

namespace velmora {

VELMORA_COMPONENT(RacingSetupManager);

void RacingSetupManager::Awake() {
  if (!instance) instance = this;
  BrakeZonesManager.clear();
  for (auto* corner : gameObject()->GetComponentsInChildren<::velmora::BrakeZonesManager>(true))
    BrakeZonesManager.emplace_back(corner);
}

void RacingSetupManager::OnDestroy() {
  if (instance == this) instance = nullptr;
}

}  // namespace velmora
