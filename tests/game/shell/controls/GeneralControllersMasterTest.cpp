/*
 * Feeds General_Controllers_Master with scripted controls, key events and a pad, and checks the
 * fields it fills for the rest of the game. An input set between frames shows in the fields only
 * after the next Frame, so the tests go set, step, read. Requests run both ways: the layer raises
 * the one-shot fields, such as a gear shift, for a reader to clear, while a caller raises the map
 * fields and the layer clears them. Later tests follow the values on into a car, the prompt icons
 * and a scenario script.
 */
#include <SDL2/SDL_scancode.h>
#include <gtest/gtest.h>

#include <sstream>

#include "engine/core/Documents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/AttitudeSensor.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/io/Assets.h"
#include "engine/platform/ScenarioScript.h"
#include "engine/platform/InputEvents.h"
#include "engine/reflect/Fields.h"
#include "engine/ui/EventSystem.h"
#include "game/cars/profiles/Car_Profile.h"
#include "game/cars/configs/ConfigsFilesMaster.h"
#include "game/cars/physics/CarController.h"
#include "engine/ui/Image.h"
#include "game/shell/controls/General_Controllers_Master.h"
#include "game/shell/ui/NavigationMapIcon_Ref.h"
#include "tests/support/EngineFixture.h"

using namespace velmora;

namespace {

class GeneralControllersMasterTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // Key events and scripted values are global and outlive the engine, so a control left held by
    // an earlier test would show up in this one.
    InputEvents::Clear();
    ScriptedInput::ClearAll();
    controls = GameObject::Create("Controls")->AddComponent<General_Controllers_Master>();
    // The first frame brings the layer up, so a test begins with its instance and action set in
    // place.
    Frame();
  }
  void TearDown() override {
    ScriptedInput::ClearAll();
    EngineFixture::TearDown();
  }
  void Frame() { engine->Step(1.0f / 60); }
  // Only queues the event; the key changes in the next Frame and then stays down until a release
  // is pushed.
  void Key(int scancode, bool down) {
    InputEvent e;
    e.type = down ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
    e.scancode = scancode;
    InputEvents::Push(e);
  }

  General_Controllers_Master* controls = nullptr;
};

// Covers the whole path from a control's name to its field, and the way back to zero once the
// scripted values are gone.
TEST_F(GeneralControllersMasterTest, ScriptedDrivingControlsReachTheFields) {
  ASSERT_EQ(General_Controllers_Master::instance.get(), controls);
  ASSERT_TRUE(controls->GeneralControls_InputActions);
  EXPECT_TRUE(controls->isSelectedObjectReady);
  ScriptedInput::Set("Vehicle/Throttle", 1);
  ScriptedInput::Set("Vehicle/Brake", 1);
  ScriptedInput::Set("Vehicle/Handbrake", 1);
  ScriptedInput::Set("Vehicle/Clutch", 1);
  ScriptedInput::Set("Vehicle/Nitrous", 1);
  ScriptedInput::Set("Vehicle/Radio", 1);
  ScriptedInput::Set("Vehicle/Steering", -1);
  ScriptedInput::Set("Vehicle/FreeCamera", 1);
  Frame();
  EXPECT_EQ(controls->_Throttle, 1.0f);
  EXPECT_EQ(controls->_Brake, 1.0f);
  EXPECT_EQ(controls->_Handbrake, 1.0f);
  EXPECT_EQ(controls->_Clutch, 1.0f);
  EXPECT_EQ(controls->_Nitrous, 1.0f);
  EXPECT_EQ(controls->_Radio, 1.0f);
  // Steering is a single axis, so its value lands in x and y stays 0. The bool of nearly the same
  // name only tells whether there is any steering.
  EXPECT_EQ(controls->_SteeringDirections, glm::vec2(-1, 0));
  EXPECT_TRUE(controls->SteeringDirections);
  EXPECT_EQ(controls->_CamDirections, glm::vec2(1, 0));
  EXPECT_TRUE(controls->CamDirections);
  ScriptedInput::ClearAll();
  Frame();
  EXPECT_EQ(controls->_Throttle, 0.0f);
  EXPECT_EQ(controls->_Brake, 0.0f);
  EXPECT_EQ(controls->_Handbrake, 0.0f);
  EXPECT_EQ(controls->_Clutch, 0.0f);
  EXPECT_EQ(controls->_Nitrous, 0.0f);
  EXPECT_EQ(controls->_SteeringDirections, glm::vec2(0, 0));
  EXPECT_FALSE(controls->SteeringDirections);
  EXPECT_FALSE(controls->CamDirections);
}

