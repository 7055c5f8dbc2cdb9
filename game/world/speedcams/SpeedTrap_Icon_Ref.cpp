/*
 * Redraws a star icon on request: SetupStarsNow switches the stars off, and the same update then
 * lights the first SpeedLevel of them in the theme's colour.
 */
#include "game/world/speedcams/SpeedTrap_Icon_Ref.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "game/shell/settings/GameThemes_Master.h"

namespace velmora {

VELMORA_COMPONENT(SpeedTrap_Icon_Ref);

void SpeedTrap_Icon_Ref::Update() { SetupStars(); }

void SpeedTrap_Icon_Ref::SetupStars() {
  if (SetupStarsNow) {
    for (const Ref<MeshRenderer>& star : Stars)
      if (star) star->SetEnabled(false);
    CreateStarsNow = true;
    SetupStarsNow = false;
  }
  if (!CreateStarsNow) return;
  // Keeps the loop inside Stars: level 5 with three stars lights three, a negative level none.
  const int lit = std::clamp(SpeedLevel, 0, static_cast<int>(Stars.size()));
  GameThemes_Master* theme = GameThemes_Master::instance.get();
  for (int i = 0; i < lit; ++i) {
    MeshRenderer* star = Stars[static_cast<size_t>(i)].get();
    if (!star) continue;
    if (theme)
      if (Material* m = star->material()) m->SetMainColor(theme->ThemeColor);
    star->SetEnabled(true);
  }
  CreateStarsNow = false;
}

}  // namespace velmora
