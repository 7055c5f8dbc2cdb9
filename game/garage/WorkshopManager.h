#pragma once
#include "engine/core/Component.h"
#include "engine/core/ComponentAction.h"
#include "engine/core/DocumentContext.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Record.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

namespace velmora {

// A stand-alone view of the player's car: parked on the workshop spot with the workshop camera
// gliding to its view point, a menu that opens the customisation screens, and the way out to the
// open map. A screen is opened through its own open handler, bound in the scene; one with no
// handler bound has no screen yet and its card stays locked. A screen returns to the menu it was
// opened from, so the workshop's menu comes back once it is the active menu again.
class WorkshopManager : public Component {
 public:
  static inline Ref<WorkshopManager> instance;
  static constexpr float kReleaseDelay = 1.0f, kMenuBackDelay = 0.35f, kFillRate = 2.0f;

  Ref<GameObject> Player;
  Ref<GameObject> MainCamera;
  float CameraSpeed = 0.05f;
  Ref<GameObject> WorkshopCarPosition;
  Ref<GameObject> WorkshopView;
  Ref<GameObject> WorkshopMenu_Container;
  Ref<GameObject> Messages_Container, Yes_No_Actions_Container, Okay_Action_Container;
  Ref<Image> WorkshopList_Container;
  Ref<Text> Messages_Text, LoadingText;
  Ref<Button> YesButton, NoButton, OkayButton;
  // The menu's cards, in the order of the five screens below.
  std::vector<Ref<Button>> WorkshopMenuList;
  UiEvent PaintingSystem, SkinsSystem, RimsSystem, TiresSystem, ExhaustsSystem;
  bool SetupNow = false, SetPlayerCar = false, SetupViewCamera = false, WorkshopViewStage = false;
  bool Diable_Workshop = false, Active_Workshop = false, Trigger_Active_WorkshopNow = false, Workshop_QuitNow = false;

  VELMORA_FIELDS(WorkshopManager, Player, MainCamera, CameraSpeed, WorkshopCarPosition, WorkshopView,
                 WorkshopMenu_Container, Messages_Container, Yes_No_Actions_Container, Okay_Action_Container,
                 WorkshopList_Container, Messages_Text, LoadingText, YesButton, NoButton, OkayButton,
                 WorkshopMenuList, PaintingSystem, SkinsSystem, RimsSystem, TiresSystem, ExhaustsSystem, SetupNow,
                 SetPlayerCar, SetupViewCamera, WorkshopViewStage, Diable_Workshop, Active_Workshop,
                 Trigger_Active_WorkshopNow, Workshop_QuitNow)
  VELMORA_ACTIONS(WorkshopManager, Load_Paints, Load_Skins, Load_Tires, Load_Rims, Load_Exhausts, Workshop_Quit)

  void Load_Paints();
  void Load_Skins();
  void Load_Tires();
  void Load_Rims();
  void Load_Exhausts();
  void Workshop_Quit();
  void Workshop_Quit_Yes();
  void Workshop_Quit_No();

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void WorkshopManager_Setup();
  void WorkshopManager_SetPlayerCar();
  void WorkshopManager_SetupViewCamera();
  void WorkshopManager_MenuAnimationManager();
  void Workshop_Quit_Action();
  void InitialiseMenu();
  void Open(const UiEvent& screen);
  void WatchOpenScreen();

  const UiEvent* ObjectToInstantiate = nullptr;
  bool screenOpen_ = false;
  bool mapRequested_ = false;
};

}  // namespace velmora