// A held shift key asks once; a second press asks again. Camera and look-back latch the same way.
TEST_F(GeneralControllersMasterTest, OneShotsFireOncePerPress) {
  Key(SDL_SCANCODE_LSHIFT, true);
  Frame();
  EXPECT_TRUE(controls->_GearShiftUp);
  // The latch behind the one-shot: 1 while the press has been served, back to 0 on release. It
  // keeps a held key from raising the request again after a reader has cleared it.
  EXPECT_EQ(controls->ShiftUpIndx, 1);
  controls->_GearShiftUp = false;  // a reader takes the request
  // The key is still down here, as no release has been pushed.
  for (int i = 0; i < 5; ++i) Frame();
  EXPECT_FALSE(controls->_GearShiftUp);
  Key(SDL_SCANCODE_LSHIFT, false);
  Frame();
  EXPECT_EQ(controls->ShiftUpIndx, 0);
  Key(SDL_SCANCODE_LSHIFT, true);
  Frame();
  EXPECT_TRUE(controls->_GearShiftUp);

  // Pointers to members let one body check three controls, each paired with the request it raises.
  for (auto [control, request] : {std::pair{"Vehicle/ShiftDown", &General_Controllers_Master::_GearShiftDown},
                                  std::pair{"Vehicle/Camera", &General_Controllers_Master::_ChangeCamera},
                                  std::pair{"Vehicle/Camera Look Back", &General_Controllers_Master::_CameraLookBack}}) {
    ScriptedInput::Set(control, 1);
    Frame();
    EXPECT_TRUE(controls->*request) << control;
    controls->*request = false;
    Frame();
    EXPECT_FALSE(controls->*request) << control;
    ScriptedInput::Clear(control);
    // The layer needs a frame in which it sees the control released, or the next Set would look
    // like the same press going on.
    Frame();
    ScriptedInput::Set(control, 1);
    Frame();
    EXPECT_TRUE(controls->*request) << control;
    ScriptedInput::Clear(control);
    Frame();
    EXPECT_FALSE(controls->*request) << control;  // the release ends an untaken request too
  }
}

TEST_F(GeneralControllersMasterTest, KeyboardLeftAndRightTogetherSteerStraight) {
  Key(SDL_SCANCODE_RIGHT, true);
  Frame();
  EXPECT_EQ(controls->_SteeringDirections.x, 1.0f);
  // Right was never released, so both keys are now down and +1 and -1 cancel out.
  Key(SDL_SCANCODE_LEFT, true);
  Frame();
  EXPECT_EQ(controls->_SteeringDirections.x, 0.0f);
  EXPECT_FALSE(controls->SteeringDirections);
}

TEST_F(GeneralControllersMasterTest, AGenericPadDrives) {
  // The pad's state is returned by reference; the test moves its sticks by writing to it directly.
  Gamepad& pad = Input::current()->ConnectGamepad(3, "Generic Pad");
  pad.leftStick = glm::vec2(0.9f, 0.0f);
  pad.rightTrigger = 1.0f;
  pad.rightStick = glm::vec2(-1.0f, 0.0f);
  Frame();
  // A stick at 0.9 gives a full 1.0, so the steering from a stick is not proportional here; -0.9
  // gives -1.0 below.
  EXPECT_EQ(controls->_SteeringDirections.x, 1.0f);
  EXPECT_EQ(controls->_Throttle, 1.0f);
  EXPECT_EQ(controls->_CamDirections.x, -1.0f);
  pad.leftStick = glm::vec2(0.0f);  // a stick passes the centre on its way across
  Frame();
  EXPECT_EQ(controls->_SteeringDirections.x, 0.0f);
  pad.leftStick = glm::vec2(-0.9f, 0.0f);
  pad.rightTrigger = 0.0f;
  pad.leftTrigger = 1.0f;
  pad.buttons[Gamepad::RightShoulder] = true;
  Frame();
  Frame();
  EXPECT_EQ(controls->_SteeringDirections.x, -1.0f);
  EXPECT_EQ(controls->_Throttle, 0.0f);
  EXPECT_EQ(controls->_Brake, 1.0f);
  EXPECT_TRUE(controls->_GearShiftUp);
}

