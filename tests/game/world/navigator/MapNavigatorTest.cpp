#include <gtest/gtest.h>

#include "engine/core/Documents.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/InputEvents.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/shell/controls/General_Controllers_Master.h"
#include "game/shell/startup/ScreenFade_Master.h"
#include "game/shell/ui/Shared_Ui_Master.h"
#include "game/world/map/MapNames.h"
#include "game/world/markers/MinimapObject.h"
#include "game/world/navigator/GamePlayMap_Master.h"
#include "game/world/navigator/GamePlay_MapIndicator_Master.h"
#include "game/world/navigator/HitCollider.h"
#include "game/world/navigator/MapIndicatorItem_Ref.h"
#include "game/world/navigator/MapPin_Manager.h"
#include "game/world/navigator/NavigationCamera.h"
#include "game/world/pause/GameplayPause_Master.h"
#include "game/world/start/Gameplay_Master.h"
#include "support/EngineFixture.h"

using namespace velmora;

namespace {

constexpr float kGround = 5.0f;  // the top of the ground, above zero so heights read from it
const glm::vec2 kCentre(960.0f, 540.0f);
const glm::vec2 kOnBack(100.0f, 1000.0f);  // the map view's Back button, top left
const glm::vec2 kSky(960.0f, 1079.0f);     // the top edge looks past the ground

// The map view over a square of ground: the map camera where its flight ends, the map view's
// UI with its Back button, the waypoint master and the player's car far off.
class MapNavigator : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    Screen::SetSize(1920, 1080);
    GameObject* ground = GameObject::Create("Ground");
    ground->transform()->SetPosition(glm::vec3(0.0f, kGround - 5.0f, -41.0f));
    ground->AddComponent<BoxCollider>()->SetSize(glm::vec3(300.0f, 10.0f, 300.0f));
    ui = GameObject::Create("Canvas")->AddComponent<Shared_Ui_Master>();
    ui->gameObject()->AddComponent<RectTransform>();
    ui->gameObject()->AddComponent<Canvas>();
    ui->HUDContainer = Container(true);
    ui->PointsCollectorContainer = Container(true);
    ui->Controllers_Container = Container(true);
    ui->MiniMapNavigationContainer = Instantiate(Resources::Load("UI/Gameplay/MapView"), ui->transform());
    minimap = Container(true)->AddComponent<RectTransform>();
    minimap->sizeDelta = glm::vec2(340.0f, 340.0f);
    fade = GameObject::Create("Fade")->AddComponent<ScreenFade_Master>();
    car = GameObject::Create("Car");
    car->tag = "Player";
    car->transform()->SetPosition(glm::vec3(0.0f, kGround, 600.0f));
    driver = GameObject::Create("Gameplay")->AddComponent<Gameplay_Master>();
    driver->Player = car;

    GameObject* navigator = GameObject::Create("MapNavigator");
    camera = GameObject::Create("MapNavigatorCamera");
    camera->transform()->SetParent(navigator->transform(), false);
    camera->AddComponent<Camera>()->farClipPlane = 3000.0f;
    camera->AddComponent<NavigationCamera>();
    taps = camera->AddComponent<HitCollider>();
    camera->SetActive(false);
    gameplayCamera = GameObject::Create("MainCamera");
    gameplayCamera->tag = "MainCamera";
    gameplayCamera->AddComponent<Camera>();
    minimapCamera = GameObject::Create("MinimapCamera");
    map = navigator->AddComponent<GamePlayMap_Master>();
    map->MapNavigatorCamera = camera;
    map->GameplayCameraObject = gameplayCamera;
    map->MinimapCameraObject = minimapCamera;
    waypoint = navigator->AddComponent<GamePlay_MapIndicator_Master>();
    waypoint->MinimapNavigatorCamera = camera;
    waypoint->miniMap = minimap;
    engine->Step(1 / 60.0f);
  }
  GameObject* Container(bool shown) {
    GameObject* o = GameObject::Create("Container");
    o->transform()->SetParent(ui->transform(), false);
    o->SetActive(shown);
    return o;
  }
  // The map view as it stands once open: its UI up and the camera at the flight's end.
  void OpenView() {
    ui->MiniMapNavigationContainer->SetActive(true);
    camera->SetActive(true);
    camera->transform()->SetPosition(glm::vec3(0.0f, 400.0f, -225.0f));
    camera->transform()->SetEulerAngles(glm::vec3(65.0f, 0.0f, 0.0f));
  }
  void Tap(glm::vec2 at) {
    for (auto type : {InputEvent::Type::MouseDown, InputEvent::Type::MouseUp}) {
      InputEvent e;
      e.type = type;
      e.button = 1;
      e.position = at;
      InputEvents::Push(e);
      engine->Step(1 / 60.0f);
    }
  }
  void DoubleTap(glm::vec2 at) {
    Tap(at);
    Run(0.1f);
    Tap(at);
    Run(0.05f);
  }
  int Pins() const { return static_cast<int>(engine->FindAll<MapPin_Manager>(true).size()); }

  Shared_Ui_Master* ui = nullptr;
  RectTransform* minimap = nullptr;
  ScreenFade_Master* fade = nullptr;
  GameObject* car = nullptr;
  Gameplay_Master* driver = nullptr;
  GameObject* camera = nullptr;
  GameObject* gameplayCamera = nullptr;
  GameObject* minimapCamera = nullptr;
  HitCollider* taps = nullptr;
  GamePlayMap_Master* map = nullptr;
  GamePlay_MapIndicator_Master* waypoint = nullptr;
};

