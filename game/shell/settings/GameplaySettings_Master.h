/*
 * Declares a settings page whose reflected fields hold its widgets, option lists and chosen
 * indices, and whose reflected actions are the handlers that change them. Units and camera
 * sensitivity have an Active index paired with a lower-case one, while the brake and traction
 * options have an Active index alone. The chosen values also have a place in one
 * gameplaySettings_Database record. Two request flags, both false at first, sit beside it as
 * run-time state.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentAction.h"
#include "engine/core/DocumentContext.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Record.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/shell/settings/GameplaySettings_Database.h"
#include "game/shell/ui/cards/Card_Animator_Arrow_Ref.h"
#include "game/shell/ui/cards/Card_Animator_Ref.h"

namespace velmora {

// The gameplay page of the settings menu and owner of the gameplay part: speed units,
// anti-lock brakes, traction control and the follow camera's sensitivity, plus the car lights
// button and the car-HUD shortcut menu of the map.
class GameplaySettings_Master : public Component {
 public:
  using Part = GameplaySettings_Database;
  // Follow-camera sensitivity levels: rotation damping 1, 1.5, 2, 2.5, 3.
  static constexpr int kSensitivityLevels = 5;

  // An inline static needs no definition in a source file, and translation units that include this
  // header share the one reference.
  static inline Ref<GameplaySettings_Master> instance;

  Ref<RectTransform> GameplaySettings_ScrollList;
  Ref<GameObject> GameplaySettings_CarHUD_AdditionalSettingsMenu;
  Ref<Card_Animator_Ref> GameplaySettings_CarHUD_AdditionalSettings_Card_Animator;
  Ref<Card_Animator_Arrow_Ref> GameplaySettings_CarHUD_AdditionalSettings_Arrow_Animator;
  std::vector<std::string> UnitTypes;
  Ref<Text> UnitType;
  // Both start at 0 and so agree at first. Only ActiveUnitIndx is in the field list, so unitIndx
  // begins from this initializer and must be brought into step by code.
  int ActiveUnitIndx = 0, unitIndx = 0;
  Ref<Image> ABSIndicator;
  int ActiveABSIndx = 1;
  Ref<Image> TCSIndicator;
  int ActiveTCSIndx = 1;
  Ref<Image> LightsIndicator;
  // The on/off switches that show the stored anti-lock and traction values.
  Ref<Toggle> ABSSwitch, TCSSwitch;
  std::vector<std::string> FollowingCameraSensitivityLvls;
  Ref<Text> FollowingCameraSensitivityValueText;
  // Index 2 is the middle of levels 0 to 4, which is damping 2 in the list above.
  int ActiveFollowingCameraSensitivity = 2, followingCameraSensitivityLvL = 2;
  Part gameplaySettings_Database;
  bool GetGameplaySettingsDataNow = false;
  bool ActivateSelectionsDataNow = false;

  // The lower-case indices, the database record and the two request flags are left out, so
  // reflection does not see them. A new field that documents should set must be added here as well
  // as declared.
  VELMORA_FIELDS(GameplaySettings_Master, GameplaySettings_ScrollList, GameplaySettings_CarHUD_AdditionalSettingsMenu,
                 GameplaySettings_CarHUD_AdditionalSettings_Card_Animator,
                 GameplaySettings_CarHUD_AdditionalSettings_Arrow_Animator, UnitTypes, UnitType, ActiveUnitIndx,
                 ABSIndicator, ActiveABSIndx, TCSIndicator, ActiveTCSIndx, LightsIndicator, ABSSwitch, TCSSwitch,
                 FollowingCameraSensitivityLvls, FollowingCameraSensitivityValueText, ActiveFollowingCameraSensitivity)
  VELMORA_ACTIONS(GameplaySettings_Master, Settings_GameplaySettingsGo, GameplaySetting_Units_Next,
                  GameplaySetting_Units_Previous, GameplaySettings_ABS, GameplaySettings_TCS,
                  GameplaySettings_FollowingCameraSensitivity_Next,
                  GameplaySettings_FollowingCameraSensitivity_Previous, GameplaySettings_Lights,
                  GameplaySetting_ShortcutMenu)

  void Settings_GameplaySettingsGo();
  void GameplaySetting_Units_Next();
  void GameplaySetting_Units_Previous();
  void GameplaySettings_ABS();
  void GameplaySettings_TCS();
  void GameplaySettings_FollowingCameraSensitivity_Next();
  void GameplaySettings_FollowingCameraSensitivity_Previous();
  // Switches the map car's day lights; nothing is stored.
  void GameplaySettings_Lights();
  void GameplaySetting_ShortcutMenu();

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void LoadStep();
  void DisplayRefresh();
  void CheckPart();
  void Store();
  void ShowLamps();
  int SensitivityCount() const;
  void StepUnits(bool next);
  void StepSensitivity(bool next);
};

}  // namespace velmora