TEST_F(GeneralControllersMasterTest, MapSwitchesOnRequest) {
  // A reference to the layer's own set, so the checks below see each switch as it happens.
  InputActionAsset& set = *controls->GeneralControls_InputActions;
  // All maps are on until the first switch.
  EXPECT_TRUE(set.FindActionMap("GeneralActions")->enabled());
  EXPECT_TRUE(set.FindActionMap("Vehicle")->enabled());
  EXPECT_TRUE(set.FindActionMap("Menu")->enabled());

  controls->isUiNavigation_Map = true;
  Frame();
  // The request is dropped once it has been carried out; the field ending in MapActive keeps the
  // state.
  EXPECT_FALSE(controls->isUiNavigation_Map);
  EXPECT_TRUE(controls->isUiNavigation_MapActive);
  EXPECT_FALSE(controls->isVehicle_MapActive);
  EXPECT_FALSE(set.FindActionMap("Vehicle")->enabled());
  // The map is off, so the value does not reach the field. It stays set in the script, though, and
  // arrives by itself after the switch back to the vehicle map.
  ScriptedInput::Set("Vehicle/Throttle", 1);
  Frame();
  EXPECT_EQ(controls->_Throttle, 0.0f);

  LogCapture log;
  controls->isVehicle_Map = true;
  Frame();
  EXPECT_TRUE(log.Contains("isVehicle_Map Ready"));
  EXPECT_FALSE(controls->isVehicle_Map);
  EXPECT_TRUE(controls->isVehicle_MapActive);
  EXPECT_FALSE(controls->isUiNavigation_MapActive);
  // The general actions were on at the start, but a switch leaves them off as well.
  EXPECT_FALSE(set.FindActionMap("GeneralActions")->enabled());
  Frame();
  EXPECT_EQ(controls->_Throttle, 1.0f);

  // Both raised in one frame: the vehicle map wins, as it is switched second.
  controls->isUiNavigation_Map = true;
  controls->isVehicle_Map = true;
  Frame();
  EXPECT_TRUE(controls->isVehicle_MapActive);
  EXPECT_TRUE(set.FindActionMap("Vehicle")->enabled());
}

TEST_F(GeneralControllersMasterTest, MenuFlagsAndButtonCheckReleaseAfterTheirWaits) {
  // The action names differ from the fields they fill: Cancel goes to _Circle, Submit to _Cross
  // and Triggers_R1_Y to _R1.
  ScriptedInput::Set("GeneralActions/Cancel", 1);
  ScriptedInput::Set("GeneralActions/Submit", 1);
  ScriptedInput::Set("GeneralActions/Triggers_R1_Y", 1);
  Frame();
  EXPECT_EQ(controls->_Circle, 1.0f);
  EXPECT_TRUE(controls->_isCircle);
  EXPECT_EQ(controls->_Cross, 1.0f);
  EXPECT_EQ(controls->_R1, 1.0f);
  // The float values fall with the control, but _isCircle outlasts them: it is still up about 0.17
  // s after the release and down 0.1 s later.
  ScriptedInput::ClearAll();
  Frame();
  EXPECT_EQ(controls->_Circle, 0.0f);
  EXPECT_EQ(controls->_R1, 0.0f);
  EXPECT_TRUE(controls->_isCircle);
  Run(0.15f);
  EXPECT_TRUE(controls->_isCircle);
  Run(0.1f);
  EXPECT_FALSE(controls->_isCircle);

  // Raised from outside and taken down by the layer: the index is 1 while the wait runs, and both
  // fall back somewhere between 0.3 and 0.4 s.
  controls->isButtonChecked = true;
  Frame();
  EXPECT_EQ(controls->isButtonCheckedIndx, 1);
  Run(0.3f);
  EXPECT_TRUE(controls->isButtonChecked);
  Run(0.1f);
  EXPECT_FALSE(controls->isButtonChecked);
  EXPECT_EQ(controls->isButtonCheckedIndx, 0);
}