struct TapCase {
  const char* what;
  glm::vec2 first;
  float gap;  // seconds between the two presses
  bool placed;
};

const TapCase kTaps[] = {
    {"two taps on the ground within the window", kCentre, 0.2f, true},
    {"two taps on the ground too far apart", kCentre, 0.5f, false},
    {"the Back button, then the ground", kOnBack, 0.1f, false},
    {"the sky, then the ground", kSky, 0.1f, false},
};

TEST_F(MapNavigator, ADoubleTapNeedsTwoGroundPressesWithinTheWindow) {
  for (const TapCase& c : kTaps) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    OpenView();
    Tap(c.first);
    Run(c.gap - 2 / 60.0f);
    Tap(kCentre);
    Run(0.05f);
    EXPECT_EQ(Pins(), c.placed ? 1 : 0);
    EXPECT_EQ(static_cast<bool>(waypoint->HitColliderPin), c.placed);
  }
}

// On open ground the marker sits on the ground where the tap hit it and the pin 20 below; far
// from the car the pin is grown by its distance, and an arrow sits at the minimap's edge.
TEST_F(MapNavigator, TheWaypointIsPlacedOnTheGroundUnderTheTap) {
  OpenView();
  DoubleTap(kCentre);
  ASSERT_TRUE(waypoint->HitColliderPin && waypoint->MapIndicatorItem && waypoint->MapPin);
  const glm::vec3 hit = waypoint->HitColliderPin->transform()->position();
  EXPECT_NEAR(hit.y, kGround, 0.01f);
  EXPECT_NEAR(hit.z, -225.0f + 395.0f / std::tan(glm::radians(65.0f)), 0.5f) << "straight down the view's centre";
  EXPECT_NEAR(glm::distance(waypoint->MapIndicatorItem->transform()->position(), hit), 0.0f, 0.01f);
  EXPECT_NEAR(waypoint->MapPin->transform()->position().y, kGround - 20.0f, 0.01f);
  ASSERT_TRUE(waypoint->indicatorRectTransform);
  EXPECT_EQ(waypoint->indicatorRectTransform->transform()->parent(), minimap->transform());
  EXPECT_NEAR(glm::length(waypoint->indicatorRectTransform->anchoredPosition), 170.0f, 0.5f)
      << "the waypoint lies straight behind the car: the edge of the minimap's circle";
  Run(0.3f);
  const float d = glm::distance(car->transform()->position(), waypoint->MapPin->transform()->position());
  EXPECT_NEAR(waypoint->MapPin->transform()->localScale().x, d / 250.0f, 0.02f);
}

// A second double tap right after a placement is ignored; later it moves the one waypoint.
TEST_F(MapNavigator, ALaterDoubleTapMovesTheOneWaypoint) {
  OpenView();
  DoubleTap(kCentre);
  GameObject* first = waypoint->HitColliderPin.get();
  DoubleTap(kCentre + glm::vec2(150.0f, 0.0f));
  EXPECT_EQ(waypoint->HitColliderPin.get(), first) << "within 0.5 s of the placement";
  Run(0.5f);
  EXPECT_EQ(waypoint->HitColliderPin.get(), first) << "the dropped double tap does not come back later";
  DoubleTap(kCentre + glm::vec2(150.0f, 0.0f));
  Run(0.2f);
  ASSERT_TRUE(waypoint->HitColliderPin);
  EXPECT_GT(waypoint->HitColliderPin->transform()->position().x, 30.0f);
  EXPECT_EQ(Pins(), 1);
  EXPECT_EQ(engine->FindAll<MapIndicatorItem_Ref>(true).size(), 1u);
}

