/*
 * Asks the shared Languages_Master for a label's text when the label starts, and turns GetTextNow
 * into one request for a new setup by that master.
 */
#include "game/shell/texts/Text_Ref.h"

#include "engine/core/ComponentRegistry.h"
#include "game/shell/texts/Languages_Master.h"

namespace velmora {

VELMORA_COMPONENT(Text_Ref);

void Text_Ref::Start() {
  if (Languages_Master* languages = Languages_Master::instance.get(); languages && !label.empty())
    languages->Localise(*this);
}

void Text_Ref::Update() {
  if (!GetTextNow) return;
  GetTextNow = false;
  if (Languages_Master::instance) Languages_Master::instance->Languages_Master_ReSetup = true;
}

}  // namespace velmora
