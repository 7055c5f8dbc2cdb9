#include <gtest/gtest.h>

#include "engine/camera/VirtualCamera.h"
#include "game/customisation/ShopCamera.h"
#include "game/garage/GarageViews_Master.h"
#include "game/garage/PlayerCarsMaster.h"
#include "game/shell/settings/Settings_Master.h"
#include "game/shell/ui/ButtonSwitcher.h"
#include "support/EngineFixture.h"

using namespace velmora;

namespace {

// The views with their points and focuses far apart, the camera at the origin, a smoothed frame
// rate of 50 and a speed of 10: a glide covers 0.2 units a frame.
class GarageViews : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    GameObject* masters = GameObject::Create("Masters");
    auto* settings = masters->AddComponent<Settings_Master>();
    settings->fps = 50.0f;
    settings->SetEnabled(false);  // holds the rate as set
    views = masters->AddComponent<GarageViews_Master>();
    views->BaseCameraSpeed = 10.0f;
    camera = GameObject::Create("Camera")->AddComponent<VirtualCamera>();
    views->GarageVirtualCamera = camera;
    auto point = [](const char* name, glm::vec3 at) {
      GameObject* o = GameObject::Create(name);
      o->transform()->SetPosition(at);
      return Ref<GameObject>(o);
    };
    views->GarageViewObj = point("GarageViewObj", {10, 0, 0});
    views->DealerViewObj = point("DealerViewObj", {-10, 0, 0});
    views->PlatesViewObj = point("PlatesViewObj", {0, 0, 10});
    views->GarageFocusViewObj = point("GarageFocus", {0, 1, 0});
    views->CarDealerFocusViewObj = point("DealerFocus", {0, 2, 0});
    views->PlatesFocusViewObj = point("PlatesFocus", {0, 3, 0});
    button = GameObject::Create("FreeLook")->AddComponent<ButtonSwitcher>();
    views->FreeLookButton = button;
    Frame();
  }
  void Frame() { engine->Step(1 / 60.f); }
  glm::vec3 At() { return camera->transform()->position(); }

  GarageViews_Master* views = nullptr;
  VirtualCamera* camera = nullptr;
  ButtonSwitcher* button = nullptr;
};

}  // namespace

// Each raised flag glides the camera to its point at speed / frame rate and points it at its
// focus; flags raised together leave the first in the order garage, visual, plates, parts, dealer.
TEST_F(GarageViews, TheFirstRaisedViewWinsAndGlidesAtTheFrameRatesStep) {
  struct Case {
    const char* name;
    bool garage, dealer, plates;
    glm::vec3 towards;
    const char* focus;
  } cases[] = {
      {"garage and dealer together", true, true, false, {1, 0, 0}, "GarageFocus"},
      {"dealer alone", false, true, false, {-1, 0, 0}, "DealerFocus"},
      {"plates and dealer", false, true, true, {0, 0, 1}, "PlatesFocus"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    camera->transform()->SetPosition(glm::vec3(0.0f));
    views->GarageView = c.garage;
    views->DealerView = c.dealer;
    views->PlatesView = c.plates;
    Frame();
    EXPECT_FLOAT_EQ(views->ActiveCameraSpeed, 0.2f);
    EXPECT_LT(glm::distance(At(), c.towards * 0.2f), 1e-5f);
    ASSERT_TRUE(camera->lookAt);
    EXPECT_EQ(camera->lookAt->name, c.focus);
    EXPECT_EQ(int(views->GarageView) + int(views->DealerView) + int(views->PlatesView), 1) << "one flag stays";
  }
  // It lands on the point and stays there.
  for (int i = 0; i < 60; ++i) Frame();
  EXPECT_EQ(At(), glm::vec3(0, 0, 10));
}

// Without its view point the garage view still lowers the other flags, but the camera stays.
TEST_F(GarageViews, AMissingViewPointLeavesTheCameraWhereItIs) {
  views->GarageViewObj = nullptr;
  camera->transform()->SetPosition(glm::vec3(1, 2, 3));
  views->GarageView = views->DealerView = true;
  Frame();
  EXPECT_FALSE(views->DealerView);
  EXPECT_EQ(At(), glm::vec3(1, 2, 3));
}

// Holding free look stops the glides and turns the drag orbit on; they come back 0.65 s after it is
// let go, unless it is held again within that time. Setup picks the garage view when a car is shown.
TEST_F(GarageViews, FreeLookSuspendsTheGlideUntilShortlyAfterItIsLetGo) {
  views->GarageView = true;
  button->isPressed = true;
  Frame();
  const glm::vec3 held = At();
  Frame();
  EXPECT_EQ(At(), held);
  EXPECT_FALSE(views->ViewManagerActive);
  EXPECT_TRUE(views->OrbitControlOn());
  button->isPressed = false;
  Run(0.5f);
  button->isPressed = true;
  Run(0.3f);
  EXPECT_FALSE(views->ViewManagerActive) << "held again within the wait";
  button->isPressed = false;
  Run(0.6f);
  EXPECT_FALSE(views->ViewManagerActive);
  Run(0.1f);
  EXPECT_TRUE(views->ViewManagerActive);
  EXPECT_FALSE(views->OrbitControlOn());
  Frame();
  EXPECT_NE(At(), held);
  EXPECT_TRUE(views->GarageView) << "the view flag was kept";

  auto* cars = GameObject::Create("Cars")->AddComponent<PlayerCarsMaster>();
  views->GarageView = false;
  views->Setup = true;
  Frame();
  EXPECT_FALSE(views->GarageView) << "no car shown";
  cars->Player = GameObject::Create("Car");
  views->Setup = true;
  Frame();
  EXPECT_TRUE(views->GarageView);
}

// A shop's part view glides to the marker, looking across at the car's middle line, and lowers
// the view shown; Back raises that view again (the garage view when it was the one shown). A
// view raised by someone else in between keeps the camera: Back then leaves it.
TEST_F(GarageViews, APartViewReturnsToTheViewShownBefore) {
  GameObject* car = GameObject::Create("Car");
  car->transform()->SetPosition({0, 0, 20});
  GameObject* marker = GameObject::Create("Front Rims");
  marker->transform()->SetParent(car->transform(), false);
  marker->transform()->SetLocalPosition({2, 0.4f, 1.5f});
  views->CameraSpeed = 10000.0f;
  for (bool* before : {&views->PlatesView, &views->GarageView}) {
    SCOPED_TRACE(before == &views->GarageView ? "from the garage view" : "from the plates view");
    *before = true;
    Frame();
    ShopCamera::ShowPart(marker);
    Frame();
    EXPECT_FALSE(*before);
    EXPECT_EQ(At(), glm::vec3(2, 0.4f, 21.5f));
    ASSERT_TRUE(camera->lookAt);
    EXPECT_LT(glm::distance(camera->lookAt->transform()->position(), glm::vec3(0, 0.4f, 21.5f)), 1e-5f);
    ShopCamera::Back();
    Frame();
    EXPECT_TRUE(*before);
    EXPECT_FALSE(views->CarPartView);
  }
  ShopCamera::ShowPart(marker);
  views->DealerView = true;
  Frame();
  ShopCamera::Back();
  Frame();
  EXPECT_TRUE(views->DealerView);
  EXPECT_FALSE(views->GarageView);
  EXPECT_EQ(At(), glm::vec3(-10, 0, 0));
}