TEST_F(MapNavigator, TheCarReachingTheWaypointRemovesIt) {
  OpenView();
  DoubleTap(kCentre);
  car->transform()->SetPosition(waypoint->HitColliderPin->transform()->position() + glm::vec3(46.0f, 0.0f, 0.0f));
  Run(0.1f);
  EXPECT_EQ(Pins(), 1) << "46 m is not there yet";
  car->transform()->SetPosition(waypoint->HitColliderPin->transform()->position() + glm::vec3(44.0f, 0.0f, 0.0f));
  Run(0.1f);
  EXPECT_EQ(Pins(), 0);
  EXPECT_FALSE(waypoint->HitColliderPin);
  EXPECT_FALSE(waypoint->indicatorRectTransform);
}

struct PinCase {
  float distance;
  float startScale;
  float scale;   // negative: unchanged
  float depth;   // below the ground; negative: not moved
  bool fading;
};

const PinCase kPin[] = {
    {1000.0f, 1.0f, 4.0f, -1.0f, false},
    {1000.0f, 0.1f, -1.0f, -1.0f, false},  // 0.4 would be below the smallest scale
    {250.0f, 1.0f, -1.0f, 27.0f, false},
    {125.0f, 1.0f, -1.0f, 33.75f, false},
    {60.0f, 1.0f, -1.0f, (60.0f / 250.0f * -10.0f + 30.0f) * 1.35f, true},
};

TEST_F(MapNavigator, ThePinGrowsFarOffSinksNearAndFadesClose) {
  for (const PinCase& c : kPin) {
    SCOPED_TRACE(c.distance);
    GameObject* o = GameObject::Create("Pin");
    o->transform()->SetPosition(glm::vec3(0.0f, kGround - 20.0f, 0.0f));
    o->transform()->SetLocalScale(glm::vec3(c.startScale));
    auto* pin = o->AddComponent<MapPin_Manager>();
    pin->GroundHeight = kGround;
    pin->Player = car;
    car->transform()->SetPosition(glm::vec3(0.0f, kGround, c.distance));
    pin->LatePlayerUpdateNow = true;
    Run(0.2f);
    EXPECT_NEAR(o->transform()->localScale().x, c.scale < 0 ? c.startScale : c.scale, 1e-3f);
    EXPECT_NEAR(o->transform()->position().y, c.depth < 0 ? kGround - 20.0f : kGround - c.depth, 1e-3f);
    EXPECT_EQ(pin->FadeValue < 1.0f, c.fading);
    EXPECT_NEAR(o->transform()->eulerAngles().x, 0.0f, 1e-3f) << "the pin only turns about the vertical";
    Destroy(o);
  }
}

// Opening flies the map camera up behind the car while the driving view's cameras, named by
// reference, are switched off; no second camera ever takes the main camera's tag; back restores
// the driving view after its fade.
TEST_F(MapNavigator, OpeningAndClosingSwapTheCameras) {
  map->GPMM_OpenMapNavigator_Go();
  EXPECT_TRUE(map->MapNavigatorActive);
  EXPECT_FALSE(ui->HUDContainer->activeSelf());
  Run(0.5f);
  EXPECT_TRUE(camera->activeSelf()) << "the map view is up once the screen is black";
  EXPECT_FALSE(gameplayCamera->activeSelf());
  EXPECT_FALSE(minimapCamera->activeSelf());
  EXPECT_TRUE(ui->MiniMapNavigationContainer->activeSelf());
  Run(1.5f);
  const glm::vec3 end = camera->transform()->position();
  EXPECT_NEAR(end.y, 400.0f, 0.01f);
  EXPECT_NEAR(end.z, 600.0f - 225.0f, 200.0f) << "it flew toward the point behind the car";
  EXPECT_FALSE(map->OpenMapNavigator);
  EXPECT_EQ(camera->tag, "Untagged");
  EXPECT_EQ(Camera::main(), nullptr) << "the driving camera is off and no other took its tag";

  map->GPMM_OpenMapNavigator_Back();
  EXPECT_FALSE(map->MapNavigatorActive);
  Run(1.4f);
  EXPECT_TRUE(camera->activeSelf());
  Run(0.2f);
  EXPECT_FALSE(camera->activeSelf());
  EXPECT_TRUE(gameplayCamera->activeSelf());
  EXPECT_TRUE(minimapCamera->activeSelf());
  EXPECT_TRUE(ui->HUDContainer->activeSelf());
  EXPECT_EQ(Camera::main(), gameplayCamera->GetComponent<Camera>());

  // A race joined from the open map restores the driving view in the same frame.
  map->GPMM_OpenMapNavigator_Go();
  Run(0.5f);
  map->DisableMapNavigator_ToJoinRaceNow = true;
  engine->Step(1 / 60.0f);
  EXPECT_FALSE(map->MapNavigatorActive);
  EXPECT_FALSE(camera->activeSelf());
  EXPECT_TRUE(gameplayCamera->activeSelf());
}

