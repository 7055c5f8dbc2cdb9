#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ComponentAction.h"
#include "engine/core/DocumentContext.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Record.h"

namespace velmora {

// The pause menu: opens and closes it, hides and restores the in-drive UI that was live, lays the
// buttons out for free drive, a race or the intro race, leaves the map for the home scene, and
// keeps the racing-state flags that other managers read.
class GameplayPause_Master : public Component {
 public:
  static constexpr float kPauseScale = 0.05f;

  static inline Ref<GameplayPause_Master> instance;

  Ref<GameObject> ResumeButton, SettingsButton, SkillsButton, StoreButton, HomeButton, RestartButton, QuitButton,
      QuickRacesButton;
  bool isPause = false;
  bool inRacing = false;
  bool inRacingStage = false;
  bool isForcedToDisableComponents_OnContinue = false;
  bool CheckComponentsOnRacingNow = false;
  bool CheckOtherComponentsNow = false;
  int CheckOtherComponentsIndx = 0;
  bool DisableTimeScaleNow = false;
  bool EnableTimeScaleNow = false;

  VELMORA_FIELDS(GameplayPause_Master, ResumeButton, SettingsButton, SkillsButton, StoreButton, HomeButton,
                 RestartButton, QuitButton, QuickRacesButton, isPause, inRacing, inRacingStage, isForcedToDisableComponents_OnContinue,
                 CheckComponentsOnRacingNow, CheckOtherComponentsNow, CheckOtherComponentsIndx, DisableTimeScaleNow,
                 EnableTimeScaleNow)

  void GPPM_Pause();
  void GPPM_Continue();
  void GPPM_Home();
  VELMORA_ACTIONS(GameplayPause_Master, GPPM_Pause, GPPM_Continue, GPPM_Home)

  // The car HUD's extra settings menu, hidden while the drive is interrupted.
  static void ShowCarHudSettings(bool on);
  // Leaving the map for the garage: the loading screen set for it and the map's UI put away.
  static void PrepareHomeLoading();
  // The garage scene's name, as the paths give it.
  static std::string HomeScene();

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void GPPM_CheckComponents();
  void GPPM_Enable_DistableTimeScale();
  void LayOutMenu();
  void HideOrRestoreLiveUi();
  void PauseKey();

  void Force_DisableBlurscreen(float seconds);
  void Check_CheckOtherComponentsIndx(float seconds);
  void Trigger_LoadHomeScene(float seconds);
  void LoadHomeScene();
};

}  // namespace velmora
