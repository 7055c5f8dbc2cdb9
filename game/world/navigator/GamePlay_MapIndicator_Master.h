#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/core/Documents.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Record.h"
#include "engine/ui/RectTransform.h"

namespace velmora {

// The single waypoint: a double tap on the map view's ground places a marker there, a ground
// marker and a 3D pin at it and an arrow at the minimap's edge pointing to it; it goes when the
// car reaches it, when another one is placed or when a race is joined.
class GamePlay_MapIndicator_Master : public Component {
 public:
  static constexpr float kReadyAgainDelay = 0.5f;
  static constexpr float kMoveDelay = 0.1f;
  static constexpr float kPinBelowGround = 20.0f;
  // The car has arrived within this share of the pin's fade distance.
  static constexpr float kArrivalShare = 0.6f;

  static inline Ref<GamePlay_MapIndicator_Master> instance;

  Ref<GameObject> Player;
  Ref<GameObject> MinimapNavigatorCamera;
  Ref<RectTransform> miniMap;
  Ref<GameObject> HitColliderPin;  // the marker at the tapped point
  TemplateRef Map_Indicator_Ui_Item_Obj{"Minimap/Map Indicator Ui Object"};
  TemplateRef MapIndicator_World_Item_Obj{"Minimap/indicatorItem_Ref"};
  TemplateRef MapIndicator_MapPin_Obj{"Minimap/MapPin"};
  Ref<RectTransform> indicatorRectTransform;
  Ref<GameObject> MapIndicatorItem, MapPin;
  bool AddPin = false;
  bool GetMapIndicatorItems = false;
  bool GetMapIndicatorItemsIcons = false;
  bool MapItems_ManagerActive = false;
  bool ReadyToAddPin = false;
  bool RemovePinNow = false;

  VELMORA_FIELDS(GamePlay_MapIndicator_Master, MinimapNavigatorCamera, miniMap, Map_Indicator_Ui_Item_Obj,
                 MapIndicator_World_Item_Obj, MapIndicator_MapPin_Obj, RemovePinNow)

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void DoubleTap();
  void AddMarker();
  void PlaceItems();
  void PlaceArrow();
  void FollowArrow();
  void CheckArrival();
  void RemovePin();
  glm::vec3 pendingPoint_{0.0f};
};

}  // namespace velmora
