/*
 * Looks up a race icon's text, markers and minimap part by component type and stores the
 * references. FindParts only overwrites those references, so when a caller has run it earlier,
 * Start simply repeats the search.
 */
#include "game/racing/icons/RaceIconProfile.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/racing/icons/Markers.h"
#include "game/world/minimap/Billboard_MinimapIcon_RectTransform.h"

namespace velmora {

VELMORA_COMPONENT(RaceIconProfile);

void RaceIconProfile::Start() { FindParts(); }

void RaceIconProfile::FindParts() {
  GameObject* o = gameObject();
  // Text is a general type, so with a second one beneath the icon this pick would depend on the
  // search order.
  billboardText = o->GetComponentInChildren<Text>(true);
  billboardObject = o->GetComponentInChildren<Billboard_Icon>(true);
  billboard_Complete_Object = o->GetComponentInChildren<Billboard_Complete_Icon>(true);
  billboard_MinimapIconObject = o->GetComponentInChildren<Billboard_MinimapIcon>(true);
  billboard_MinimapIcon_RectTransform_Object = o->GetComponentInChildren<Billboard_MinimapIcon_RectTransform>(true);
}

}  // namespace velmora
