/*
 * Looks the minimap camera up by tag once at start, then faces it every frame; without one, the
 * icon keeps its rotation.
 */
#include "game/world/markers/MinimapObject.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(MinimapObject);

void MinimapObject::Start() { _miniMapCamera = GameObject::FindWithTag("MinimapCamera"); }

void MinimapObject::Update() {
  if (_miniMapCamera) transform()->LookAt(_miniMapCamera->transform()->position());
}

}  // namespace velmora
