#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentAction.h"
#include "engine/core/DocumentContext.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Record.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/shell/settings/ControlsSettings_Database.h"
#include "game/shell/ui/ButtonSwitcher.h"

namespace velmora {

// The controls page of the settings menu and owner of the controls part: the on-screen layout,
// tilt sensitivity, horizon tilt, gearbox type and clutch button. On the map it also steers
// from the device's tilt when the tilt layout is on.
class ControlsSettings_Master : public Component {
 public:
  using Part = ControlsSettings_Database;
  // The steering value the input layer documents: -1 full left to +1 full right.
  static constexpr float kSteeringRange = 1.0f;

  static inline Ref<ControlsSettings_Master> instance;

  std::vector<Ref<ButtonSwitcher>> ObjectsToSelect;
  int ActiveControls_Ui_Indx = 0;
  Ref<GameObject> TiltOptionsContainer;
  Ref<Slider> TiltSensetivitySlider;
  Ref<Text> SliderValueText;
  float ActiveTiltSensetivity = 1.0f;
  bool isTiltSensetivity_LiveChanging = false;
  std::vector<Ref<ButtonSwitcher>> HorizonTiltButtons;
  int ActiveHorizonTiltIndx = 0;
  std::vector<std::string> GearboxTypes;
  Ref<Text> GearboxTypeText;
  int ActiveGearboxTypeIndx = 0;
  int gearboxIndx = 0;
  bool isAutoGearbox = false;
  std::vector<Ref<ButtonSwitcher>> ClutchButtons;
  int ActiveClutchIndx = 0;
  Part controlsSettings_Database;
  bool GetControlsSettingsDataNow = false;
  bool ActivateSelectionsDataNow = false;
  Ref<GameObject> PlayerCam_Ref;
  float tiltingValue = 0.0f, cameraTiltingValue = 0.0f, steeringValue = 0.0f;
  bool isTiltControlsActive = false;
  bool isTiltHorizonActive = false;

  VELMORA_FIELDS(ControlsSettings_Master, ObjectsToSelect, ActiveControls_Ui_Indx, TiltOptionsContainer,
                 TiltSensetivitySlider, SliderValueText, ActiveTiltSensetivity, HorizonTiltButtons,
                 ActiveHorizonTiltIndx, GearboxTypes, GearboxTypeText, ActiveGearboxTypeIndx, ClutchButtons,
                 ActiveClutchIndx, PlayerCam_Ref, isTiltControlsActive, isTiltHorizonActive, isAutoGearbox)
  VELMORA_ACTIONS(ControlsSettings_Master, Settings_ControlsSettingsGo, ControlsSettings_Controls_Ui_Interface,
                  ControlsSettings_TiltSensetivity, ControlsSettings_TiltHorizonLine, ControlsSettings_Gearbox_Next,
                  ControlsSettings_Gearbox_Previous, ControlsSettings_Clutch)

  void Settings_ControlsSettingsGo();
  void ControlsSettings_Controls_Ui_Interface(int index);
  void ControlsSettings_TiltSensetivity();
  void ControlsSettings_TiltHorizonLine(int index);
  void ControlsSettings_Gearbox_Next();
  void ControlsSettings_Gearbox_Previous();
  void ControlsSettings_Clutch(int index);

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void LoadStep();
  void TiltStep();
  void DisplayRefresh();
  // Brings stored indices inside the page's lists.
  void CheckPart();
  void Store();
  void StepGearbox(bool next);
};

}  // namespace velmora
