/*
 * Checks that touch buttons, a steering wheel and a pad's stick turn pointer and stick input into
 * control fields and scrolling. Most tests call the pointer handlers directly and then step
 * frames; one sends real touch events through the event system. The buttons and the wheel write
 * into the same General_Controllers_Master, so the tests also cover who may hold the steering and
 * what is let go when a button is released or hidden. The wheel tests work in degrees clockwise
 * from the top, while the transforms they read turn the other way.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/ScrollRect.h"
#include "game/shell/controls/Gamepad_Controller_Master.h"
#include "game/shell/controls/General_Controllers_Master.h"
#include "game/shell/controls/MobileButton_Master.h"
#include "game/shell/controls/MobileSteering_Master.h"
#include "tests/support/EngineFixture.h"

using namespace velmora;

namespace {

using Role = MobileButton_Master::MobileControllers;

// Gives each test a control layer and a canvas. The canvas is the parent of every button made
// here, so switching it off hides them all at once.
class OnScreenControlsTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    ScriptedInput::ClearAll();
    controls = GameObject::Create("Controls")->AddComponent<General_Controllers_Master>();
    canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<RectTransform>();
    Frame();
  }
  void Frame() { engine->Step(1.0f / 60); }
  // The role is assigned after the component is added, but before any frame runs with it.
  MobileButton_Master* AddButton(Role role) {
    GameObject* o = GameObject::Create("Button");
    o->transform()->SetParent(canvas->transform());
    o->AddComponent<RectTransform>();
    auto* b = o->AddComponent<MobileButton_Master>();
    b->MobileController = role;
    return b;
  }
  // Calls the handler with empty event data, so neither position nor hit testing plays a part. No
  // frame is stepped; the caller does that.
  void Down(PointerHandler* h) { h->OnPointerDown({}); }
  void Up(PointerHandler* h) { h->OnPointerUp({}); }

  General_Controllers_Master* controls = nullptr;
  GameObject* canvas = nullptr;
};

TEST_F(OnScreenControlsTest, PedalsHoldTheirFieldWhilePressed) {
  // Each role is paired with the one field it holds, as a pointer to member, so the same steps run
  // for all five pedals.
  const std::pair<Role, float General_Controllers_Master::*> pedals[] = {
      {Role::Gas, &General_Controllers_Master::_Throttle},
      {Role::Brake, &General_Controllers_Master::_Brake},
      {Role::HandBrake, &General_Controllers_Master::_Handbrake},
      {Role::Nitrous, &General_Controllers_Master::_Nitrous},
      {Role::Clutch, &General_Controllers_Master::_Clutch},
  };
  for (auto [role, field] : pedals) {
    auto* b = AddButton(role);
    Down(b);
    Frame();
    EXPECT_EQ(controls->*field, 1.0f) << int(role);
    controls->*field = 0.0f;  // rewritten every frame while held
    Frame();
    EXPECT_EQ(controls->*field, 1.0f) << int(role);
    Up(b);
    Frame();
    EXPECT_EQ(controls->*field, 0.0f) << int(role);
    EXPECT_FALSE(b->isPressed);
  }
}

// The pointer-up release comes twice: at once and 0.15 s later.
TEST_F(OnScreenControlsTest, ReleaseIsRepeatedAfterAShortWait) {
  auto* gas = AddButton(Role::Gas);
  Down(gas);
  Frame();
  Up(gas);
  Up(gas);  // a second pointer up of the same press is ignored
  Frame();
  // Still one after two pointer ups.
  EXPECT_EQ(gas->isPressedIndx, 1);
  // Raised by hand, so that the second release has something to clear: it still stands after about
  // 0.1 s and is gone 0.1 s later.
  controls->_Throttle = 1.0f;
  Run(0.1f);
  EXPECT_EQ(controls->_Throttle, 1.0f);
  Run(0.1f);
  EXPECT_EQ(controls->_Throttle, 0.0f);
}

TEST_F(OnScreenControlsTest, ShiftAndCameraButtonsAskOncePerPress) {
  const std::pair<Role, bool General_Controllers_Master::*> oneShots[] = {
      {Role::ShiftUp, &General_Controllers_Master::_GearShiftUp},
      {Role::ShiftDown, &General_Controllers_Master::_GearShiftDown},
      {Role::Camera, &General_Controllers_Master::_ChangeCamera},
  };
  for (auto [role, request] : oneShots) {
    auto* b = AddButton(role);
    Down(b);
    Frame();
    EXPECT_TRUE(controls->*request) << int(role);
    controls->*request = false;
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_FALSE(controls->*request) << int(role);
    Up(b);
    Frame();
    // Pressed again only a frame after the release, while its repeat is still waiting; the new
    // press must count all the same.
    Down(b);
    Frame();
    EXPECT_TRUE(controls->*request) << int(role);
    Up(b);
    // Longer than the 0.15 s repeat, so a late release does not run into the next role's turn.
    Run(0.2f);
  }
}

// The first arrow pressed keeps the steering; the other is ignored and its release clears nothing.
TEST_F(OnScreenControlsTest, ArrowsAreExclusive) {
  auto* right = AddButton(Role::RightArrow);
  auto* left = AddButton(Role::LeftArrow);
  Down(right);
  Frame();
  EXPECT_EQ(controls->_SteeringDirections.x, 1.0f);
  // This flag marks who holds the steering; while it is up the left arrow's press is turned away.
  EXPECT_TRUE(controls->RightArrow);
  Down(left);
  Frame();
  EXPECT_EQ(controls->_SteeringDirections.x, 1.0f);
  EXPECT_FALSE(controls->LeftArrow);
  Up(left);
  // Long enough for the left arrow's repeated release as well, which must not clear the right
  // arrow's steering either.
  Run(0.2f);
  EXPECT_EQ(controls->_SteeringDirections.x, 1.0f);
  Up(right);
  Frame();
  EXPECT_EQ(controls->_SteeringDirections.x, 0.0f);
  EXPECT_FALSE(controls->SteeringDirections);
  EXPECT_FALSE(controls->RightArrow);
  // Lets the right arrow's repeated release pass before the left one takes over.
  Run(0.2f);
  Down(left);
  Frame();
  EXPECT_EQ(controls->_SteeringDirections.x, -1.0f);
  EXPECT_TRUE(controls->LeftArrow);
}

// Hiding the controls lets go of everything, the clutch and an arrow's hold on the steering too.
TEST_F(OnScreenControlsTest, HiddenButtonsLetGo) {
  auto* clutch = AddButton(Role::Clutch);
  auto* right = AddButton(Role::RightArrow);
  auto* up = AddButton(Role::ShiftUp);
  Down(clutch);
  Down(right);
  Down(up);
  // No button for these fields is pressed. They are raised by hand to show that hiding clears them
  // too, not just the fields of the buttons being held.
  controls->_Throttle = controls->_Brake = controls->_Handbrake = controls->_Nitrous = 1.0f;
  controls->_GearShiftDown = true;
  Frame();
  ASSERT_EQ(controls->_Clutch, 1.0f);
  ASSERT_TRUE(controls->_GearShiftUp);
  // The checks follow without a frame, so everything is let go inside this call and not after the
  // usual short wait.
  canvas->SetActive(false);
  EXPECT_EQ(controls->_Throttle, 0.0f);
  EXPECT_EQ(controls->_Brake, 0.0f);
  EXPECT_EQ(controls->_Handbrake, 0.0f);
  EXPECT_EQ(controls->_Nitrous, 0.0f);
  EXPECT_EQ(controls->_Clutch, 0.0f);
  EXPECT_FALSE(controls->_GearShiftUp);
  EXPECT_FALSE(controls->_GearShiftDown);
  EXPECT_EQ(controls->_SteeringDirections.x, 0.0f);
  EXPECT_FALSE(right->isPressed);
  // A held pedal rewrites its field every frame; half a second on, the clutch is still 0, so its
  // press has really ended.
  Run(0.5f);
  EXPECT_EQ(controls->_Clutch, 0.0f);
  canvas->SetActive(true);
  // If the right arrow still held the steering, this press would be ignored, as in
  // ArrowsAreExclusive.
  auto* left = AddButton(Role::LeftArrow);
  Down(left);
  Frame();
  EXPECT_EQ(controls->_SteeringDirections.x, -1.0f);
}

// Touches reach the buttons and the wheel through the event system.
TEST_F(OnScreenControlsTest, TouchesDriveThroughTheEventSystem) {
  auto* events = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
  auto* gas = AddButton(Role::Gas);
  // Images are added in this test alone; the others call the handlers themselves and do without.
  gas->gameObject()->AddComponent<Image>();
  auto* rect = gas->gameObject()->GetComponent<RectTransform>();
  // Well clear of the wheel, which reaches 150 units to each side of its centre, so each finger
  // lands on its own control.
  rect->anchoredPosition = glm::vec2(500.0f, 0.0f);
  GameObject* handle = GameObject::Create("Handle");
  handle->transform()->SetParent(canvas->transform());
  handle->AddComponent<RectTransform>()->sizeDelta = glm::vec2(300.0f);
  handle->AddComponent<Image>();
  // No SteeringObject is set here; the handle alone is enough to give a steering value.
  auto* wheel = handle->AddComponent<MobileSteering_Master>();
  Frame();
  const Canvas* c = canvas->GetComponent<Canvas>();
  // Takes canvas units, turns them into screen pixels and hands the event straight to the event
  // system, so it is handled at once and not in the next frame.
  auto touch = [&](InputEvent::Type type, int64_t finger, glm::vec2 canvasPoint) {
    InputEvent e;
    e.type = type;
    e.fingerId = finger;
    e.position = c->CanvasToScreen(canvasPoint);
    events->Process(e);
  };
  const glm::vec2 pedal = rect->ToCanvas(glm::vec2(0.0f));
  const glm::vec2 centre = handle->GetComponent<RectTransform>()->ToCanvas(glm::vec2(0.0f));
  touch(InputEvent::Type::TouchDown, 1, pedal);
  touch(InputEvent::Type::TouchDown, 2, centre + glm::vec2(0, 100));
  // The second finger follows a circle of 100 units in steps of 5 degrees, from the top to 45
  // degrees clockwise, which is a steering value of 1.
  for (int a = 5; a <= 45; a += 5) {
    const float r = glm::radians(float(a));
    touch(InputEvent::Type::TouchMove, 2, centre + 100.0f * glm::vec2(std::sin(r), std::cos(r)));
  }
  Frame();
  EXPECT_EQ(controls->_Throttle, 1.0f);
  EXPECT_NEAR(controls->_SteeringDirections.x, 1.0f, 1e-3f);
  touch(InputEvent::Type::TouchUp, 1, pedal);
  touch(InputEvent::Type::TouchUp, 2, centre + 100.0f * glm::vec2(0.7071f, 0.7071f));
  // Time for the pedal's repeated release and for the wheel's way back: losing a quarter each
  // frame, 45 degrees needs 14 frames to come within one.
  Run(0.5f);
  EXPECT_EQ(controls->_Throttle, 0.0f);
  EXPECT_EQ(wheel->steeringAngle, 0.0f);
  EXPECT_FALSE(controls->SteeringDirections);
}

// Adds a wheel in two parts, an invisible handle that takes the pointer and a separate object that
// shows the turn. They are siblings, so each angle can be read on its own. The base SetUp must
// come first, as it makes the canvas.
class SteeringWheelTest : public OnScreenControlsTest {
 protected:
  void SetUp() override {
    OnScreenControlsTest::SetUp();
    GameObject* handle = GameObject::Create("Handle");
    handle->transform()->SetParent(canvas->transform());
    handle->AddComponent<RectTransform>()->sizeDelta = glm::vec2(300.0f);
    GameObject* visible = GameObject::Create("Wheel");
    visible->transform()->SetParent(canvas->transform());
    visible->AddComponent<RectTransform>()->sizeDelta = glm::vec2(300.0f);
    wheel = handle->AddComponent<MobileSteering_Master>();
    wheel->SteeringObject = visible;
    centre = handle->GetComponent<RectTransform>()->ToCanvas(glm::vec2(0.0f));
    Frame();
  }
  // The pointer at 100 units from the centre, turned clockwise from the top by the given degrees.
  PointerEventData At(float clockwise) {
    // Sine for x and cosine for y put 0 at the top and 90 at the right, the opposite sense to the
    // transform's z angle.
    const float r = glm::radians(clockwise);
    PointerEventData e;
    e.position = centre + 100.0f * glm::vec2(std::sin(r), std::cos(r));
    return e;
  }
  // Takes hold at the top, the angle from which TurnTo starts counting.
  void Grab() {
    wheel->OnPointerDown(At(0));
    wheel->OnBeginDrag(At(0));
  }
  // Turned in small steps, a frame each, as a finger would.
  void TurnTo(float clockwise) {
    // Steps of 2 degrees with the exact angle last: 45 is reached through 2 to 44 and then 45,
    // which makes 23 frames. Other checks depend on this step size.
    const float step = clockwise >= 0 ? 2.0f : -2.0f;
    for (float a = step; std::fabs(a) < std::fabs(clockwise); a += step) {
      wheel->OnDrag(At(a));
      Frame();
    }
    wheel->OnDrag(At(clockwise));
    Frame();
  }
  void LetGo(float clockwise) {
    wheel->OnPointerUp(At(clockwise));
    wheel->OnEndDrag(At(clockwise));
  }
  // Wrapped because a clockwise turn may be read as nearly a full circle: 315 becomes -45.
  float VisibleAngle() const { return MobileSteering_Master::Wrap(wheel->SteeringObject->transform()->localEulerAngles().z); }
  float HandleAngle() const { return MobileSteering_Master::Wrap(wheel->transform()->localEulerAngles().z); }

  MobileSteering_Master* wheel = nullptr;
  glm::vec2 centre{0.0f};
};

TEST_F(SteeringWheelTest, WrapBringsAnglesToAHalfTurnEachWay) {
  // The result lies above -180 and up to 180: 180 stays, 181 turns into -179, and whole turns drop
  // out, so 720 is 0.
  for (auto [in, out] : {std::pair{0.0f, 0.0f}, {180.0f, 180.0f}, {181.0f, -179.0f}, {315.0f, -45.0f},
                         {-45.0f, -45.0f}, {720.0f, 0.0f}, {-190.0f, 170.0f}})
    EXPECT_FLOAT_EQ(MobileSteering_Master::Wrap(in), out) << in;
}

TEST_F(SteeringWheelTest, WheelAngleGivesTheSteeringValue) {
  // The value is the clockwise angle divided by 45, so a quarter turn gives 2, not 1.
  for (auto [clockwise, value] : {std::pair{45.0f, 1.0f}, {90.0f, 2.0f}, {-45.0f, -1.0f}, {-90.0f, -2.0f}}) {
    Grab();
    EXPECT_TRUE(controls->SteeringDirections);
    TurnTo(clockwise);
    Frame();
    EXPECT_NEAR(VisibleAngle(), -clockwise, 0.05f) << clockwise;
    EXPECT_NEAR(wheel->steeringAngle, value, 1e-3f) << clockwise;
    EXPECT_NEAR(controls->_SteeringDirections.x, value, 1e-3f) << clockwise;
    EXPECT_EQ(wheel->isRight, value > 0) << clockwise;
    EXPECT_EQ(wheel->isLeft, value < 0) << clockwise;
    LetGo(clockwise);
    // The steering flag falls at once, while the wheel is still on its way back.
    EXPECT_FALSE(controls->SteeringDirections);
    Run(1.0f);
    // Fatal, because an angle left over here would falsify the next case of the loop.
    ASSERT_EQ(wheel->steeringAngle, 0.0f) << clockwise;
  }
}

// Past a quarter turn the visible wheel stops while the handle follows the finger.
TEST_F(SteeringWheelTest, OverTurnFreezesTheVisibleWheel) {
  Grab();
  TurnTo(120.0f);
  Frame();
  EXPECT_TRUE(wheel->FreezeRotating);
  EXPECT_NEAR(HandleAngle(), -120.0f, 0.05f);
  // The wheel stops at the first step beyond 90, which is 92 with TurnTo's steps of 2; another
  // step size would change this number.
  EXPECT_NEAR(VisibleAngle(), -92.0f, 0.05f);
  // The tolerance covers both 90 / 45 = 2 and 92 / 45 = 2.04.
  EXPECT_NEAR(controls->_SteeringDirections.x, 2.0f, 0.05f);
  EXPECT_NEAR(wheel->oldDebuggerAngle, 120.0f, 0.05f);
  // How far the handle has gone past the quarter turn: 120 - 90 = 30.
  EXPECT_NEAR(wheel->debuggerAngleDifference, 30.0f, 0.05f);
}

// Let go, both wheel and handle come back by a quarter of the remaining angle per frame and
// snap to the centre within a degree.
TEST_F(SteeringWheelTest, ReturnsToTheCentreWhenLetGo) {
  Grab();
  TurnTo(120.0f);
  LetGo(120.0f);
  EXPECT_TRUE(wheel->isReset);
  // Taken from the wheel, so the sign follows its own convention; the loop then repeats the
  // expected decay beside it.
  float expected = wheel->debuggerAngle;
  int frames = 0;
  // The limit of 60 frames ends the loop even if the reset never finishes.
  while (wheel->isReset && frames < 60) {
    Frame();
    ++frames;
    expected *= 0.75f;
    if (std::fabs(expected) <= 1.0f) expected = 0.0f;
    EXPECT_NEAR(wheel->debuggerAngle, expected, 1e-3f) << frames;
    EXPECT_NEAR(HandleAngle(), expected, 0.05f) << frames;
    // The visible wheel had stopped at 92 degrees but joins the handle in the very first frame, at
    // 120 x 0.75 = 90.
    EXPECT_NEAR(VisibleAngle(), expected, 0.05f) << frames;
  }
  EXPECT_EQ(frames, 17);  // 120 x 0.75^17 < 1
  EXPECT_FALSE(wheel->FreezeRotating);
  EXPECT_EQ(wheel->oldDebuggerAngle, 0.0f);
  Frame();
  EXPECT_EQ(controls->_SteeringDirections.x, 0.0f);
}

// A pointer on the very centre gives no direction: the wheel keeps its angle.
TEST_F(SteeringWheelTest, PointerOnTheCentreLeavesTheWheel) {
  Grab();
  TurnTo(30.0f);
  PointerEventData e;
  // The offset from the centre is then zero, which has no angle; dividing by its length would give
  // a value that is not finite.
  e.position = centre;
  wheel->OnDrag(e);
  Frame();
  EXPECT_NEAR(VisibleAngle(), -30.0f, 0.05f);
  EXPECT_TRUE(std::isfinite(wheel->steeringAngle));
}

// The first pad's left stick scrolls the view sideways at the speed factor per second.
TEST_F(OnScreenControlsTest, PadScrollsTheViewSideways) {
  GameObject* view = GameObject::Create("View");
  view->transform()->SetParent(canvas->transform());
  // The view is 400 wide and the content 1400, which leaves 1000 units to scroll.
  view->AddComponent<RectTransform>()->sizeDelta = glm::vec2(400.0f, 200.0f);
  auto* scroll = view->AddComponent<ScrollRect>();
  GameObject* content = GameObject::Create("Content");
  content->transform()->SetParent(view->transform());
  auto* cr = content->AddComponent<RectTransform>();
  cr->sizeDelta = glm::vec2(1400.0f, 200.0f);
  // Anchored at the top left corner, so scrolling starts from the left end, at position 0.
  cr->anchorMin = cr->anchorMax = cr->pivot = glm::vec2(0.0f, 1.0f);
  scroll->content = cr;

  LogCapture log;
  // Connected before the component is made, because it looks for a pad only at its start.
  Gamepad& pad = Input::current()->ConnectGamepad(1, "Scroll Pad");
  auto* gamepad = GameObject::Create("Gamepad")->AddComponent<Gamepad_Controller_Master>();
  gamepad->scrollRect = scroll;
  gamepad->GamepadSpeedFactor = 0.5f;
  Frame();
  EXPECT_TRUE(gamepad->isGamepadAvailable);
  EXPECT_TRUE(log.Contains("Scroll Pad"));
  pad.leftStick = glm::vec2(1.0f, 0.0f);
  Run(1.0f);
  // One second at a factor of 0.5 is half of the whole way, 500 of the 1000 units. The tolerance
  // leaves room for about a frame more or less.
  EXPECT_NEAR(scroll->normalizedPosition().x, 0.5f, 0.02f);
  EXPECT_TRUE(log.Contains("leftStick.right.isPressed"));
  pad.leftStick = glm::vec2(-1.0f, 0.0f);
  Run(2.0f);
  // Two seconds to the left would go from 0.5 to -0.5; the position stops at exactly 0.
  EXPECT_EQ(scroll->normalizedPosition().x, 0.0f);
  // Unplugged, the stick does nothing and nothing breaks.
  Input::current()->Disconnect(1);
  Run(0.1f);
  EXPECT_EQ(scroll->normalizedPosition().x, 0.0f);
}

// With no pad at the start, pads plugged in later are not looked for.
TEST_F(OnScreenControlsTest, NoPadAtTheStartMeansNoScrolling) {
  auto* gamepad = GameObject::Create("Gamepad")->AddComponent<Gamepad_Controller_Master>();
  Frame();
  EXPECT_FALSE(gamepad->isGamepadAvailable);
  // The stick is pushed fully right, which would be logged if this pad were being read.
  Input::current()->ConnectGamepad(2, "Late Pad").leftStick = glm::vec2(1.0f, 0.0f);
  LogCapture log;
  Run(0.2f);
  // No view is attached here, so the log line is the only sign of scrolling to look for.
  EXPECT_FALSE(log.Contains("leftStick.right.isPressed"));
}

}  // namespace
