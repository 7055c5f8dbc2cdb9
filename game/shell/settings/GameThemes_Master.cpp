/*
 * Registers the first live theme component for other screens and guards lookups in the paint
 * palette.
 */
#include "game/shell/settings/GameThemes_Master.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"

namespace velmora {

VELMORA_COMPONENT(GameThemes_Master);

void GameThemes_Master::Awake() {
  if (!instance) instance = this;
}

Color GameThemes_Master::Palette(int i) const {
  // With 5 colours, 0 to 4 are valid; -1 and 5 give white, as does any index into an empty
  // palette.
  if (i >= 0 && i < static_cast<int>(ColorsPaltte.size())) return ColorsPaltte[i];
  Log::Warning("palette index ", i, " is outside the palette of ", ColorsPaltte.size());
  return Color::white();
}

}  // namespace velmora
