/*
 * Swaps a prompt's sprite once, at start, for the entry at IconIndx in the active controller
 * family's icon list.
 */
#include "game/shell/ui/NavigationMapIcon_Ref.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/shell/controls/General_Controllers_Master.h"

namespace velmora {

VELMORA_COMPONENT(NavigationMapIcon_Ref);

void NavigationMapIcon_Ref::Start() {
  const General_Controllers_Master* c = General_Controllers_Master::instance.get();
  if (!c) return;
  // The first flag set wins, in the order PC, PS, Xbox; with none set the scene's sprite stays.
  const std::vector<std::string>* icons = c->isPC ? &c->PC_Icons
                                          : c->isPS ? &c->PS_Icons
                                          : c->isXbox ? &c->Xbox_Icons
                                                      : nullptr;
  // An index outside the list also keeps the scene's sprite.
  if (!icons || IconIndx < 0 || IconIndx >= static_cast<int>(icons->size())) return;
  const std::string& sprite = (*icons)[static_cast<size_t>(IconIndx)];
  if (sprite.empty()) return;
  if (Image* image = gameObject()->GetComponent<Image>()) image->sprite = sprite;
}

}  // namespace velmora
