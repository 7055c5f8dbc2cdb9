#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Record.h"
#include "engine/ui/RectTransform.h"

namespace velmora {

class Billboard_MinimapIcon_RectTransform;

// The minimap's edge icons: for places too far away to be in the minimap's picture, an icon on
// the ellipse inscribed in the HUD container shows their bearing; the container turns with the
// car. Fixed places (the gas station first, then the garage spot) show from 250 m on, race icons
// from 250 m to under 2000 m.
class MinimapIndicators_Master : public Component {
 public:
  static inline Ref<MinimapIndicators_Master> instance;

  Ref<GameObject> Player;
  int MiniMapIndicatorDistance = 250;
  int MiniMapIndicatorIconDistance = 2000;
  std::vector<Ref<GameObject>> staticMapIndicatorItems;
  std::vector<Ref<RectTransform>> staticIndicatorRectTransforms;
  std::vector<Ref<GameObject>> MapIndicatorItems;
  std::vector<Ref<RectTransform>> indicatorRectTransforms;
  Ref<GameObject> staticMiniMapIndicators, dynamicMiniMapIndicators;
  // The edge icons of the fixed places, by kind.
  TemplateRef GasStationIndicator, GarageIndicator;
  bool MinimapIndicators_SetupNow = false;
  bool staticMapItems_ManagerSetup = false;
  bool MapItems_ManagerSetup = false;
  bool enableDynamicMapIndicatorItems = false, disableDynamicMapIndicatorItems = false;
  bool enableStaticMapIndicatorItems = false, disableStaticMapIndicatorItems = false;
  bool staticMapItems_ManagerActive = false;
  bool MapItems_ManagerActive = false;

  VELMORA_FIELDS(MinimapIndicators_Master, MiniMapIndicatorDistance, MiniMapIndicatorIconDistance, GasStationIndicator, GarageIndicator, MinimapIndicators_SetupNow,
                 staticMapItems_ManagerSetup, MapItems_ManagerSetup, enableDynamicMapIndicatorItems,
                 disableDynamicMapIndicatorItems, enableStaticMapIndicatorItems, disableStaticMapIndicatorItems,
                 staticMapItems_ManagerActive, MapItems_ManagerActive)

  // Where an item's icon sits on the ellipse inscribed in a container of that size, for an item
  // offset by (dx, dz) from the car.
  static glm::vec2 EdgePosition(float dx, float dz, glm::vec2 containerSize);
  // The pulse of the first fixed place's icon (the gas station the lessons point at), if any.
  Billboard_MinimapIcon_RectTransform* FirstFixedPlaceIcon() const;

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  struct Kind {
    std::vector<Ref<GameObject>>& items;
    std::vector<Ref<RectTransform>>& icons;
    Ref<GameObject>& container;
    bool& setup;
    bool& active;
    float farthest;
  };
  Kind Static();
  Kind Dynamic();

  void SetupIndicators();
  void GatherFixedPlaces();
  void Adopt(Kind k);
  void Place(Kind k);
  void ShowHide();
};

}  // namespace velmora
