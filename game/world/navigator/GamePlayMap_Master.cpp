/*
 * Runs the full-map view: it flies a camera up from the car, swaps the driving view for the map
 * behind a screen fade, and goes back by the back button or by joining a race. The buttons start
 * the changes, while Update carries on the flight and serves requests left in flags.
 * MapNavigatorActive says whether the map is open; OpenMapNavigator says only that the flight is
 * still running. Both ways back end in RestoreDrivingView, which undoes what opening changed.
 */
#include "game/world/navigator/GamePlayMap_Master.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "game/shell/settings/Settings_Master.h"
#include "game/shell/startup/ScreenFade_Master.h"
#include "game/shell/ui/Shared_Ui_Master.h"
#include "game/world/navigator/HitCollider.h"
#include "game/world/session/MapRaces.h"
#include "game/world/map/MapNames.h"
#include "game/world/markers/MinimapObject.h"
#include "game/world/start/Gameplay_Master.h"

namespace velmora {

VELMORA_COMPONENT(GamePlayMap_Master);

namespace {

// An absent object or one without a Button is skipped, so the map works with either button left
// out.
void Bind(const Ref<GameObject>& o, std::function<void()> fn) {
  if (auto* b = o ? o->GetComponent<Button>() : nullptr) b->onClick.AddListener(std::move(fn));
}

}  // namespace

void GamePlayMap_Master::Awake() {
  if (!instance) instance = this;
}

void GamePlayMap_Master::Start() {
  Bind(MapButton, [this] { GPMM_OpenMapNavigator_Go(); });
  Bind(BackButton, [this] { GPMM_OpenMapNavigator_Back(); });
}

void GamePlayMap_Master::Update() {
  Flight();
  RaceIcons();
  PickRace();
  JoinRace();
}

void GamePlayMap_Master::GPMM_OpenMapNavigator_Go() {
  GameObject* car = Gameplay_Master::instance ? Gameplay_Master::instance->Player.get() : nullptr;
  // Opening twice would restart the flight from the car, so a map already open ignores the call,
  // as does a scene without a car or map camera.
  if (MapNavigatorActive || !car || !MapNavigatorCamera) return;
  MapNavigatorActive = true;
  GetActiveWorldRacesContainerNow = true;
  if (Shared_Ui_Master* ui = Shared_Ui_Master::instance.get()) {
    SetActive(ui->HUDContainer, false);
    SetActive(ui->Controllers_Container, false);
    SetActive(ui->PointsCollectorContainer, false);
    SetActive(ui->WorldRacingContainer, false);
  }
  if (ScreenFade_Master* fade = ScreenFade_Master::instance.get()) fade->FadeIn = true;
  MapNavigatorCameraSpeed = kFlightSpeed;
  MapNavigatorCameraMaxDistance = kFlightHeight;
  const glm::vec3 at = car->transform()->position();
  MapNavigatorCamera->transform()->SetPosition(at);
  // The target height equals MapNavigatorCameraMaxDistance, the height at which Flight stops;
  // change the two together.
  MapNavigatorCameraPosition = glm::vec3(at.x, MapNavigatorCameraMaxDistance, at.z - kFlightBehind);
  mapViewShown_ = false;
  OpenMapNavigator = true;
}

void GamePlayMap_Master::Flight() {
  if (!OpenMapNavigator) return;
  ScreenFade_Master* fade = ScreenFade_Master::instance.get();
  // The view changes once the fade value reaches 1, or at once without a fade. This is checked
  // only during the flight, so the flight has to outlast the fade.
  if (!mapViewShown_ && (!fade || fade->FadeValue >= 1.0f)) ShowMapView();
  Transform* camera = MapNavigatorCamera ? MapNavigatorCamera->transform() : nullptr;
  if (!camera || camera->position().y >= MapNavigatorCameraMaxDistance) {
    OpenMapNavigator = false;
    return;
  }
  camera->SetEulerAngles(glm::vec3(kFlightPitch, 0.0f, 0.0f));
  const glm::vec3 to = MapNavigatorCameraPosition - camera->position();
  const float step = MapNavigatorCameraSpeed * Time::deltaTime();
  const float left = glm::length(to);
  // The last step lands exactly on the target, which lets the height test end the flight next
  // frame and avoids dividing by a zero length. With 10 left and steps of 4, the distance goes 6,
  // 2, 0.
  camera->SetPosition(left <= step ? MapNavigatorCameraPosition : camera->position() + to / left * step);
}

void GamePlayMap_Master::ShowMapView() {
  if (Shared_Ui_Master* ui = Shared_Ui_Master::instance.get()) SetActive(ui->MiniMapNavigationContainer, true);
  SetActive(GameplayCameraObject, false);
  SetActive(MinimapCameraObject, false);
  SetActive(MapNavigatorCamera, true);
  LiftPlaceIcons(true);
  if (ScreenFade_Master* fade = ScreenFade_Master::instance.get()) fade->WaitFadeOut = true;
  mapViewShown_ = true;
}

// Earlier lifts are put back before new ones are made, so lifting twice neither multiplies the
// scale again nor saves a lifted pose as the original. Icons destroyed meanwhile are passed over.
void GamePlayMap_Master::LiftPlaceIcons(bool up) {
  for (const LiftedIcon& lifted : liftedIcons_)
    if (lifted.icon) {
      lifted.icon->transform()->SetLocalPosition(lifted.position);
      lifted.icon->transform()->SetLocalScale(lifted.scale);
    }
  liftedIcons_.clear();
  if (!up) return;
  for (MinimapObject* icon : Engine::current()->FindAll<MinimapObject>(true)) {
    Transform* t = icon->transform();
    Transform* group = t->parent() ? t->parent()->parent() : nullptr;
    // Only icons whose grandparent carries the fixed-items name are lifted; other minimap icons
    // keep their pose.
    if (!group || group->gameObject()->name != MapNames::kMinimapFixedItems) continue;
    // The pose must be saved before the next two lines change it, as it is the only record to
    // restore from.
    liftedIcons_.push_back({icon->gameObject(), t->localPosition(), t->localScale()});
    t->SetLocalPosition(glm::vec3(0.0f, kPlaceIconHeight, 0.0f));
    t->SetLocalScale(t->localScale() * kPlaceIconScale);
  }
}

void GamePlayMap_Master::GPMM_OpenMapNavigator_Back() {
  if (!MapNavigatorActive) return;
  if (Shared_Ui_Master* ui = Shared_Ui_Master::instance.get()) {
    SetActive(ui->MiniMapNavigationContainer, false);
    SetActive(ui->WorldRacingContainer, false);
  }
  ScreenFade_Master* fade = ScreenFade_Master::instance.get();
  if (fade) fade->FadeIn = true;
  // Cleared before the delay, not after it: if the map is opened again within kBackDelay, the flag
  // is true once more and the waiting callback leaves the new view alone.
  MapNavigatorActive = false;
  OpenMapNavigator = false;
  Invoke(kBackDelay, [this] {
    // A race joined meanwhile has already restored the view.
    if (MapNavigatorActive) return;
    RestoreDrivingView();
    if (ScreenFade_Master* f = ScreenFade_Master::instance.get()) f->FadeOut = true;
  });
}

// Each request stays until there are icons to move.
void GamePlayMap_Master::RaceIcons() {
  MapRaces* races = MapRaces::current.get();
  if (!races) return;
  if (GetActiveWorldRacesContainerNow && races->RaiseMapIcons(MapNavigatorCamera.get()))
    GetActiveWorldRacesContainerNow = false;
  GameObject* car = Gameplay_Master::instance ? Gameplay_Master::instance->Player.get() : nullptr;
  if (DisableActiveWorldRacesContainerNow && races->LowerMapIcons(car)) DisableActiveWorldRacesContainerNow = false;
}

// A tapped race icon opens its card; a pick the races turn down stays recorded.
void GamePlayMap_Master::PickRace() {
  HitCollider* hits = MapNavigatorCamera ? MapNavigatorCamera->GetComponent<HitCollider>() : nullptr;
  MapRaces* races = MapRaces::current.get();
  // The target is cleared only when the races accept it, so a refused pick is offered again next
  // frame.
  if (hits && hits->TargetedObject && races && races->PickRace(hits->TargetedObject.get())) hits->TargetedObject = nullptr;
}

void GamePlayMap_Master::JoinRace() {
  if (!DisableMapNavigator_ToJoinRaceNow) return;
  // The request is used up even with the map closed, so a late one cannot close a map opened
  // afterwards.
  DisableMapNavigator_ToJoinRaceNow = false;
  if (!MapNavigatorActive) return;
  if (Shared_Ui_Master* ui = Shared_Ui_Master::instance.get()) SetActive(ui->MiniMapNavigationContainer, false);
  RestoreDrivingView();
  MapNavigatorActive = false;
  OpenMapNavigator = false;
}

// Shared by the back button and race joining; neither clears the map flags here, so each caller
// does that itself.
void GamePlayMap_Master::RestoreDrivingView() {
  SetActive(MapNavigatorCamera, false);
  LiftPlaceIcons(false);
  if (Shared_Ui_Master* ui = Shared_Ui_Master::instance.get()) {
    SetActive(ui->HUDContainer, true);
    SetActive(ui->PointsCollectorContainer, true);
  }
  SetActive(GameplayCameraObject, true);
  SetActive(MinimapCameraObject, true);
  // Controllers_Container was hidden on opening and is not switched on here; the settings are
  // asked to fetch the controls again instead.
  if (Settings_Master* settings = Settings_Master::instance.get()) settings->Fetch_ControlsSettings = true;
  // Lowering the race icons is left to RaceIcons, which has already run this frame when JoinRace
  // calls, so it happens on the next one.
  DisableActiveWorldRacesContainerNow = true;
}

}  // namespace velmora
