#include <gtest/gtest.h>

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ProceduralMesh.h"
#include "engine/physics/BoxCollider.h"
#include "game/cars/markers/Markers.h"
#include "game/cars/markers/Car_World_Integrations.h"
#include "game/cars/mechanics/CarEffect_Master.h"
#include "game/cars/mechanics/Car_Nitrous.h"
#include "game/cars/physics/CarController.h"
#include "game/cars/profiles/Car_ComponentsProfile.h"
#include "game/cars/profiles/Car_Profile.h"
#include "game/shell/session/NamedComponents.h"
#include "game/cars/sound/SoundController.h"
#include "game/shell/saves/Paths_Master.h"
#include "game/shell/saves/PlayerDataProfile.h"
#include "game/shell/settings/GameThemes_Master.h"
#include "game/cars/markers/WorldObstacle_Ref.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/OnCarStandIns.h"

using namespace velmora;

namespace {

// MakeCar adds these switched off, and the disable test expects each of them off again.
// Car_World_Integrations is added by type and checked apart, so it is not in the list.
const char* const kSwitched[] = {"CarEffects", "Car_ActionsTrigger", "Car_RacingTrigger", "Car_GroundVFXManager",
                                 "Car_VisualEffects_Handler", "Car_Nitrous", "Car_Handler", "Car_Lights",
                                 "Car_Gas", "Car_CamsProfile"};

// The pointers describe the car made last. A second MakeCar overwrites them but leaves the earlier
// car in the scene, so a test that builds cars in a loop destroys its own at the end of each
// round.
class Car_ComponentsProfileTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // Comes before MakeCar, which adds components by these names. Car_Skills and GameIntro are
    // here although kSwitched lacks them, because the skills child and the intro object are also
    // filled by name.
    OnCarStandIn::RegisterMissing({"CarEffects", "Car_ActionsTrigger", "Car_RacingTrigger", "Car_GroundVFXManager",
                                   "Car_VisualEffects_Handler", "Car_Nitrous", "Car_Handler", "Car_Lights", "Car_Gas",
                                   "Car_CamsProfile", "Car_Skills", "GameIntro"});
    player = GameObject::Create("Player")->AddComponent<PlayerDataProfile>();
    MakeCar();
  }
  // A car with every switched component, switched off, its holders and driver hidden.
  void MakeCar() {
    car = GameObject::Create("Car");
    profile = car->AddComponent<Car_Profile>();
    hub = car->AddComponent<CarController>();
    // Starts true so that the enable test can see the board clear it.
    hub->AiInput = true;
    car->AddComponent<Car_World_Integrations>();
    // Everything starts off, so a component found on later was switched on by the board and not by
    // its own default.
    for (const char* name : kSwitched) car->AddComponent(name)->SetEnabled(false);
    // Skills sit on a child object, so On, which asks the car object itself, does not find them;
    // tests use this pointer or Flag.
    skills = Child("Skills", true)->AddComponent("Car_Skills");
    skills->SetEnabled(false);
    driver = Child("Driver", false);
    driver->AddComponent<Car_Driver>();
    own = Child("Own", false);
    own->AddComponent<Customizations_Ref>();
    twin = Child("Twin", false);
    twin->AddComponent<Customizations_Clone_Ref>();
    board = car->AddComponent<Car_ComponentsProfile>();
  }
  GameObject* Child(const char* name, bool active) {
    GameObject* o = GameObject::Create(name);
    o->transform()->SetParent(car->transform(), false);
    o->SetActive(active);
    return o;
  }
  // Needs the component on the car object itself, since the result is used directly.
  bool On(const char* type) const { return car->GetComponentByName(type)->enabled(); }
  // Searches the car's children as well, which is how it reaches Car_Skills, and reads the field
  // by its name.
  bool Flag(const char* type, const char* field) const {
    return FieldOf<bool>(NamedComponents::FindBelow(car, type, true), field);
  }
  // 0.05 s is enough for the board to take up the request and far too short for its 2 s delays, so
  // a test can look at both moments.
  void Enable() {
    board->EnableComponentsNow = true;
    Run(0.05f);
  }

  PlayerDataProfile* player = nullptr;
  GameObject* car = nullptr;
  Car_Profile* profile = nullptr;
  CarController* hub = nullptr;
  Component* skills = nullptr;
  GameObject *driver = nullptr, *own = nullptr, *twin = nullptr;
  Car_ComponentsProfile* board = nullptr;
};