// The fixed places' minimap icons lie under the ground where only the minimap sees them; the open
// map view stands them above their places, larger, and puts them back on closing. Other icons
// stay where they are.
TEST_F(MapNavigator, TheMapViewRaisesTheFixedPlacesIcons) {
  auto icon = [&](const char* group, glm::vec3 at) {
    GameObject* parent = engine->FindByPath(group);
    if (!parent) parent = GameObject::Create(group);
    GameObject* place = GameObject::Create("Place");
    place->transform()->SetParent(parent->transform(), false);
    place->transform()->SetPosition(at);
    GameObject* o = GameObject::Create("Icon");
    o->transform()->SetParent(place->transform(), false);
    o->transform()->SetLocalPosition(glm::vec3(0.0f, -201.0f, 0.0f));
    o->AddComponent<MinimapObject>();
    return o->transform();
  };
  Transform* station = icon(MapNames::kMinimapFixedItems, {30, 1, 40});
  Transform* camera = icon("MinimapSpeedCameraItems", {-30, 1, 40});
  map->GPMM_OpenMapNavigator_Go();
  Run(0.5f);
  EXPECT_NEAR(station->position().y, 1.0f + GamePlayMap_Master::kPlaceIconHeight, 1e-3f);
  EXPECT_FLOAT_EQ(station->localScale().x, GamePlayMap_Master::kPlaceIconScale);
  EXPECT_NEAR(camera->localPosition().y, -201.0f, 1e-3f);
  map->GPMM_OpenMapNavigator_Back();
  Run(2.0f);
  EXPECT_NEAR(station->localPosition().y, -201.0f, 1e-3f);
  EXPECT_FLOAT_EQ(station->localScale().x, 1.0f);
}

// Escape does not pause over the open map (a resume would raise the driving HUD over it).
TEST_F(MapNavigator, EscapeWaitsWhileTheMapIsOpen) {
  auto* controls = GameObject::Create("Controls")->AddComponent<General_Controllers_Master>();
  auto* pause = GameObject::Create("Pause")->AddComponent<GameplayPause_Master>();
  driver->inGameplay = true;
  for (bool open : {true, false}) {
    SCOPED_TRACE(open);
    map->MapNavigatorActive = open;
    controls->_isEscape = true;
    engine->Step(1 / 60.0f);
    EXPECT_EQ(pause->isPause, !open);
  }
}

// Zoom stays within 20 to 60 degrees; at 20 a drag no longer moves the camera.
TEST_F(MapNavigator, ZoomIsClampedAndPanningSlowsWithIt) {
  OpenView();
  engine->Step(1 / 60.0f);
  auto* nav = camera->GetComponent<NavigationCamera>();
  auto* lens = camera->GetComponent<Camera>();
  nav->Zoom(100.0f);
  EXPECT_EQ(lens->fieldOfView, 60.0f);
  nav->Zoom(-100.0f);
  EXPECT_EQ(lens->fieldOfView, 20.0f);
  auto drag = [&] {
    const glm::vec3 before = camera->transform()->position();
    InputEvent down;
    down.type = InputEvent::Type::MouseDown;
    down.button = 1;
    down.position = glm::vec2(1500.0f, 300.0f);
    InputEvents::Push(down);
    engine->Step(1 / 60.0f);
    InputEvent move;
    move.type = InputEvent::Type::MouseMove;
    move.position = glm::vec2(1600.0f, 300.0f);
    InputEvents::Push(move);
    engine->Step(1 / 60.0f);
    InputEvent up = down;
    up.type = InputEvent::Type::MouseUp;
    InputEvents::Push(up);
    engine->Step(1 / 60.0f);
    return camera->transform()->position() - before;
  };
  EXPECT_NEAR(glm::length(drag()), 0.0f, 1e-4f);
  nav->Zoom(40.0f);
  EXPECT_NEAR(drag().x, -100.0f * 20.0f / 60.0f, 0.5f) << "dragging right moves the camera left";
}

}  // namespace
