#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentAction.h"
#include "engine/core/DocumentContext.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Record.h"
#include "engine/ui/Text.h"
#include "game/shell/settings/Settings_Database.h"

namespace velmora {

// The settings hub of a scene: owner of the account's settings file, keeper of the five record
// parts the pages edit and the applications read, the settings menu's opening and closing, and
// the smoothed frame rate that per-frame rates divide by.
class Settings_Master : public Component {
 public:
  static inline Ref<Settings_Master> instance;

  Ref<Text> Debuger;
  Ref<GameObject> ActiveMenu;
  Ref<GameObject> FirstObjectToSelect;
  bool isSettingsStage = false;
  int GameplayCamera_Layers = -1;
  std::string CurrencyIcon, GoldsIcon, WatchAdIcon;

  std::string Settings_Database_Path;
  std::string Settings_Database_EndPoint;
  bool SetupPathNow = false;
  QualitySettings_Database qualitySettings_Database;
  GameplaySettings_Database gameplaySettings_Database;
  ControlsSettings_Database controlsSettings_Database;
  AudioSettings_Database audioSettings_Database;
  LanguagesSettings_Database languagesSettings_Database;
  std::string settingsData_Database;
  bool GetPreDefinedDataNow = false;
  bool SaveNewDataActive = false;
  bool SaveNewDataNow = false;
  bool isSettingsReady = false;
  bool Settings_DataFileSearching = false;

  float deltaTime = 0.0f;
  float fps = 60.0f;

  bool Fetch_QualitySettings = false;
  bool Fetch_GameplaySettings = false;
  bool Fetch_AudioSettings = false;
  bool Fetch_ControlsSettings = false;
  bool Fetch_LanguageSettings = false;
  Ref<GameObject> Player;

  VELMORA_FIELDS(Settings_Master, Debuger, ActiveMenu, FirstObjectToSelect, isSettingsStage, GameplayCamera_Layers,
                 CurrencyIcon, GoldsIcon, WatchAdIcon, Settings_Database_Path, Settings_Database_EndPoint, SetupPathNow,
                 GetPreDefinedDataNow, SaveNewDataActive, SaveNewDataNow, isSettingsReady, Settings_DataFileSearching,
                 deltaTime, fps, Fetch_QualitySettings, Fetch_GameplaySettings, Fetch_AudioSettings,
                 Fetch_ControlsSettings, Fetch_LanguageSettings, Player)
  VELMORA_ACTIONS(Settings_Master, Settings_Go, Settings_Back,
                  Settings_FetchControlsData_OnComplete_GasStataion_Tutorial)

  void Settings_Go();
  void Settings_Back();
  void Settings_FetchControlsData_OnComplete_GasStataion_Tutorial() { Fetch_ControlsSettings = true; }

  // A page's open operation: hides the page shown, shows this one and remembers it; its tab
  // becomes the selection.
  static void OpenPage(GameObject* menu);

  // The layers the gameplay camera and the map's probe draw: the setting without the minimap's
  // own layer, which only the minimap camera sees whatever the setting holds.
  int GameplayLayers() const;

  // The settings file of the account: folder + end-point + ".json".
  std::string FilePath() const;

  // Applies one part of the settings to the running scene while its fetch flag is up (and
  // lowers it once applied). The appliers reach the car and the map, which stand above this
  // layer, so they register here from their own sources.
  enum class Part { Quality, Gameplay, Audio, Controls };
  using Applier = void (*)(Settings_Master& hub);
  static bool RegisterApplier(Part part, Applier apply);

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  static void SelectTabOf(GameObject* menu);
  void FrameRateEstimate();
  void ApplyLanguage();
  void Settings_Path_Folders();
  void FirstRunCheck();
  void Settings_GetPreDefinedData();
  void Settings_SaveData();
  void Settings_RetriveData();
  void Settings_Fetch();
  void HandPartsToPages();
  void HideAfterClosing();
  static Applier& applier(Part part);

  // Set once a stored file has been read into the parts: from then on a save asked for while
  // the gate is still shut waits for it instead of being dropped.
  bool storedRead_ = false;
};

}  // namespace velmora
