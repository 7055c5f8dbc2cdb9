/*
 * Feeds input in at the device end and checks what comes out of the actions. Tests queue key,
 * mouse and touch events, write pad fields or set scripted values, then step the engine, which
 * turns them into phases that a Recorder counts. Queued events and scripted values are reached
 * through static calls and could outlast a test, so the fixture clears them. The last test
 * bypasses the actions and reads fields that a publisher has registered by pointer.
 */
#include <SDL2/SDL_scancode.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/AttitudeSensor.h"
#include "engine/input/Gamepad.h"
#include "engine/input/Input.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/PublishedControls.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/InputEvents.h"
#include "support/EngineFixture.h"

using namespace velmora;

namespace {

// Counts the phases of one action and keeps the last value each phase carried.
struct Recorder {
  int performed = 0, canceled = 0;
  glm::vec2 last{0.0f};
  // The callbacks hold `this`, so a Recorder must stay at its address while the action can still
  // fire. Both phases write `last`; after a cancel it holds the released value, usually (0, 0).
  void Watch(InputAction* a) {
    a->performed.Add([this](const InputAction::CallbackContext& c) {
      ++performed;
      last = c.ReadValue<glm::vec2>();
    });
    a->canceled.Add([this](const InputAction::CallbackContext& c) {
      ++canceled;
      last = c.ReadValue<glm::vec2>();
    });
  }
};

}  // namespace

class InputTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // Leftovers from an earlier test would otherwise be played into the first frame.
    InputEvents::Clear();
    ScriptedInput::ClearAll();
    controls = InputActionAsset::Load("Input/GeneralControls");
    // A failed load ends SetUp here, before the null pointer is used, and gtest then skips the
    // test body.
    ASSERT_TRUE(controls);
    controls->Enable();
  }
  void TearDown() override {
    controls.reset();
    ScriptedInput::ClearAll();
    EngineFixture::TearDown();
  }
  // Only queues the event; the devices and actions see it at the next Frame. Several calls before
  // one Frame arrive together, in order.
  void Key(int scancode, bool down) {
    InputEvent e;
    e.type = down ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
    e.scancode = scancode;
    InputEvents::Push(e);
  }
  void Frame() { engine->Step(1.0f / 60); }

  std::unique_ptr<InputActionAsset> controls;
};

TEST_F(InputTest, ShippedControlsHaveTheirMapsSchemesAndActions) {
  std::vector<std::string> schemes;
  for (const auto& s : controls->controlSchemes) schemes.push_back(s.name);
  EXPECT_EQ(schemes, (std::vector<std::string>{"Keyboard&Mouse", "Gamepad", "Touch", "Joystick", "XR"}));
  for (const char* path :
       {"GeneralActions/Navigate", "GeneralActions/Submit", "GeneralActions/Cancel", "GeneralActions/Point",
        "GeneralActions/Click", "GeneralActions/ScrollWheel", "GeneralActions/TrackedDeviceOrientation",
        "GeneralActions/Triggers_R1_Y", "GeneralActions/Triggers_Square_X", "Vehicle/Steering", "Vehicle/FreeCamera",
        "Vehicle/Throttle", "Vehicle/Brake", "Vehicle/Handbrake", "Vehicle/Nitrous", "Vehicle/Clutch",
        "Vehicle/ShiftUp", "Vehicle/ShiftDown", "Vehicle/Camera", "Vehicle/Camera Look Back", "Vehicle/Radio",
        "Vehicle/Escape", "Menu/New action"})
    EXPECT_TRUE(controls->FindAction(path)) << path;
  // A bare action name finds the same object as the full map/action path.
  EXPECT_EQ(controls->FindAction("Throttle"), controls->FindAction("Vehicle/Throttle"));
  EXPECT_FALSE(controls->FindAction("Vehicle/Fly"));
}

TEST_F(InputTest, BadAssetsAreRefusedWithTheirFaults) {
  std::vector<std::string> errors;
  // Parsing goes on after the first fault, so one call reports both the action type and the
  // control path. The size is asserted first because the checks below index into the list.
  EXPECT_FALSE(InputActionAsset::Parse(
      R"({"maps":[{"name":"M","actions":[{"name":"A","type":"Toggle","bindings":[{"path":"<Keyboard>/wz"}]}]}]})",
      errors));
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("M/A: unknown action type \"Toggle\""), std::string::npos);
  EXPECT_NE(errors[1].find("unknown control \"<Keyboard>/wz\""), std::string::npos);
  LogCapture log;
  EXPECT_FALSE(InputActionAsset::Load("Input/NoSuchControls"));
  EXPECT_TRUE(log.Contains("Input/NoSuchControls"));
}