// A car's map arrow as the templates carry it: hidden, on the minimap's layer.
GameObject* AddArrow(GameObject* car) {
  GameObject* arrow = GameObject::Create("CarArrow");
  arrow->HoldCallbacks();  // as a document builds it: the generator is named before it wakes
  arrow->transform()->SetParent(car->transform(), false);
  arrow->SetLayer(Layers::NameToLayer("Minimap"));
  arrow->AddComponent<MeshRenderer>();
  arrow->AddComponent<ProceduralMesh>()->generator = "CarArrow";
  arrow->SetActive(false);
  arrow->ReleaseCallbacks();
  return arrow;
}

}  // namespace

// The first five flags of a row set the role, the other six are what must follow. Skills and the
// own parts go together, the twin parts belong to the clone alone, fuel needs a player who is not
// acting, and day lights are expected in just the rows without a camera.
TEST_F(Car_ComponentsProfileTest, EnableByRole) {
  struct Case {
    const char* name;
    bool isPlayer, actAsPlayer, isAi, isClone, intro;
    bool skills, own, twin, fuel, camera, dayLights;
  } cases[] = {
      {"player", true, false, false, false, false, true, true, false, true, true, false},
      {"player acting", true, true, false, false, false, true, true, false, false, true, false},
      {"intro drive", true, true, false, false, true, false, false, false, false, false, true},
      {"ai", false, false, true, false, false, false, false, false, false, false, true},
      {"clone", false, false, false, true, false, false, false, true, false, false, true},
  };
  for (const Case& c : cases) {
    // Each row gets a fresh car, as the state left by one enable would hide a part that the next
    // fails to switch. The car from SetUp stays in the scene and is never asked to enable.
    MakeCar();
    profile->isPlayer = c.isPlayer;
    profile->act_AsPlayer = c.actAsPlayer;
    profile->isAi = c.isAi;
    profile->isClone = c.isClone;
    // The player data outlives the cars, so the flag is written for every row, false included;
    // otherwise the intro row would leak into the ones after it.
    player->is_OnIntroGameplay = c.intro;
    GameObject* intro = c.intro ? GameObject::Create("Intro") : nullptr;
    if (intro) intro->AddComponent("GameIntro");
    Enable();
    EXPECT_TRUE(profile->isCarActive) << c.name;
    EXPECT_TRUE(hub->enabled() && !hub->AiInput) << c.name;
    for (const char* type : {"CarEffects", "Car_World_Integrations", "Car_Nitrous", "Car_Handler", "Car_Lights"})
      EXPECT_TRUE(On(type)) << c.name << " " << type;
    // The two light requests exclude each other: switching on must also leave the switch-off
    // request down.
    EXPECT_TRUE(Flag("Car_Lights", "TurnOnCar") && !Flag("Car_Lights", "TurnOffCar")) << c.name;
    EXPECT_EQ(On("Car_Gas"), c.fuel) << c.name;
    EXPECT_EQ(On("Car_CamsProfile"), c.camera) << c.name;
    // Raised, or already taken by the built lights.
    EXPECT_EQ(Flag("Car_Lights", "TurnOn_Off_DayLights") || Flag("Car_Lights", "DayLightsActive"), c.dayLights)
        << c.name;
    EXPECT_EQ(own->activeSelf(), c.own) << c.name;
    EXPECT_EQ(twin->activeSelf(), c.twin) << c.name;
    EXPECT_TRUE(driver->activeSelf()) << c.name;
    EXPECT_FALSE(skills->enabled()) << c.name << ": skills wait 2 s";
    // With the 0.05 s inside Enable this makes 2.05 s, just past the wait.
    Run(2.0f);
    EXPECT_EQ(skills->enabled(), c.skills) << c.name;
    EXPECT_EQ(Flag("Car_Skills", "Enable_CarsSkills"), c.skills) << c.name;
    Destroy(car);
    // The intro object must be gone before the next row, which expects a car outside the intro.
    if (intro) Destroy(intro);
    Run(0.02f);
  }
}

// The board counts the fuel switch in CarFuelIndx. After the first enable it is 1, and a later
// enable leaves Car_Gas as it finds it, so fuel switched off in between stays off.
TEST_F(Car_ComponentsProfileTest, FuelIsSwitchedOnOnce) {
  Enable();
  EXPECT_TRUE(On("Car_Gas"));
  EXPECT_EQ(board->CarFuelIndx, 1);
  car->GetComponentByName("Car_Gas")->SetEnabled(false);
  Enable();
  EXPECT_FALSE(On("Car_Gas"));
}

