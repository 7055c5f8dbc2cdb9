#pragma once
#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Fields.h"
#include "game/shell/settings/QualitySettings_Database.h"
#include "game/shell/texts/LanguagesSettings_Database.h"

namespace velmora {

// The settings hub of a scene, as far as the menus use it: the parts of the settings record the
// pages hand over, the requests they raise, the menu shown, the frame rate that per-frame
// rates divide by, and the application of a chosen language to the labels.
class Settings_Master : public Component {
 public:
  static inline Ref<Settings_Master> instance;

  float fps = 60.0f;
  Ref<GameObject> ActiveMenu;
  QualitySettings_Database qualitySettings_Database;
  LanguagesSettings_Database languagesSettings_Database;
  bool Fetch_LanguageSettings = false;
  bool SaveNewDataNow = false;

  VELMORA_FIELDS(Settings_Master, fps, ActiveMenu, Fetch_LanguageSettings, SaveNewDataNow)

  void Awake() override;
  void Update() override;
};

}  // namespace velmora