TEST_F(InputTest, KeyboardCompositesGiveTheirVectors) {
  Recorder navigate, steering;
  navigate.Watch(controls->FindAction("GeneralActions/Navigate"));
  steering.Watch(controls->FindAction("Vehicle/Steering"));

  // Navigate is normalised: a diagonal has length 1.
  Key(SDL_SCANCODE_W, true);
  Key(SDL_SCANCODE_D, true);
  Frame();
  // W and D together give (1, 1); divided by its length, 1.4142, each part becomes 0.7071.
  EXPECT_NEAR(navigate.last.x, 0.7071f, 1e-3f);
  EXPECT_NEAR(navigate.last.y, 0.7071f, 1e-3f);

  // The steering composite is digital: left alone gives -1, left and right together 0.
  Key(SDL_SCANCODE_LEFT, true);
  Frame();
  EXPECT_EQ(steering.performed, 1);
  EXPECT_EQ(steering.last, glm::vec2(-1, 0));
  Key(SDL_SCANCODE_RIGHT, true);
  Frame();
  // Opposite keys sum to 0, which counts as a release although both are held. Letting go of left
  // then leaves right alone, and that is a second performed phase.
  EXPECT_EQ(steering.canceled, 1);
  EXPECT_EQ(steering.last, glm::vec2(0, 0));
  Key(SDL_SCANCODE_LEFT, false);
  Frame();
  EXPECT_EQ(steering.performed, 2);
  EXPECT_EQ(steering.last, glm::vec2(1, 0));
}

TEST_F(InputTest, ButtonsPerformOncePerPressAndCancelOnRelease) {
  Recorder shift;
  shift.Watch(controls->FindAction("Vehicle/ShiftUp"));
  Key(SDL_SCANCODE_LSHIFT, true);
  // Holding must not repeat the phase: five frames with the key down still count as one press.
  for (int i = 0; i < 5; ++i) Frame();
  EXPECT_EQ(shift.performed, 1);
  EXPECT_EQ(shift.last, glm::vec2(0, 1));  // a button reads as the up part of its composite
  Key(SDL_SCANCODE_LSHIFT, false);
  Frame();
  EXPECT_EQ(shift.canceled, 1);
  // A press and release within one frame still gives both phases.
  Key(SDL_SCANCODE_LSHIFT, true);
  // The queued events are taken one by one. Comparing only the key's state at the end of each
  // frame would miss this tap, as it is up both before and after.
  Key(SDL_SCANCODE_LSHIFT, false);
  Frame();
  EXPECT_EQ(shift.performed, 2);
  EXPECT_EQ(shift.canceled, 2);
}

TEST_F(InputTest, KeyDownLastsOneFrameAndSeesATapWithinAFrame) {
  Keyboard& kb = Input::current()->keyboard();
  Key(SDL_SCANCODE_F4, true);
  Frame();
  EXPECT_TRUE(kb.GetKeyDown("f4"));
  EXPECT_TRUE(kb.AnyKeyDown());
  Frame();
  EXPECT_FALSE(kb.GetKeyDown("f4"));
  EXPECT_TRUE(kb.GetKey("f4"));
  // The numpad key goes down and up before the frame, so GetKeyDown reports the press while GetKey
  // reports the final state, up. F4's release must not show as a press.
  Key(SDL_SCANCODE_F4, false);
  Key(SDL_SCANCODE_KP_5, true);
  Key(SDL_SCANCODE_KP_5, false);
  Frame();
  EXPECT_TRUE(kb.GetKeyDown("numpad5"));
  EXPECT_FALSE(kb.GetKey("numpad5"));
  EXPECT_FALSE(kb.GetKeyDown("f4"));
}