TEST_F(Car_ComponentsProfileTest, DisableParksThePlayersCar) {
  Enable();
  // An odd value, so that finding 0.4 on the controller shows it was passed on from the board and
  // not reset.
  board->_SteerAxis = 0.4f;
  board->DisableComponentsNow = true;
  Run(0.05f);
  EXPECT_FALSE(profile->isCarActive);
  EXPECT_TRUE(hub->AiInput);
  // A parked car is held by the handbrake alone; the foot brake is released.
  EXPECT_EQ(hub->_HandbrakeAxis, 1.0f);
  EXPECT_EQ(hub->_BrakeAxis, 0.0f);
  EXPECT_EQ(hub->_SteerAxis, 0.4f);
  for (const char* type : kSwitched) EXPECT_FALSE(On(type)) << type;
  EXPECT_FALSE(car->GetComponent<Car_World_Integrations>()->enabled());
  EXPECT_FALSE(car->GetComponent<Car_Nitrous>()->isNitrousComponentsReady);
  EXPECT_TRUE(Flag("Car_Lights", "TurnOffCar"));
  EXPECT_FALSE(driver->activeSelf());
  // A disable and an enable in one frame end enabled.
  board->DisableComponentsNow = true;
  board->EnableComponentsNow = true;
  Run(0.05f);
  EXPECT_TRUE(profile->isCarActive);
  EXPECT_TRUE(On("Car_Lights") && Flag("Car_Lights", "TurnOnCar") && !Flag("Car_Lights", "TurnOffCar"));
  EXPECT_TRUE(driver->activeSelf());
}

// The probe is decided once, 2 s after the car is made: 0.1 + 1.8 = 1.9 s is too early, and 0.2 s
// more reaches 2.1 s. Only isAi differs between the cars, so the third row fails for its paths and
// not for its role.
TEST_F(Car_ComponentsProfileTest, ReflectionProbeTwoSecondsAfterCreation) {
  struct Case {
    const char* name;
    bool pathsReady, isAi;
    bool probe;
  } cases[] = {{"player", true, false, true}, {"ai", true, true, false}, {"paths not ready", false, false, false}};
  auto* paths = GameObject::Create("Paths")->AddComponent<Paths_Master>();
  Run(0.02f);
  for (const Case& c : cases) {
    MakeCar();
    // The previous row ended with the paths ready, so the flag is lowered again before this car
    // starts its count.
    paths->isPathsReady = false;
    profile->isAi = c.isAi;
    Run(0.1f);
    paths->isPathsReady = c.pathsReady;
    Run(1.8f);
    EXPECT_FALSE(board->reflectionProbe) << c.name;
    Run(0.2f);
    ASSERT_EQ(static_cast<bool>(board->reflectionProbe), c.probe) << c.name;
    if (c.probe) {
      EXPECT_EQ(board->reflectionProbe->transform()->parent(), car->transform());
      EXPECT_EQ(board->reflectionProbe->transform()->localPosition(), glm::vec3(0, 2, 0));
      EXPECT_FALSE(board->reflectionProbe->activeSelf());
    }
    // Paths made ready later bring no probe.
    paths->isPathsReady = true;
    // Far longer than the 2 s delay, which shows that the decision is not taken again.
    Run(3.0f);
    EXPECT_EQ(static_cast<bool>(board->reflectionProbe), c.probe) << c.name;
    Destroy(car);
  }
}

