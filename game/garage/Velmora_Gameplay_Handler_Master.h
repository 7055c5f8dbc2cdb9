#pragma once
#include "engine/core/Component.h"
#include "engine/core/ComponentAction.h"
#include "engine/core/GameObject.h"

namespace velmora {

class Shared_Ui_Master;

// The home scene's game-mode menus, from the home menu to single-player driving or the
// multiplayer rooms and back, and the hand-over of the active car to the open map.
class Velmora_Gameplay_Handler_Master : public Component {
 public:
  static inline Ref<Velmora_Gameplay_Handler_Master> instance;

  VELMORA_ACTIONS(Velmora_Gameplay_Handler_Master, VMGameplay_GameplayTypes_Open, VMGameplay_GameplayTypes_Back,
                  VMGameplay_SinglePlayer_Open, VMGameplay_SinglePlayer_Back, VMGameplay_Multiplayer_Open,
                  VMGameplay_Multiplayer_Back, VMGameplay_Multiplayer_Freeroam_Gameplay_Open,
                  VMGameplay_Multiplayer_Freeroam_Gameplay_Back, VMGameplay_Multiplayer_RankedRaces_Gameplay_Open,
                  VMGameplay_Multiplayer_RankedRaces_Gameplay_Back,
                  VMGameplay_Multiplayer_Public_Freeroam_Settings_Open,
                  VMGameplay_Multiplayer_Public_RankedRaces_Settings_Open,
                  VMGameplay_Multiplayer_Public_Freeroam_RankedRaces_Settings_Back,
                  VMGameplay_Multiplayer_Private_Freeroam_Settings_Open,
                  VMGameplay_Multiplayer_Private_RankedRaces_Settings_Open,
                  VMGameplay_Multiplayer_Private_Freeroam_RankedRaces_Settings_Back, Environments_Load_ZIZ_Map)

  void VMGameplay_GameplayTypes_Open();
  void VMGameplay_GameplayTypes_Back();
  void VMGameplay_SinglePlayer_Open();
  void VMGameplay_SinglePlayer_Back();
  void VMGameplay_Multiplayer_Open();
  void VMGameplay_Multiplayer_Back();
  void VMGameplay_Multiplayer_Freeroam_Gameplay_Open();
  void VMGameplay_Multiplayer_Freeroam_Gameplay_Back();
  void VMGameplay_Multiplayer_RankedRaces_Gameplay_Open();
  void VMGameplay_Multiplayer_RankedRaces_Gameplay_Back();
  void VMGameplay_Multiplayer_Public_Freeroam_Settings_Open();
  void VMGameplay_Multiplayer_Public_RankedRaces_Settings_Open();
  void VMGameplay_Multiplayer_Public_Freeroam_RankedRaces_Settings_Back();
  void VMGameplay_Multiplayer_Private_Freeroam_Settings_Open();
  void VMGameplay_Multiplayer_Private_RankedRaces_Settings_Open();
  void VMGameplay_Multiplayer_Private_Freeroam_RankedRaces_Settings_Back();
  // Leaves for the open map with the active car, one second after the press.
  void Environments_Load_ZIZ_Map();
  // Hands the active car to the open map and loads it at once; without a car it stays at home.
  void LoadMapNow();
  bool MapLoading() const { return mapLoading_; }

  void Awake() override;

 private:
  using Menu = Ref<GameObject> Shared_Ui_Master::*;
  // Hides one menu, shows the other and makes it the active menu.
  static void Switch(Menu from, Menu to);
  // Opens a preparation menu from the free-roam or ranked-races menu, which becomes the
  // menu its back button returns to; the one back button shows the room kind.
  static void OpenPreparation(Menu root, Menu preparation, const char* labelKey);
  static void BackFromPreparation(Menu preparation);
  static void RemoveCodeHandlers(Menu button);
  void Tutorial_ActivateGameplayFirstTutorial();

  bool mapLoading_ = false;
};

}  // namespace velmora
