#include <gtest/gtest.h>

#include <cmath>

#include <glm/glm.hpp>

#include "engine/camera/VirtualCamera.h"
#include "game/customisation/CarRimsData.h"
#include "game/customisation/CarTiresData.h"
#include "game/customisation/PartViewObj.h"
#include "game/customisation/RimsSystem.h"
#include "game/customisation/TiresSystem.h"
#include "game/garage/GarageViews_Master.h"
#include "support/OwnedCarsHome.h"

using namespace velmora;

namespace {

// The garage camera while the rims and tyres shops are open, in the home scene.
class ShopViews : public OwnedCarsHome {
 protected:
  void Open(const char* button) {
    Home({{"Velmora", "Sandstorm", 1}}, 1000);
    ASSERT_TRUE(RunUntil([&] { return RimsSystem::instance->RimsCardsInitialized && Rims() && !Rims()->Rims_PaintedPartsObjsView.empty(); }, 8.0f));
    Run(TiresSystem::kStartInitialize);
    ASSERT_TRUE(Lands(Find("Garage/GarageViewObj")));
    Click("Canvas/HomeMenu/GarageButton");
    Run(0.1f);
    Click("Canvas/GarageMenu/CustomizationsButton");
    Run(0.1f);
    Click(std::string("Canvas/CustomizationsMenu/") + button);
    Run(0.3f);
  }
  GameObject* Car() { return PlayerCarsMaster::instance->Player.get(); }
  CarRimsData* Rims() { return Car() ? Car()->GetComponentInChildren<CarRimsData>(true) : nullptr; }
  GameObject* Marker(const std::string& name) {
    for (const Ref<PartViewObj>& view : Rims()->Rims_PaintedPartsObjsView)
      if (view && view->gameObject()->name == name) return view->gameObject();
    return nullptr;
  }
  VirtualCamera* Camera() { return GarageViews_Master::instance->GarageVirtualCamera.get(); }
  // The camera comes to rest on the point.
  bool Lands(GameObject* point) {
    return point && RunUntil([&] { return Camera()->transform()->position() == point->transform()->position(); }, 6.0f);
  }
  // What the camera looks at, in the car's own space.
  glm::vec3 Focus() { return Car()->transform()->InverseTransformPoint(Camera()->lookAt->transform()->position()); }
};

}  // namespace

// Opening the rims shop shows all the wheels; each view tab glides to its marker on the car and
// looks across at that axle (or the middle) at wheel height; Back returns to the garage's view.
TEST_F(ShopViews, RimsTabsMoveTheCameraToTheirMarkersAndBackReturnsIt) {
  ASSERT_NO_FATAL_FAILURE(Open("RimsButton"));
  ASSERT_TRUE(Lands(Marker("Rims")));
  struct Tab {
    const char* button;
    const char* marker;
  };
  for (const Tab& tab : {Tab{"FrontRims", "Front Rims"}, Tab{"RearRims", "Rear Rims"}, Tab{"AllRims", "Rims"}}) {
    SCOPED_TRACE(tab.button);
    Click(std::string("Canvas/CarRims_Menu/Views/") + tab.button);
    GameObject* marker = Marker(tab.marker);
    ASSERT_TRUE(Lands(marker));
    const glm::vec3 at = Car()->transform()->InverseTransformPoint(marker->transform()->position());
    EXPECT_LT(glm::distance(Focus(), glm::vec3(0, at.y, at.z)), 1e-4f);
    Run(RimsSystem::kViewLock);
  }
  Click("Canvas/CarRims_Menu/BackButton");
  ASSERT_TRUE(Lands(Find("Garage/GarageViewObj")));
  EXPECT_EQ(Camera()->lookAt.get(), Find("Garage/GarageFocusViewObj"));
}

// The tyres shop shows the tyres from the car's tyre view in every stage and the packs view;
// Back returns to the garage's view.
TEST_F(ShopViews, TheTyresShopLooksFromTheTyreViewInEveryStage) {
  ASSERT_NO_FATAL_FAILURE(Open("TiresButton"));
  GameObject* view = Car()->GetComponentInChildren<CarTiresData>(true)->TiresViewPosition.get();
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(Lands(view));
  // The nearer front tyre is close to the middle of the picture.
  const glm::vec3 at = Camera()->transform()->position();
  float nearest = 1e9f, off = 180.0f;
  for (const Ref<GameObject>& tyre : Car()->GetComponentInChildren<CarTiresData>(true)->FrontTyres)
    if (tyre && glm::distance(tyre->transform()->position(), at) < nearest) {
      nearest = glm::distance(tyre->transform()->position(), at);
      off = glm::degrees(std::acos(glm::dot(glm::normalize(tyre->transform()->position() - at),
                                            glm::normalize(Camera()->lookAt->transform()->position() - at))));
    }
  EXPECT_LT(off, 20.0f);
  for (const char* button : {"Tabs/BrandsTab", "Tabs/SizeTab", "Tabs/TypesTab",
                             "TiresOptionsContainer/TiresTypes_ActionsContainer/BuyPacksButton",
                             "TiresTypesPacksContainer/PacksBackButton"}) {
    SCOPED_TRACE(button);
    Click(std::string("Canvas/CarTires_Menu/") + button);
    Run(0.5f);
    EXPECT_EQ(Camera()->transform()->position(), view->transform()->position());
  }
  Click("Canvas/CarTires_Menu/BackButton");
  ASSERT_TRUE(Lands(Find("Garage/GarageViewObj")));
}
