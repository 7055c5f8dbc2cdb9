/*
 * Fills a panel with the state of one tyre set, or hides it when there is no set, and picks the
 * language key for a count of spare sets.
 */
#include "game/customisation/TyreSetPanel.h"

#include <cstdio>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/customisation/records/Active_TireTypeProfileDatabase.h"
#include "game/shell/saves/SharedDatabaseProfiles_Master.h"
#include "game/shell/settings/GameThemes_Master.h"
#include "game/shell/settings/OptionLists.h"

namespace velmora {

namespace {

// A usage as its shortest text: 100, 42.5.
std::string Usage(float usage) {
  char t[32];
  std::snprintf(t, sizeof t, "%g", usage);
  return t;
}

}  // namespace

void TyreSetPanel::Show(const Ref<GameObject>& container, Text* type, Text* usageText, Image* bar,
                        const Active_TireTypeProfileDatabase* own) {
  // Runs before the null check, so a missing set hides the panel and its old texts and bar stay as
  // they were.
  SetActive(container, own != nullptr);
  if (!own) return;
  const float usage = own->TireTypeProfile.TireUsage;
  OptionLists::ShowKey(type, "TireSet" + own->TireTypeProfile.TireType);
  if (usageText) usageText->text = Usage(usage) + " %";
  if (!bar) return;
  // The bar takes a fraction of 1: a usage of 42.5 fills 0.425 of it. Without a theme the bar
  // keeps its current colour.
  bar->fillAmount = usage / 100.0f;
  if (GameThemes_Master* theme = GameThemes_Master::instance.get())
    bar->color = usage <= SharedDatabaseProfiles_Master::MinimumTiresUsage ? theme->RedColor : theme->ThemeColor;
}

std::string TyreSetPanel::StockKey(int sets) { return sets == 1 ? "TyrePackOne" : "TyrePacks"; }

}  // namespace velmora
