/*
 * Copies the icon name to the Image on its own object at Start; an empty name keeps the sprite
 * already there.
 */
#include "game/shell/ui/OptionContainer_Ref.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace velmora {

VELMORA_COMPONENT(OptionContainer_Ref);

void OptionContainer_Ref::Start() {
  if (spriteIcon.empty()) return;
  if (Image* image = gameObject()->GetComponent<Image>()) image->sprite = spriteIcon;
}

}  // namespace velmora
