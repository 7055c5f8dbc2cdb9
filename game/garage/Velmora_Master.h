#pragma once
#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Record.h"
#include "game/shell/session/HomeSession.h"

namespace velmora {

// The home scene's main master: the first-screen decision and its follow-ups, the first-car
// route to the dealer, the start of the intro drive, and the restart after a sign-in or download.
class Velmora_Master : public HomeSession {
 public:
  static inline Ref<Velmora_Master> instance;

  bool StartGame = false;
  bool ReStartGameStage = false;
  bool FirstTimeLoadingComplete = false;
  bool GoToCarDealer_OnFinishIntroNow = false;

  VELMORA_FIELDS(Velmora_Master, GarageGround, isGameDownloading_Updating, StartGame, ReStartGame, ReStartGameStage,
                 FirstTimeLoadingComplete, isLoadingComplete, StartTheGameIntroNow, GoToCarDealer_OnFinishIntroNow)

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void Trigger_Start_Game_Setup(float seconds);
  void Start_Game_Setup();
  bool ReadTutorialFile();
  void FirstScreenDecision();
  void CommonOpening();
  void Velmora_Master_Manager();
  void Remove_MakerIntroObject();
  void Activate_FadeOut();
  void Activate_PlayerVisualDataContainer();
  void Velmora_Master_ConfirmQuality_StartTheGame();
  void Velmora_GoToCarDealer_OnFinishIntro();
  static bool AccountDataReady();
  static bool PlayerOwnsCar();

  // Whether the tutorial file of the active account has been looked at for this decision.
  bool tutorialRead_ = false;
};

}  // namespace velmora
