/*
 * Passes a raised GetTextNow on to the language master as one re-setup request; without a master
 * it is dropped.
 */
#include "game/shell/Text_Ref.h"

#include "engine/core/ComponentRegistry.h"
#include "game/shell/Languages_Master.h"

namespace velmora {

VELMORA_COMPONENT(Text_Ref);

void Text_Ref::Update() {
  if (!GetTextNow) return;
  GetTextNow = false;
  if (Languages_Master::instance) Languages_Master::instance->Languages_Master_ReSetup = true;
}

}  // namespace velmora
