/*
 * Passes the component's own object to the static batching utility once, when Start runs.
 */
#include "game/world/scene/CombineManager.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/render/StaticBatchingUtility.h"

namespace velmora {

VELMORA_COMPONENT(CombineManager);

void CombineManager::Start() { StaticBatchingUtility::Combine(*gameObject()); }

}  // namespace velmora
