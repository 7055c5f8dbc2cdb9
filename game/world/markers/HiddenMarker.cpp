/*
 * Hides a marker by disabling its mesh renderer alone; the object stays active and can still be
 * found.
 */
#include "game/world/markers/HiddenMarker.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"

namespace velmora {

void HiddenMarker::Start() {
  if (MeshRenderer* r = gameObject()->GetComponent<MeshRenderer>()) r->SetEnabled(false);
}

}  // namespace velmora