TEST_F(InputTest, PadPressesLastOneFrameAndAHeldButtonAtConnectionIsNone) {
  Gamepad& pad = Input::current()->ConnectGamepad(9, "Edge Pad");
  // The button is already down in the pad's first frame. Without an earlier released state this is
  // no press.
  pad.buttons[Gamepad::South] = true;
  Frame();
  const Gamepad* p = Input::current()->FindGamepad(9);
  EXPECT_FALSE(p->AnyPressedThisFrame()) << "held when connected";
  // A frame with the button up has to come first; only the change from up to down makes the press
  // below.
  Input::current()->FindGamepad(9)->buttons[Gamepad::South] = false;
  Frame();
  Input::current()->FindGamepad(9)->buttons[Gamepad::South] = true;
  Frame();
  EXPECT_TRUE(Input::current()->FindGamepad(9)->WasPressedThisFrame(Gamepad::South));
  Frame();
  EXPECT_FALSE(Input::current()->FindGamepad(9)->WasPressedThisFrame(Gamepad::South));
  Input::current()->Disconnect(9);
}

TEST_F(InputTest, MapSwitchingCancelsAndInitialStateCheckResumes) {
  Recorder throttle, navigate;
  throttle.Watch(controls->FindAction("Vehicle/Throttle"));
  navigate.Watch(controls->FindAction("GeneralActions/Navigate"));
  // The up arrow is bound in both maps, so one key shows how each action behaves when its map is
  // switched.
  Key(SDL_SCANCODE_UP, true);
  Frame();
  EXPECT_EQ(throttle.performed, 1);
  EXPECT_EQ(navigate.performed, 1);

  InputActionMap* vehicle = controls->FindActionMap("Vehicle");
  InputActionMap* general = controls->FindActionMap("GeneralActions");
  vehicle->Disable();
  EXPECT_FALSE(vehicle->enabled());
  // Disabling cancels at once, with no frame in between. The frame after it shows that the held
  // key no longer reaches the action.
  EXPECT_EQ(throttle.canceled, 1);
  Frame();
  EXPECT_EQ(throttle.performed, 1);

  // Throttle checks its initial state, so the held key acts at once; Navigate does not.
  general->Disable();
  vehicle->Enable();
  general->Enable();
  Frame();
  EXPECT_EQ(throttle.performed, 2);
  EXPECT_EQ(navigate.performed, 1);
  Key(SDL_SCANCODE_UP, false);
  Frame();
  // Navigate reports its return to (0, 0) as performed, so the count rises on release.
  EXPECT_EQ(navigate.performed, 2);
  EXPECT_EQ(navigate.last, glm::vec2(0, 0));
}

TEST_F(InputTest, ScriptedValuesOverrideTheDevices) {
  Recorder throttle, steering;
  throttle.Watch(controls->FindAction("Vehicle/Throttle"));
  steering.Watch(controls->FindAction("Vehicle/Steering"));
  ScriptedInput::Set("Vehicle/Throttle", 1);
  ScriptedInput::Set("Vehicle/Steering", -1);
  Frame();
  // A script gives one number and the action decides its axis: 1 on Throttle reads as (0, 1), -1
  // on Steering as (-1, 0).
  EXPECT_EQ(throttle.last, glm::vec2(0, 1));
  EXPECT_EQ(steering.last, glm::vec2(-1, 0));

  // A scripted 0 holds the action released even with its key down.
  ScriptedInput::Set("Vehicle/Throttle", 0);
  Key(SDL_SCANCODE_UP, true);
  Frame();
  EXPECT_EQ(throttle.performed, 1);
  EXPECT_EQ(throttle.canceled, 1);
  // With the script out of the way the key still held takes over, without a new press.
  ScriptedInput::Clear("Vehicle/Throttle");
  Frame();
  EXPECT_EQ(throttle.performed, 2);
}