TEST_F(GeneralControllersMasterTest, SelectionIsFollowedEachFrame) {
  auto* events = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
  GameObject* button = GameObject::Create("Button");
  events->SetSelectedGameObject(button);
  Frame();
  EXPECT_EQ(controls->newSelectedObject.get(), button);
  // An empty selection is followed too; the layer does not hold on to the last object.
  events->SetSelectedGameObject(nullptr);
  Frame();
  EXPECT_FALSE(controls->newSelectedObject);
}

// A second layer in the scene stays out: the first keeps the instance and its action set.
TEST_F(GeneralControllersMasterTest, SecondLayerLeavesTheFirstInPlace) {
  // The throttle set below is global, so the second layer's zero shows that without an action set
  // it reads nothing.
  auto* second = GameObject::Create("Controls2")->AddComponent<General_Controllers_Master>();
  Frame();
  EXPECT_EQ(General_Controllers_Master::instance.get(), controls);
  EXPECT_FALSE(second->GeneralControls_InputActions);
  ScriptedInput::Set("Vehicle/Throttle", 1);
  Frame();
  EXPECT_EQ(controls->_Throttle, 1.0f);
  EXPECT_EQ(second->_Throttle, 0.0f);
}

TEST_F(GeneralControllersMasterTest, DisablingDetachesHandlersAndNoTiltOnDesktop) {
  // Holds only where the platform offers no attitude sensor.
  EXPECT_EQ(AttitudeSensor::current(), nullptr);
  controls->SetEnabled(false);
  // Checked with no frame in between: the maps go off inside SetEnabled itself.
  EXPECT_FALSE(controls->GeneralControls_InputActions->FindActionMap("Vehicle")->enabled());
  ScriptedInput::Set("Vehicle/Throttle", 1);
  Frame();
  EXPECT_EQ(controls->_Throttle, 0.0f);
  controls->SetEnabled(true);
  // The throttle was set while the layer was off and never cleared, so it arrives as soon as the
  // layer is back.
  Frame();
  EXPECT_EQ(controls->_Throttle, 1.0f);
  // Switching on must attach exactly what switching off detached. If the handler had been left in
  // place, the count would be 2 here.
  EXPECT_EQ(controls->GeneralControls_InputActions->FindAction("Vehicle/Throttle")->performed.count(), 1);
}

TEST_F(GeneralControllersMasterTest, FieldsCanBeWrittenAndRead) {
  controls->_Throttle = 1.0f;
  controls->isVehicle_Map = true;
  // The keys are the field names themselves, so renaming a field changes what this writes.
  reflect::Json j = reflect::ToJson(*controls);
  EXPECT_EQ(j["_Throttle"], 1.0);
  EXPECT_EQ(j["isVehicle_Map"], true);
  // Read back as a float, because 0.2f widened to a double is not equal to the double 0.2.
  EXPECT_EQ(j["Reset_Inputs_timer"].get<float>(), 0.2f);
}

