/*
 * Runs the waypoint through one-shot flags: a placing step clears the flag it acts on and raises
 * the one for the step after it. As Update calls the steps in that order, a first placement goes
 * from tap to marker, items and arrow in a single pass. A move instead clears the old waypoint at
 * the end of the pass and creates the new one kMoveDelay later. HitColliderPin tells whether a
 * waypoint exists, so the following and arrival steps test it and removal sets it back to null.
 */
#include "game/world/navigator/GamePlay_MapIndicator_Master.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "game/world/minimap/MinimapIndicators_Master.h"
#include "game/world/navigator/HitCollider.h"
#include "game/world/navigator/MapPin_Manager.h"
#include "game/world/start/Gameplay_Master.h"

namespace velmora {

VELMORA_COMPONENT(GamePlay_MapIndicator_Master);

namespace {

// Returns null after logging when the template does not load; the code that uses or removes the
// result checks for that.
GameObject* Place(const TemplateRef& t, const glm::vec3& at) {
  const Template* loaded = t.get();
  if (!loaded) {
    Log::Error("waypoint: no template \"", t.path, "\"");
    return nullptr;
  }
  return Instantiate(loaded, at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

void Remove(Ref<GameObject>& o) {
  if (o) Destroy(o.get());
  o = nullptr;
}

}  // namespace

void GamePlay_MapIndicator_Master::Awake() {
  if (!instance) instance = this;
}

void GamePlay_MapIndicator_Master::Start() { ReadyToAddPin = true; }

void GamePlay_MapIndicator_Master::Update() {
  DoubleTap();
  AddMarker();
  PlaceItems();
  PlaceArrow();
  FollowArrow();
  CheckArrival();
  RemovePin();
}

void GamePlay_MapIndicator_Master::DoubleTap() {
  HitCollider* taps = MinimapNavigatorCamera ? MinimapNavigatorCamera->GetComponent<HitCollider>() : nullptr;
  if (!taps || taps->ClicksCount < 2) return;
  // A double tap too soon after a placement is dropped, not kept for later.
  taps->ClicksCount = 0;
  if (!ReadyToAddPin) return;
  pendingPoint_ = taps->hitPosition;
  // Stays false until kReadyAgainDelay after the new marker is made, so no further tap can change
  // pendingPoint_ while a move is waiting.
  ReadyToAddPin = false;
  if (!HitColliderPin) {
    AddPin = true;
    return;
  }
  // The waypoint moves: the old one goes first.
  RemovePinNow = true;
  Invoke(kMoveDelay, [this] { AddPin = true; });
}

void GamePlay_MapIndicator_Master::AddMarker() {
  if (!AddPin) return;
  AddPin = false;
  HitColliderPin = GameObject::Create("Waypoint");
  HitColliderPin->transform()->SetPosition(pendingPoint_);
  GetMapIndicatorItems = true;
  Invoke(kReadyAgainDelay, [this] { ReadyToAddPin = true; });
}

void GamePlay_MapIndicator_Master::PlaceItems() {
  if (!GetMapIndicatorItems) return;
  GetMapIndicatorItems = false;
  Player = Gameplay_Master::instance ? Gameplay_Master::instance->Player : nullptr;
  if (!HitColliderPin) return;
  const glm::vec3 at = HitColliderPin->transform()->position();
  MapIndicatorItem = Place(MapIndicator_World_Item_Obj, at);
  // The pin starts below the tapped point while GroundHeight keeps the point's own height: a tap
  // at height 12 puts the pin at -8 and GroundHeight at 12.
  MapPin = Place(MapIndicator_MapPin_Obj, at - glm::vec3(0.0f, kPinBelowGround, 0.0f));
  if (auto* pin = MapPin ? MapPin->GetComponent<MapPin_Manager>() : nullptr) {
    pin->Player = Player;
    pin->GroundHeight = at.y;
    pin->LatePlayerUpdateNow = true;
  }
  GetMapIndicatorItemsIcons = true;
}

void GamePlay_MapIndicator_Master::PlaceArrow() {
  if (!GetMapIndicatorItemsIcons) return;
  GetMapIndicatorItemsIcons = false;
  const Template* arrow = Map_Indicator_Ui_Item_Obj.get();
  if (!arrow || !miniMap) return;
  GameObject* o = Instantiate(arrow, miniMap->transform());
  o->transform()->SetLocalPosition(glm::vec3(0.0f));
  indicatorRectTransform = o->GetComponent<RectTransform>();
  MapItems_ManagerActive = true;
}

// The arrow sits on the ellipse inscribed in the minimap, which turns with the car.
void GamePlay_MapIndicator_Master::FollowArrow() {
  if (!MapItems_ManagerActive || !Player || !HitColliderPin || !miniMap) return;
  const glm::vec3 car = Player->transform()->position();
  const glm::vec3 to = HitColliderPin->transform()->position() - car;
  if (indicatorRectTransform)
    indicatorRectTransform->anchoredPosition = MinimapIndicators_Master::EdgePosition(to.x, to.z, miniMap->rect().size);
  // The arrow is a child of the minimap, so it is placed from the unturned world offset and this
  // rotation carries it round with the map.
  const float yaw = Player->transform()->localEulerAngles().y;
  miniMap->transform()->SetLocalRotation(Transform::Euler(glm::vec3(0.0f, 0.0f, yaw)));
}

void GamePlay_MapIndicator_Master::CheckArrival() {
  if (!MapPin || !HitColliderPin || !Player) return;
  auto* pin = MapPin->GetComponent<MapPin_Manager>();
  // With a fade distance of 75 the car arrives at 45 units, measured to the marker because the pin
  // itself changes height.
  const float arrived = kArrivalShare * (pin ? pin->InRadiusFadeDistance : 75.0f);
  if (glm::distance(Player->transform()->position(), HitColliderPin->transform()->position()) <= arrived)
    RemovePinNow = true;
}

// Runs last in Update, so an arrival or a move found earlier in the pass is cleared in the same
// pass.
void GamePlay_MapIndicator_Master::RemovePin() {
  if (!RemovePinNow) return;
  RemovePinNow = false;
  MapItems_ManagerActive = false;
  Remove(HitColliderPin);
  Remove(MapIndicatorItem);
  Remove(MapPin);
  if (indicatorRectTransform) Destroy(indicatorRectTransform->gameObject());
  indicatorRectTransform = nullptr;
}

}  // namespace velmora
