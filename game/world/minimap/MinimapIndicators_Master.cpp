/*
 * Puts icons for distant places on the rim of the minimap. Five seconds after the start a request
 * gathers the fixed places and takes the player's car; from then on each frame adopts new icons
 * into their container, places them by bearing and applies show or hide requests. Fixed and race
 * items share the same code through Kind, which bundles references to one group's lists, container
 * and flags. Items and icons are matched by index, so the two lists of a group must keep the same
 * order.
 */
#include "game/world/minimap/MinimapIndicators_Master.h"

#include <cmath>
#include <limits>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "game/shell/ui/Shared_Ui_Master.h"
#include "game/world/markers/Markers.h"
#include "game/world/minimap/Billboard_MinimapIcon_RectTransform.h"
#include "game/world/start/Gameplay_Master.h"

namespace velmora {

VELMORA_COMPONENT(MinimapIndicators_Master);

void MinimapIndicators_Master::Awake() {
  if (!instance) instance = this;
}

void MinimapIndicators_Master::Start() {
  if (auto* ui = Shared_Ui_Master::instance.get()) {
    staticMiniMapIndicators = ui->StaticMinimapIndicatorContainer;
    dynamicMiniMapIndicators = ui->DynamicMiniMapIndicatorsContainer;
  }
  MiniMapIndicatorDistance = 250;
  MiniMapIndicatorIconDistance = 2000;
  // The static setup flag is not raised here: SetupIndicators raises it once the fixed places are
  // gathered.
  Invoke(5.0f, [this] {
    MinimapIndicators_SetupNow = true;
    MapItems_ManagerSetup = true;
  });
}

// Kind holds references, so a copy passed to Adopt still changes this object's flags. The infinite
// limit keeps fixed places shown however far away they are.
MinimapIndicators_Master::Kind MinimapIndicators_Master::Static() {
  return {staticMapIndicatorItems, staticIndicatorRectTransforms, staticMiniMapIndicators,
          staticMapItems_ManagerSetup, staticMapItems_ManagerActive, std::numeric_limits<float>::infinity()};
}

MinimapIndicators_Master::Kind MinimapIndicators_Master::Dynamic() {
  return {MapIndicatorItems,     indicatorRectTransforms, dynamicMiniMapIndicators, MapItems_ManagerSetup,
          MapItems_ManagerActive, static_cast<float>(MiniMapIndicatorIconDistance)};
}

// Setup precedes adoption and adoption precedes placing, so icons gathered this frame are parented
// and placed in the same frame.
void MinimapIndicators_Master::Update() {
  SetupIndicators();
  Adopt(Static());
  Adopt(Dynamic());
  Place(Static());
  Place(Dynamic());
  ShowHide();
}

void MinimapIndicators_Master::SetupIndicators() {
  if (!MinimapIndicators_SetupNow) return;
  Gameplay_Master* driver = Gameplay_Master::instance.get();
  // The car is taken here only on a request; until there is one, Place does nothing.
  Player = driver ? driver->Player : nullptr;
  GatherFixedPlaces();
  staticMapItems_ManagerSetup = true;
  MinimapIndicators_SetupNow = false;
}

// The fixed places live in the map's own scene: its gas stations first (the station lesson
// highlights the first fixed place), then its garage spots, each given an edge icon of its kind.
void MinimapIndicators_Master::GatherFixedPlaces() {
  // A repeated setup request must not list the places twice or create second icons.
  if (!staticMapIndicatorItems.empty()) return;
  auto add = [this](GameObject* item, const TemplateRef& icon) {
    staticMapIndicatorItems.push_back(item);
    GameObject* o = icon.empty() ? nullptr : Instantiate(icon.get());
    // A missing icon is stored as null to keep both lists aligned; Adopt and Place skip it.
    staticIndicatorRectTransforms.push_back(o ? o->GetComponent<RectTransform>() : nullptr);
  };
  for (GasStation_Ref* s : Engine::current()->FindAll<GasStation_Ref>(true)) add(s->gameObject(), GasStationIndicator);
  for (Gameplay_MyGarage_Ref* g : Engine::current()->FindAll<Gameplay_MyGarage_Ref>(true))
    add(g->gameObject(), GarageIndicator);
}

// Item i keeps icon i; adopting again moves nothing twice. An empty list keeps the request.
void MinimapIndicators_Master::Adopt(Kind k) {
  if (!k.setup || k.items.empty()) return;
  for (size_t i = 0; i < k.items.size() && i < k.icons.size(); ++i) {
    RectTransform* icon = k.icons[i].get();
    if (!icon || !k.container) continue;
    Transform* t = icon->transform();
    t->SetParent(k.container->transform(), false);
    t->SetLocalPosition(glm::vec3(0.0f));
    t->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    t->SetLocalScale(glm::vec3(1.0f));
    icon->anchoredPosition = glm::vec2(0.0f);
  }
  k.setup = false;
  k.active = true;
}

// Relies on the gathering order, and gives null before the places are gathered or when the icon
// has no pulse component.
Billboard_MinimapIcon_RectTransform* MinimapIndicators_Master::FirstFixedPlaceIcon() const {
  RectTransform* icon = staticIndicatorRectTransforms.empty() ? nullptr : staticIndicatorRectTransforms[0].get();
  return icon ? icon->gameObject()->GetComponent<Billboard_MinimapIcon_RectTransform>() : nullptr;
}

glm::vec2 MinimapIndicators_Master::EdgePosition(float dx, float dz, glm::vec2 size) {
  // Dividing by the size first keeps the true bearing on an unequal ellipse: in a 200 by 100
  // container an offset of (300, 300) gives the ratios 1.5 and 3, and so the point (44.7, 44.7),
  // still at 45 degrees.
  float a = std::atan2(dz / size.y, dx / size.x);
  return {std::cos(a) * 0.5f * size.x, std::sin(a) * 0.5f * size.y};
}

void MinimapIndicators_Master::Place(Kind k) {
  if (!k.active || !Player || !k.container) return;
  auto* box = k.container->GetComponent<RectTransform>();
  glm::vec2 size = box ? box->rect().size : glm::vec2(1.0f);
  glm::vec3 car = Player->transform()->position();
  for (size_t i = 0; i < k.items.size() && i < k.icons.size(); ++i) {
    GameObject* item = k.items[i].get();
    RectTransform* icon = k.icons[i].get();
    if (!item || !icon) continue;
    glm::vec3 p = item->transform()->position();
    float d = glm::distance(p, car);
    // The distance includes height, though the bearing uses x and z alone. The near limit is
    // inclusive and the far one exclusive: a race icon shows at 250 but not at 2000.
    bool shown = d >= static_cast<float>(MiniMapIndicatorDistance) && d < k.farthest;
    icon->gameObject()->SetActive(shown);
    if (shown) icon->anchoredPosition = EdgePosition(p.x - car.x, p.z - car.z, size);
  }
  float yaw = Player->transform()->localEulerAngles().y;
  // Icons are placed by world axes, then turned together: at yaw 90 an icon at the right end moves
  // to the top.
  k.container->transform()->SetLocalRotation(Transform::Euler(glm::vec3(0.0f, 0.0f, yaw)));
}

void MinimapIndicators_Master::ShowHide() {
  auto apply = [](bool& request, const Ref<GameObject>& container, bool on) {
    if (!request) return;
    if (container) container->SetActive(on);
    request = false;
  };
  // Disabling comes after enabling, so if both are requested in one frame the container ends up
  // hidden.
  apply(enableDynamicMapIndicatorItems, dynamicMiniMapIndicators, true);
  apply(disableDynamicMapIndicatorItems, dynamicMiniMapIndicators, false);
  apply(enableStaticMapIndicatorItems, staticMiniMapIndicators, true);
  apply(disableStaticMapIndicatorItems, staticMiniMapIndicators, false);
}

}  // namespace velmora