TEST_F(InputTest, PadsComeAndGoAndDriveTheBindings) {
  Input* input = Input::current();
  ASSERT_TRUE(input);
  EXPECT_TRUE(Gamepad::all().empty());  // headless opens no device
  Recorder throttle, steering, camera;
  throttle.Watch(controls->FindAction("Vehicle/Throttle"));
  steering.Watch(controls->FindAction("Vehicle/Steering"));
  camera.Watch(controls->FindAction("Vehicle/FreeCamera"));

  Gamepad& pad = input->ConnectGamepad(7, "Test Pad");
  // These bindings are digital: 0.8 on the trigger gives a full (0, 1), and 0.9 and -0.7 on the
  // sticks give 1 and -1. The left stick's 0.1 upward is too small to count as pressed.
  pad.rightTrigger = 0.8f;
  pad.leftStick = {0.9f, 0.1f};
  pad.rightStick = {-0.7f, 0.0f};
  Frame();
  ASSERT_EQ(Gamepad::current()->name, "Test Pad");
  EXPECT_TRUE(Gamepad::current()->IsPressed("leftStick/right"));
  EXPECT_FALSE(Gamepad::current()->IsPressed("leftStick/up"));
  EXPECT_TRUE(Gamepad::current()->IsPressed("rightTrigger"));
  EXPECT_EQ(throttle.last, glm::vec2(0, 1));
  EXPECT_EQ(steering.last, glm::vec2(1, 0));
  EXPECT_EQ(camera.last, glm::vec2(-1, 0));

  // The axes are never set back to 0; losing the pad is enough to cancel what it was driving at
  // the next frame.
  input->Disconnect(7);
  Frame();
  EXPECT_EQ(throttle.canceled, 1);
  EXPECT_EQ(steering.canceled, 1);
  EXPECT_TRUE(Gamepad::all().empty());
}

TEST_F(InputTest, PointerAndTouchReachPointAndClick) {
  Recorder point, click;
  point.Watch(controls->FindAction("GeneralActions/Point"));
  click.Watch(controls->FindAction("GeneralActions/Click"));
  InputEvent move;
  move.type = InputEvent::Type::MouseMove;
  move.position = {100, 200};
  InputEvents::Push(move);
  Frame();
  EXPECT_EQ(point.last, glm::vec2(100, 200));

  InputEvent touch;
  touch.type = InputEvent::Type::TouchDown;
  touch.fingerId = 3;
  // The mouse still rests at (100, 200), about 224 from the origin, and the finger is at about
  // 734. Point takes the larger of the two.
  touch.position = {640, 360};
  InputEvents::Push(touch);
  Frame();
  EXPECT_EQ(click.performed, 1);
  EXPECT_EQ(point.last, glm::vec2(640, 360));  // the finger is farther from the origin
  touch.type = InputEvent::Type::TouchUp;
  InputEvents::Push(touch);
  Frame();
  // Click performs on release as well as on press, the second time with (0, 0), so a listener has
  // to read the value to tell them apart.
  EXPECT_EQ(click.performed, 2);
  EXPECT_EQ(click.last, glm::vec2(0, 0));
}

// Code that uses the sensor has to accept null as the normal answer here.
TEST_F(InputTest, DesktopHasNoAttitudeSensor) { EXPECT_EQ(AttitudeSensor::current(), nullptr); }

TEST_F(InputTest, PublishedControlsReadTheLiveFieldAndTakeEachPressOnce) {
  PublishedControls* published = PublishedControls::current();
  ASSERT_NE(published, nullptr);
  float throttle = 0.25f;
  bool shift = true;
  // The addresses are kept, not the values, so both locals must live until they are withdrawn. The
  // change to 0.75 after publishing shows up in Value for that reason.
  published->PublishValue("Vehicle/Throttle", &throttle);
  published->PublishPress("Vehicle/ShiftUp", &shift);
  throttle = 0.75f;
  EXPECT_TRUE(published->Publishes("Vehicle/Throttle"));
  EXPECT_EQ(published->Value("Vehicle/Throttle"), 0.75f) << "the publisher's field, not a copy";
  EXPECT_TRUE(published->TakePress("Vehicle/ShiftUp"));
  EXPECT_FALSE(shift) << "taking a press clears it where it lives";
  EXPECT_FALSE(published->TakePress("Vehicle/ShiftUp"));
  published->Withdraw("Vehicle/Throttle");
  published->Withdraw("Vehicle/ShiftUp");
  // Raised again so that the refusal below comes from the withdrawal and not from a flag that was
  // already cleared. A withdrawn value reads as 0.
  shift = true;
  EXPECT_FALSE(published->Publishes("Vehicle/Throttle"));
  EXPECT_EQ(published->Value("Vehicle/Throttle"), 0.0f);
  EXPECT_FALSE(published->TakePress("Vehicle/ShiftUp"));
}
