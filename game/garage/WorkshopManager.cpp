/*
 * Runs the workshop scene as a set of flag-driven steps polled from Update: park the car, glide
 * the camera, fold the menu away for a screen and bring it back, and leave for the map. Setup
 * raises the flags of the parking and camera steps, which follow it in the same Update. Opening a
 * screen only records the request; the menu animation invokes it once the panel is empty. From
 * then on the shared ActiveMenu tells whether the screen has handed control back. Quitting waits
 * for the fade before the map is requested.
 */
#include "game/garage/WorkshopManager.h"

#include <glm/glm.hpp>

#include "engine/camera/VirtualCamera.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "game/cars/profiles/Car_ComponentsProfile.h"
#include "game/garage/GarageCarStand.h"
#include "game/garage/PlayerCarsMaster.h"
#include "game/garage/Velmora_Gameplay_Handler_Master.h"
#include "game/shell/saves/PlayerDataProfile.h"
#include "game/shell/startup/ScreenFade_Master.h"
#include "game/shell/ui/Shared_Ui_Master.h"

namespace velmora {

VELMORA_COMPONENT(WorkshopManager);

namespace {
constexpr float kParkedSteer = 0.9f;
// Compared with a squared distance, so 1e-10 means within 0.00001 units of the view point.
constexpr float kLanded = 1e-10f;
constexpr const char* kQuitText = "Do You Want To Quit Workshop ?!";

void Show(const Ref<Text>& label, bool on) {
  if (label) label->gameObject()->SetActive(on);
}
}  // namespace

void WorkshopManager::Awake() {
  if (!instance) instance = this;
}

void WorkshopManager::Start() { SetupNow = true; }

void WorkshopManager::Update() {
  WorkshopManager_Setup();
  WorkshopManager_SetPlayerCar();
  WorkshopManager_SetupViewCamera();
  WorkshopManager_MenuAnimationManager();
  Workshop_Quit_Action();
}

// Each card is live only when its screen can be opened.
void WorkshopManager::InitialiseMenu() {
  // Must keep the order of WorkshopMenuList, as cards and screens are paired by index. The loop
  // stops at the shorter of the two, so a list with fewer or more cards is not overrun.
  const UiEvent* screens[] = {&PaintingSystem, &SkinsSystem, &RimsSystem, &TiresSystem, &ExhaustsSystem};
  for (size_t i = 0; i < WorkshopMenuList.size() && i < std::size(screens); ++i)
    if (Button* card = WorkshopMenuList[i].get()) card->interactable = !screens[i]->persistent.empty();
}

void WorkshopManager::WorkshopManager_Setup() {
  if (!SetupNow) return;
  // Without a profile the Player reference already on the component is kept.
  if (PlayerDataProfile::instance) {
    const PlayerCarsMaster* cars = PlayerCarsMaster::instance.get();
    Player = cars ? cars->Player : Ref<GameObject>();
    // Held kinematic so physics does not act on the car while it is being moved;
    // WorkshopManager_SetPlayerCar schedules the release.
    GarageCarStand::SetKinematic(Player.get(), true);
    if (auto* components = Player ? Player->GetComponent<Car_ComponentsProfile>() : nullptr) {
      components->_SteerAxis = kParkedSteer;
      components->DisableComponentsNow = true;
    }
  }
  InitialiseMenu();
  SetActive(WorkshopMenu_Container, true);
  if (Shared_Ui_Master* ui = Shared_Ui_Master::instance.get()) ui->ActiveMenu = WorkshopMenu_Container;
  // A virtual camera is told what to look at once, here; a plain camera is turned by hand during
  // the glide.
  if (auto* camera = MainCamera ? MainCamera->GetComponent<VirtualCamera>() : nullptr) camera->lookAt = Player;
  SetupNow = false;
  SetPlayerCar = SetupViewCamera = WorkshopViewStage = true;
}

void WorkshopManager::WorkshopManager_SetPlayerCar() {
  if (!SetPlayerCar) return;
  // Cleared before the checks, so placement is attempted once per setup.
  SetPlayerCar = false;
  if (!Player || !WorkshopCarPosition) return;
  Transform* spot = WorkshopCarPosition->transform();
  Player->transform()->SetPosition(spot->position());
  Player->transform()->SetLocalRotation(spot->localRotation());
  // The car stays kinematic for kReleaseDelay, 1 s, after it is placed, then physics takes over.
  Invoke(kReleaseDelay, [this] { GarageCarStand::SetKinematic(Player.get(), false); });
}

void WorkshopManager::WorkshopManager_SetupViewCamera() {
  // While a screen is open WorkshopViewStage is down and an unfinished glide pauses;
  // SetupViewCamera stays up, so it resumes with the menu.
  if (!SetupViewCamera || !WorkshopViewStage || !MainCamera || !WorkshopView) return;
  Transform* camera = MainCamera->transform();
  const glm::vec3 target = WorkshopView->transform()->position();
  const glm::vec3 to = target - camera->position();
  const float left = glm::length(to);
  // CameraSpeed is a distance per Update, not per second: at 0.05, a view point 1 unit away takes
  // about 20 updates. Snapping within the last step prevents overshoot and a division by zero when
  // the camera is already there.
  camera->SetPosition(left <= CameraSpeed ? target : camera->position() + to / left * CameraSpeed);
  if (Player && !MainCamera->GetComponent<VirtualCamera>()) camera->LookAt(Player->transform()->position());
  const glm::vec3 rest = target - camera->position();
  if (glm::dot(rest, rest) < kLanded) SetupViewCamera = false;
}

void WorkshopManager::Open(const UiEvent& screen) {
  // One request at a time: refused while the menu is folding or unfolding, a screen is open, the
  // player is quitting, or no handler is bound.
  if (Diable_Workshop || Active_Workshop || screenOpen_ || Workshop_QuitNow || screen.persistent.empty()) return;
  // Points at a member of this component, so it stays valid for as long as the component does.
  ObjectToInstantiate = &screen;
  Diable_Workshop = true;
}

void WorkshopManager::Load_Paints() { Open(PaintingSystem); }
void WorkshopManager::Load_Skins() { Open(SkinsSystem); }
void WorkshopManager::Load_Tires() { Open(TiresSystem); }
void WorkshopManager::Load_Rims() { Open(RimsSystem); }
void WorkshopManager::Load_Exhausts() { Open(ExhaustsSystem); }

void WorkshopManager::WorkshopManager_MenuAnimationManager() {
  Image* panel = WorkshopList_Container.get();
  // At kFillRate 2 a full panel empties, or an empty one fills, in half a second whatever the
  // frame rate.
  const float step = kFillRate * Time::deltaTime();
  if (Diable_Workshop && panel) {
    panel->fillAmount -= step;
    if (panel->fillAmount <= 0.0f) {
      panel->fillAmount = 0.0f;
      SetActive(WorkshopMenu_Container, false);
      WorkshopViewStage = false;
      Diable_Workshop = false;
      // The screen records the menu it came from as the one to return to.
      if (Shared_Ui_Master* ui = Shared_Ui_Master::instance.get()) ui->ActiveMenu = WorkshopMenu_Container;
      // Set before the handler runs, so WatchOpenScreen below can notice in this same Update that
      // the active menu did not change.
      screenOpen_ = true;
      if (ObjectToInstantiate) ObjectToInstantiate->Invoke();
    }
  }
  WatchOpenScreen();
  if (Trigger_Active_WorkshopNow) {
    Trigger_Active_WorkshopNow = false;
    // The menu returns 0.35 s after the hand-back with its panel still empty, and then needs about
    // 0.5 s to fill.
    Invoke(kMenuBackDelay, [this] {
      SetActive(WorkshopMenu_Container, true);
      Active_Workshop = true;
    });
  }
  if (Active_Workshop && panel) {
    panel->fillAmount += step;
    if (panel->fillAmount >= 1.0f) {
      panel->fillAmount = 1.0f;
      Active_Workshop = false;
      WorkshopViewStage = true;
    }
  }
}

// A screen hands control back by making the workshop's menu the active one again; one that did
// not open at all does so at once.
void WorkshopManager::WatchOpenScreen() {
  const Shared_Ui_Master* ui = Shared_Ui_Master::instance.get();
  if (!screenOpen_ || !ui || ui->ActiveMenu.get() != WorkshopMenu_Container.get()) return;
  screenOpen_ = false;
  Trigger_Active_WorkshopNow = true;
}

void WorkshopManager::Workshop_Quit() {
  if (Workshop_QuitNow) return;
  SetActive(WorkshopMenu_Container, false);
  SetActive(Messages_Container, true);
  SetActive(Yes_No_Actions_Container, true);
  if (Messages_Text) Messages_Text->text = kQuitText;
  if (YesButton) {
    // Old listeners are dropped first; otherwise each opening of the question would add another
    // call per click.
    YesButton->onClick.RemoveAllListeners();
    YesButton->onClick.AddListener([this] { Workshop_Quit_Yes(); });
  }
  if (NoButton) {
    NoButton->onClick.RemoveAllListeners();
    NoButton->onClick.AddListener([this] { Workshop_Quit_No(); });
  }
}

void WorkshopManager::Workshop_Quit_Yes() {
  // Also blocks Open and a second Workshop_Quit while the fade runs.
  Workshop_QuitNow = true;
  Show(LoadingText, true);
  if (ScreenFade_Master* fade = ScreenFade_Master::instance.get()) fade->FadeIn = true;
}

void WorkshopManager::Workshop_Quit_No() {
  SetActive(WorkshopMenu_Container, true);
  SetActive(Messages_Container, false);
  SetActive(Yes_No_Actions_Container, false);
  SetActive(Okay_Action_Container, false);
  if (Messages_Text) Messages_Text->text.clear();
}

void WorkshopManager::Workshop_Quit_Action() {
  // Workshop_QuitNow stays set, so mapRequested_ is what limits the map request to one.
  if (!Workshop_QuitNow || mapRequested_) return;
  const ScreenFade_Master* fade = ScreenFade_Master::instance.get();
  // Waits for the fade to reach 1; with no fade master the map is requested at once.
  if (fade && fade->FadeValue < 1.0f) return;
  mapRequested_ = true;
  if (Velmora_Gameplay_Handler_Master* route = Velmora_Gameplay_Handler_Master::instance.get()) route->LoadMapNow();
}

}  // namespace velmora