TEST_F(Car_ComponentsProfileTest, MapArrowByRole) {
  auto* themes = GameObject::Create("Themes")->AddComponent<GameThemes_Master>();
  themes->RedColor = Color(1, 0, 0);
  themes->BlueColor = Color(0, 0, 1);
  struct Case {
    const char* name;
    bool isPlayer;
    Color color;
    float scale;
    bool detached;
  } cases[] = {{"player", true, Color(1, 0, 0), 25, true}, {"ai", false, Color(0, 0, 1), 15, false}};
  for (const Case& c : cases) {
    MakeCar();
    profile->isPlayer = c.isPlayer;
    profile->isAi = !c.isPlayer;
    GameObject* arrow = AddArrow(car);
    // Turned by 30 degrees, so that the heading check below cannot pass with an arrow that ignores
    // the car's rotation.
    car->transform()->SetPositionAndRotation({5, 0, 7}, Transform::Euler({0, 30, 0}));
    Enable();
    ASSERT_EQ(board->spriteRendererObject.get(), arrow) << c.name;
    EXPECT_TRUE(arrow->activeSelf()) << c.name;
    // A mesh with triangles shows that the generator ran once the hidden arrow was switched on.
    ASSERT_TRUE(arrow->GetComponent<MeshFilter>() && arrow->GetComponent<MeshFilter>()->mesh()) << c.name;
    EXPECT_FALSE(arrow->GetComponent<MeshFilter>()->mesh()->triangles.empty()) << c.name;
    EXPECT_EQ(arrow->GetComponent<MeshRenderer>()->material()->color(), c.color) << c.name;
    EXPECT_EQ(arrow->transform()->localScale(), glm::vec3(c.scale)) << c.name;
    EXPECT_EQ(arrow->transform()->parent() == nullptr, c.detached) << c.name;
    // Flat over the car, pointing where it heads.
    const glm::vec3 up = arrow->transform()->rotation() * glm::vec3(0, 1, 0);
    // The arrow's own up axis lies along the car's forward axis; a dot product of 1 means the two
    // unit vectors agree.
    EXPECT_NEAR(glm::dot(up, car->transform()->forward()), 1.0f, 1e-4f) << c.name;
    if (c.detached) {
      // A detached arrow no longer moves with its parent, so it reaches (9, 0, 9) only if the
      // board carries it there.
      car->transform()->SetPosition({9, 0, 9});
      Run(0.02f);
      EXPECT_EQ(arrow->transform()->position(), glm::vec3(9, 0, 9));
      // Found once: a second enable keeps it.
      Enable();
      EXPECT_EQ(board->spriteRendererObject.get(), arrow);
    }
    board->DisableComponentsNow = true;
    Run(0.02f);
    EXPECT_FALSE(board->Activate_PlayerSpriteRenderer);
    if (!c.detached) EXPECT_FALSE(arrow->activeSelf()) << c.name;
    // The player's arrow has no parent by now, so destroying the car does not take it along
    // through the hierarchy. The handle turns false once the object is gone.
    Ref<GameObject> handle(arrow);
    Destroy(car);
    Run(0.02f);
    EXPECT_FALSE(handle) << c.name << ": the arrow goes with its car";
  }
}

// The clip is compared as a shared pointer, so the sound must hold the very same clip and not an
// equal one. Sound starts off and at volume 0 to show that the enable changes both.
TEST_F(Car_ComponentsProfileTest, SharedClipsReachTheSound) {
  auto* shared = GameObject::Create("Effects")->AddComponent<CarEffect_Master>();
  shared->AsphaltSkid = std::make_shared<AudioClip>("Skid", 22050, std::vector<float>(100, 0.0f));
  auto* sound = car->AddComponent<SoundController>();
  sound->SetEnabled(false);
  sound->volume = 0;
  Enable();
  EXPECT_EQ(sound->skid_Asphalt_Audio, shared->AsphaltSkid);
  EXPECT_TRUE(sound->enabled());
  EXPECT_EQ(sound->volume, 1.0f);
}

// PauseCarIndx goes to 1 with the request and stays there while FreezeCarNow is up. Until that
// flag is lowered, here by hand, the car is put back to the place where the pause found it.
TEST_F(Car_ComponentsProfileTest, PauseHoldsTheCarUntilTheFreezeIsLifted) {
  car->transform()->SetPosition({1, 2, 3});
  board->PauseCarNow = true;
  Run(0.02f);
  EXPECT_EQ(board->PauseCarIndx, 1);
  Run(0.1f);
  EXPECT_TRUE(board->FreezeCarNow);
  // Stands for something moving the car during the freeze; the next frame must undo it.
  car->transform()->SetPosition({9, 9, 9});
  Run(0.02f);
  EXPECT_EQ(car->transform()->position(), glm::vec3(1, 2, 3));
  EXPECT_EQ(board->PauseCarIndx, 1);
  board->FreezeCarNow = false;
  Run(0.02f);
  EXPECT_EQ(board->PauseCarIndx, 0);
}

// The trigger callback is called directly, without physics and without an enable. Both marks must
// be set within that call, since no frame runs before the checks, and the skills take theirs while
// switched off.
TEST_F(Car_ComponentsProfileTest, ObstacleTouchCountsWreckageForThePlayer) {
  GameObject* rock = GameObject::Create("Rock");
  auto* obstacle = rock->AddComponent<WorldObstacle_Ref>();
  auto* trigger = rock->AddComponent<BoxCollider>();
  car->GetComponent<Car_World_Integrations>()->OnTriggerEnter(trigger);
  EXPECT_TRUE(obstacle->InteractWithObject_Now);
  EXPECT_TRUE(Flag("Car_Skills", "isWreckage"));
}
