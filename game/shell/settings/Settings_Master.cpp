#include "game/shell/settings/Settings_Master.h"

#include "engine/core/ComponentRegistry.h"
#include "game/shell/texts/LanguageSettings_Master.h"
#include "game/shell/texts/Languages_Master.h"

namespace velmora {

VELMORA_COMPONENT(Settings_Master);

void Settings_Master::Awake() {
  if (!instance) instance = this;
}

void Settings_Master::Update() {
  if (!Fetch_LanguageSettings) return;
  // Column 0 of the language table holds the keys, so language n is column n + 1.
  if (Languages_Master* labels = Languages_Master::instance.get()) {
    labels->targetedLanguageIndx = languagesSettings_Database.Active_LanguageIndx + 1;
    labels->DetectLanguageNow = true;
  }
  if (LanguageSettings_Master* page = LanguageSettings_Master::instance.get()) page->GetActiveLanguageButton = true;
  Fetch_LanguageSettings = false;
}

}  // namespace velmora
