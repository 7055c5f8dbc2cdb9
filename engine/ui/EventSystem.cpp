#include "engine/ui/EventSystem.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(EventSystem);

void EventSystem::Awake() {
  if (!current) current = this;
}

void EventSystem::Start() {
  if (!selected_ && firstSelectedGameObject) selected_ = firstSelectedGameObject;
}

}  // namespace velmora