// The player's car takes its axes from the layer; one shift press is one shift.
TEST_F(GeneralControllersMasterTest, ScriptedControlsReachTheCarsAxes) {
  LogCapture log;
  auto* configs = GameObject::Create("Configs")->AddComponent<ConfigsFilesMaster>();
  configs->RacingsConfigs = Assets::List("CarsConfig/RacingConfigs", ".ini");
  configs->DriftingConfigs = Assets::List("CarsConfig/DriftingConfigs", ".ini");
  configs->TiresConfigs = Assets::List("CarsConfig/TiresConfigs", ".ini");
  GameObject* car =
      Instantiate(Resources::Load("Cars/PlayerCars/Velmora/Sandstorm"), glm::vec3(0, 0.3f, 0), glm::quat(1, 0, 0, 0));
  ASSERT_TRUE(car);
  // Set before the first frame, together with AiInput below, so the car runs as the player's from
  // its first update.
  car->GetComponent<Car_Profile>()->isPlayer = true;
  auto* hub = car->GetComponent<CarController>();
  hub->AiInput = false;
  Frame();
  ScriptedInput::Set("Vehicle/Throttle", 1);
  ScriptedInput::Set("Vehicle/Steering", 1);
  ScriptedInput::Set("Vehicle/Clutch", 1);
  ScriptedInput::Set("Vehicle/ShiftUp", 1);
  Frame();
  EXPECT_EQ(hub->_ThrottleAxis, 1.0f);
  EXPECT_EQ(hub->_SteerAxis, 1.0f);
  EXPECT_EQ(hub->_ClutchAxis, 1.0f);
  EXPECT_TRUE(hub->_GearShiftUp);
  EXPECT_FALSE(controls->_GearShiftUp);  // taken by the hub
  // The test now takes the hub's request in turn. ShiftUp is still held, so the next frame shows
  // that holding does not shift twice.
  hub->_GearShiftUp = false;
  Frame();
  EXPECT_FALSE(hub->_GearShiftUp);
  ScriptedInput::Set("Vehicle/Brake", 1);
  ScriptedInput::Set("Vehicle/Handbrake", 1);
  ScriptedInput::Clear("Vehicle/Throttle");
  Frame();
  EXPECT_EQ(hub->_ThrottleAxis, 0.0f);
  EXPECT_EQ(hub->_BrakeAxis, 1.0f);
  EXPECT_EQ(hub->_HandbrakeAxis, 1.0f);
}

// The prompt shows the active family's icon; a missing one leaves the image as it was.
TEST_F(GeneralControllersMasterTest, PromptTakesTheFamilysIcon) {
  controls->PC_Icons = {"Key_C", ""};
  controls->PS_Icons = {"Triangle"};
  controls->Xbox_Icons = {"Y"};
  struct Case {
    bool pc, ps, xbox;
    int index;
    const char* shown;
  };
  // With several families set, PC wins over PS and PS over Xbox; with none the image stays. Index
  // 1 is an empty name and index 5 lies past the end of the list, and both leave "Default".
  for (const Case& k : {Case{true, true, true, 0, "Key_C"}, Case{false, true, true, 0, "Triangle"},
                        Case{false, false, true, 0, "Y"}, Case{false, false, false, 0, "Default"},
                        Case{true, false, false, 1, "Default"}, Case{true, false, false, 5, "Default"}}) {
    controls->isPC = k.pc;
    controls->isPS = k.ps;
    controls->isXbox = k.xbox;
    // Each case gets a new prompt starting from "Default", so an image left alone cannot be
    // mistaken for one set by an earlier case.
    GameObject* o = GameObject::Create("Prompt");
    o->AddComponent<Image>()->sprite = "Default";
    o->AddComponent<NavigationMapIcon_Ref>()->IconIndx = k.index;
    Frame();
    EXPECT_EQ(o->GetComponent<Image>()->sprite, k.shown) << k.pc << k.ps << k.xbox << k.index;
  }
}

// A scenario script drives and reads the layer by control and field names.
TEST_F(GeneralControllersMasterTest, ScriptsSetAndLogTheLayer) {
  std::string error;
  // The order of the times matters: the throttle goes to 1 at 0.1 s, the menu map takes over at
  // 0.2 s and turns the vehicle map off, so the log at 0.3 s reads 0 although the input is still
  // set.
  auto script = ScenarioScript::Parse(
      "0.1 input Vehicle/Throttle 1\n0.2 set General_Controllers_Master.isUiNavigation_Map true\n"
      "0.3 log General_Controllers_Master._Throttle\n0.3 log General_Controllers_Master.isUiNavigation_MapActive\n",
      "s", error);
  ASSERT_TRUE(script) << error;
  std::ostringstream out;
  script->Attach(out);
  Run(0.4f);
  EXPECT_NE(out.str().find("General_Controllers_Master._Throttle = 0"), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("General_Controllers_Master.isUiNavigation_MapActive = true"), std::string::npos)
      << out.str();
}

}  // namespace
