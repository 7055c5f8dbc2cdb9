/*
 * Drives the UI through the whole engine: a test builds boxes under one canvas, queues mouse or
 * key events, steps a frame and then reads the state of the components. The screen is half the
 * reference size, so canvas units and pixels differ and a missed conversion shows up as a wrong
 * position. Tests give points in canvas units and the fixture turns them into pixels. Layout,
 * sprite look-up and clip sampling are also called directly, without input.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL_keycode.h>

#include "engine/core/GameObject.h"
#include "engine/platform/InputEvents.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "support/EngineFixture.h"

using namespace velmora;

namespace {

// Counts the pointer events that reach its object. It sits beside a Button on the same object,
// which also shows that one press is delivered to both handlers.
struct PressProbe : Component, PointerHandler {
  int downs = 0, ups = 0, enters = 0, exits = 0;
  void OnPointerDown(const PointerEventData&) override { ++downs; }
  void OnPointerUp(const PointerEventData&) override { ++ups; }
  void OnPointerEnter(const PointerEventData&) override { ++enters; }
  void OnPointerExit(const PointerEventData&) override { ++exits; }
};

// Holds the canvas and the event system that the tests share. Queued input has no effect on the
// checks until Frame() steps the engine, so a test pushes first, steps next and checks last.
class UiTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    Screen::SetSize(960, 540);  // half the reference: every canvas unit is half a pixel
    canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<RectTransform>();
    events = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
  }
  void TearDown() override {
    // The screen size is static and outlives the fixture, so it is put back for whichever test
    // runs next in this process.
    Screen::SetSize(Screen::kReferenceWidth, Screen::kReferenceHeight);
    EngineFixture::TearDown();
  }
  // A child box of the canvas at a centre (canvas units) with a size.
  GameObject* Box(const std::string& name, glm::vec2 center, glm::vec2 size, GameObject* parent = nullptr) {
    GameObject* o = GameObject::Create(name);
    o->transform()->SetParent((parent ? parent : canvas)->transform(), false);
    auto* r = o->AddComponent<RectTransform>();
    // Both anchors sit on the parent's lower left corner, so the offset is counted from there,
    // also when the parent is another box. A test that wants other anchors overwrites them
    // afterwards.
    r->anchorMin = r->anchorMax = glm::vec2(0.0f);
    r->anchoredPosition = center;
    r->sizeDelta = size;
    o->AddComponent<Image>();
    return o;
  }
  void Push(InputEvent::Type t, glm::vec2 canvasPoint, int button = 1) {
    InputEvent e;
    e.type = t;
    e.button = button;
    // Events carry window pixels: the canvas point (200, 200) is sent as pixel (100, 100). The
    // factor must match the screen size chosen in SetUp.
    e.position = canvasPoint * 0.5f;
    InputEvents::Push(e);
  }
  void Key(int32_t key) {
    InputEvent e;
    // Only the key going down is sent; no release follows.
    e.type = InputEvent::Type::KeyDown;
    e.key = key;
    InputEvents::Push(e);
  }
  void Frame() { engine->Step(1.0f / 60.0f); }

  GameObject* canvas = nullptr;
  EventSystem* events = nullptr;
};

}  // namespace

TEST_F(UiTest, RectsScaleWithTheWindowAndNest) {
  EXPECT_FLOAT_EQ(canvas->GetComponent<Canvas>()->scaleFactor(), 0.5f);
  EXPECT_EQ(canvas->GetComponent<Canvas>()->size(), glm::vec2(1920, 1080));
  GameObject* panel = Box("Panel", {960, 540}, {400, 200});
  GameObject* child = Box("Child", {0, 0}, {0, 0}, panel);
  auto* cr = child->GetComponent<RectTransform>();
  // The panel spans 760 to 1160 across and 440 to 640 up. Anchors from 0.5 to 1 across and 0 to 1
  // up, with a zero sizeDelta, give the child exactly the panel's right half: from (960, 440), 200
  // by 200.
  cr->anchorMin = {0.5f, 0.0f};
  cr->anchorMax = {1.0f, 1.0f};
  cr->pivot = {0.0f, 0.0f};
  UiRect r = cr->CanvasRect();
  EXPECT_EQ(r.min, glm::vec2(960, 440));
  EXPECT_EQ(r.size, glm::vec2(200, 200));
  panel->transform()->SetLocalScale(glm::vec3(0.0f));
  EXPECT_EQ(cr->CanvasRect().size, glm::vec2(0, 0)) << "a menu scaled to zero is laid out but invisible";
  panel->transform()->SetLocalScale(glm::vec3(1.0f));
  // The child's pivot is its lower left corner, (960, 440), and the panel's is its centre, (960,
  // 540), which makes the difference (0, -100).
  EXPECT_EQ(cr->PositionIn(*panel->GetComponent<RectTransform>()), glm::vec2(0, -100));
}

TEST_F(UiTest, ATurnAboutTheViewAxisTurnsTheBoxAndItsChildrenAboutItsPivot) {
  GameObject* dial = Box("Dial", {960, 540}, {200, 200});
  GameObject* needle = Box("Needle", {0, 0}, {10, 80}, dial);
  auto* nr = needle->GetComponent<RectTransform>();
  nr->anchorMin = nr->anchorMax = {0.5f, 0.5f};
  nr->pivot = {0.5f, 0.0f};  // turns about its foot at the dial's centre
  needle->transform()->SetLocalEulerAngles({0, 0, 90});
  // The point is given relative to the needle's pivot. A quarter turn anticlockwise takes (0, 80)
  // to (-80, 0), and from the foot at (960, 540) that is (880, 540).
  glm::vec2 tip = nr->ToCanvas({0, 80});
  EXPECT_NEAR(tip.x, 880, 1e-3f);
  EXPECT_NEAR(tip.y, 540, 1e-3f);
  EXPECT_FLOAT_EQ(nr->CanvasAngle(), 90);
  glm::vec2 back = nr->FromCanvas(tip);
  EXPECT_NEAR(back.x, 0, 1e-3f);
  EXPECT_NEAR(back.y, 80, 1e-3f);
  // The angles of parent and child add up: -90 + 90 = 0, so the needle stands upright again with
  // its tip at (960, 620).
  dial->transform()->SetLocalEulerAngles({0, 0, -90});
  EXPECT_NEAR(nr->CanvasAngle(), 0, 1e-4f);
  tip = nr->ToCanvas({0, 80});
  EXPECT_NEAR(tip.x, 960, 1e-3f);
  EXPECT_NEAR(tip.y, 620, 1e-3f);
  // A square turned by a quarter about its centre covers the same area, so the bounds stay 200
  // wide and still begin at 440.
  UiRect bounds = dial->GetComponent<RectTransform>()->CanvasRect();
  EXPECT_NEAR(bounds.size.x, 200, 1e-3f);
  EXPECT_NEAR(bounds.min.y, 440, 1e-3f);
}

TEST_F(UiTest, PressSelectsReleaseClicksAndAnOverlayBlocks) {
  GameObject* a = Box("A", {200, 200}, {100, 100});
  GameObject* b = Box("B", {600, 200}, {100, 100});
  auto* ba = a->AddComponent<Button>();
  auto* probe = a->AddComponent<PressProbe>();
  b->AddComponent<Button>();
  int clicks = 0;
  ba->onClick.AddListener([&] { ++clicks; });

  Push(InputEvent::Type::MouseMove, {200, 200});
  Push(InputEvent::Type::MouseDown, {200, 200});
  Frame();
  // Selection is checked before any release is sent, because it belongs to the press and the click
  // to the release.
  EXPECT_EQ(events->currentSelectedGameObject(), a);
  EXPECT_EQ(probe->downs, 1);
  EXPECT_EQ(probe->enters, 1);
  // Five units to the side is still inside A, which spans 150 to 250, so this release counts as a
  // click.
  Push(InputEvent::Type::MouseUp, {205, 200});
  Frame();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(probe->ups, 1);

  Push(InputEvent::Type::MouseDown, {200, 200});
  Push(InputEvent::Type::MouseUp, {600, 200});
  Frame();
  EXPECT_EQ(clicks, 1) << "released elsewhere";

  Push(InputEvent::Type::MouseDown, {1000, 900});
  Frame();
  EXPECT_EQ(events->currentSelectedGameObject(), nullptr) << "empty space clears the selection";

  // Covers the whole canvas and is created after the buttons, which puts it above them. It has no
  // handler of its own; its image alone is enough to stop the press.
  Box("Fade", {960, 540}, {1920, 1080});
  Push(InputEvent::Type::MouseDown, {200, 200});
  Push(InputEvent::Type::MouseUp, {200, 200});
  Frame();
  EXPECT_EQ(clicks, 1) << "a raycast image on top catches the press";
  EXPECT_EQ(probe->exits, 1);
}

TEST_F(UiTest, KeysMoveTheSelectionAndSubmitIt) {
  GameObject* left = Box("Left", {200, 500}, {100, 100});
  GameObject* right = Box("Right", {700, 500}, {100, 100});
  GameObject* below = Box("Below", {700, 100}, {100, 100});
  left->AddComponent<Button>();
  int rightClicks = 0;
  right->AddComponent<Button>()->onClick.AddListener([&] { ++rightClicks; });
  below->AddComponent<Button>();
  events->SetSelectedGameObject(left);
  // Both keys arrive in one frame and must be handled in order: the arrow moves the selection
  // first, so Return submits the right button and not the left one.
  Key(SDLK_RIGHT);
  Key(SDLK_RETURN);
  Frame();
  EXPECT_EQ(events->currentSelectedGameObject(), right);
  EXPECT_EQ(rightClicks, 1);
  // Canvas y grows upwards, so the box at y 100 lies below the one at y 500.
  events->Navigate(MoveDirection::Down);
  EXPECT_EQ(events->currentSelectedGameObject(), below);
  events->Navigate(MoveDirection::Down);
  EXPECT_EQ(events->currentSelectedGameObject(), below) << "nothing further down";
}

TEST_F(UiTest, DraggingAScrollViewCancelsTheClickUnlessItIsSwitchedOff) {
  GameObject* view = Box("View", {500, 500}, {400, 200});
  auto* scroll = view->AddComponent<ScrollRect>();
  GameObject* content = Box("Content", {0, 0}, {1200, 200}, view);
  auto* cr = content->GetComponent<RectTransform>();
  // Anchor and pivot on the top left corner make an offset of 0 the start of the content. The
  // content then spans 300 to 1500 across, and the item's centre falls on (450, 500), where the
  // press lands.
  cr->anchorMin = cr->anchorMax = cr->pivot = glm::vec2(0.0f, 1.0f);
  scroll->content = cr;
  scroll->vertical = false;
  int moves = 0, clicks = 0;
  scroll->onValueChanged.AddListener([&](glm::vec2) { ++moves; });
  GameObject* item = Box("Item", {150, 100}, {100, 100}, content);
  item->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });

  Push(InputEvent::Type::MouseDown, {450, 500});
  Push(InputEvent::Type::MouseMove, {400, 500});
  Push(InputEvent::Type::MouseMove, {300, 500});
  Push(InputEvent::Type::MouseUp, {300, 500});
  Frame();
  // The pointer went from 450 to 300, so the content moved by -150. The item moved along and its
  // centre is now at 300, under the release, so the missing click is due to the drag and not to a
  // release elsewhere.
  EXPECT_EQ(cr->anchoredPosition.x, -150.0f);
  EXPECT_GE(moves, 1);
  EXPECT_EQ(clicks, 0);
  scroll->MoveContent({-5000, 0});
  // The content is 1200 wide and the view 400, so the furthest offset is 400 - 1200 = -800.
  EXPECT_EQ(cr->anchoredPosition.x, -800.0f) << "clamped to the content's travel";

  scroll->MoveContent({5000, 0});
  scroll->SetEnabled(false);
  // The content is back at its start. The release at 430 is still inside the item, which spans 400
  // to 500, and with the scroll view disabled the button gets its click.
  Push(InputEvent::Type::MouseDown, {450, 500});
  Push(InputEvent::Type::MouseMove, {430, 500});
  Push(InputEvent::Type::MouseUp, {430, 500});
  Frame();
  EXPECT_EQ(cr->anchoredPosition.x, 0.0f);
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, SliderLayoutAnimatorAndSprites) {
  GameObject* s = Box("Slider", {500, 500}, {400, 40});
  auto* slider = s->AddComponent<Slider>();
  slider->maxValue = 10;
  slider->wholeNumbers = true;
  float heard = -1;
  slider->onValueChanged.AddListener([&](float v) { heard = v; });
  Push(InputEvent::Type::MouseDown, {400, 500});
  Frame();
  // The slider spans 300 to 700, so 400 is a quarter of the way: 2.5 of 10, which becomes 3 as a
  // whole number.
  EXPECT_EQ(slider->value, 3.0f);
  EXPECT_EQ(heard, 3.0f);
  // The value is still clamped to the maximum, but the listener keeps the 3 it heard last.
  slider->SetValueWithoutNotify(20);
  EXPECT_EQ(slider->value, 10.0f);
  EXPECT_EQ(heard, 3.0f);

  GameObject* list = Box("List", {960, 540}, {300, 0});
  auto* layout = list->AddComponent<VerticalLayoutGroup>();
  layout->spacing = 10;
  layout->padding = {5, 5, 20, 20};
  layout->fitContent = true;
  GameObject* r1 = Box("R1", {0, 0}, {50, 40}, list);
  GameObject* hidden = Box("Hidden", {0, 0}, {50, 40}, list);
  GameObject* r2 = Box("R2", {0, 0}, {50, 60}, list);
  hidden->SetActive(false);
  layout->Apply();
  EXPECT_EQ(r1->GetComponent<RectTransform>()->anchoredPosition, glm::vec2(5, -20));
  // Offsets run down from the list's top left corner: 20 padding + 40 for R1 + 10 spacing = 70.
  // The inactive row takes neither height nor spacing; counted in, it would push R2 to -120. The
  // fitted height is 20 + 40 + 10 + 60 + 20 = 150.
  EXPECT_EQ(r2->GetComponent<RectTransform>()->anchoredPosition, glm::vec2(5, -70));
  EXPECT_EQ(list->GetComponent<RectTransform>()->sizeDelta.y, 150.0f);

  auto* anim = list->AddComponent<Animator>();
  AnimationClip clip;
  // The clip is sampled at the value of this parameter. At 0.25, halfway between the keys (0, 0)
  // and (0.5, 2), the scale is 1.
  clip.timeParameter = "MotionTime";
  clip.curves.push_back({"R1", "localScale", {{0, 0}, {0.5f, 2}, {1, 1}}});
  anim->clips.push_back(clip);
  anim->SetFloat("MotionTime", 0.25f);
  Frame();
  EXPECT_FLOAT_EQ(r1->transform()->localScale().x, 1.0f);
  anim->SetFloat("MotionTime", 7.0f);
  anim->Sample();
  EXPECT_FLOAT_EQ(r1->transform()->localScale().y, 1.0f) << "time is clamped to the clip";

  // An assertion that ends the test, because the next line dereferences the result.
  ASSERT_NE(SpriteLibrary::Find("Button_Rounded"), nullptr);
  EXPECT_EQ(SpriteLibrary::Find("Button_Rounded")->shape, "roundedRect");
  EXPECT_NE(SpriteLibrary::FindInAtlas("Menus", "Check"), nullptr);
  EXPECT_EQ(SpriteLibrary::FindInAtlas("Menus", "Circle"), nullptr);
}

TEST_F(UiTest, AClipWithALengthPlaysByItselfFromEachEnable) {
  GameObject* rig = GameObject::Create("Rig");
  auto* anim = rig->AddComponent<Animator>();
  AnimationClip clip;
  clip.length = 2.0f;
  // The empty path targets the animator's own object. Key times are shares of the clip's length:
  // after 1 s of 2 the clip stands at 0.5, which gives x = 5 and an angle of 40.
  clip.curves.push_back({"", "localPosition.x", {{0, 0}, {1, 10}}});
  clip.curves.push_back({"", "localEulerAngles.y", {{0, 20}, {1, 60}}});
  anim->clips.push_back(clip);
  engine->RunFor(1.0f);
  EXPECT_NEAR(rig->transform()->localPosition().x, 5.0f, 0.1f);
  EXPECT_NEAR(rig->transform()->localEulerAngles().y, 40.0f, 0.5f);
  engine->RunFor(2.0f);
  EXPECT_FLOAT_EQ(rig->transform()->localPosition().x, 10.0f) << "a clip played once holds its end";
  anim->SetEnabled(false);
  anim->SetEnabled(true);
  engine->RunFor(0.5f);
  EXPECT_NEAR(rig->transform()->localPosition().x, 2.5f, 0.1f) << "enabling starts it over";
  // Set on the animator's element, since push_back stored a copy of the local clip. By the check
  // 2.5 s have passed since the enable, which wraps to 0.5 s, a share of 0.25 and x = 2.5.
  anim->clips[0].loop = true;
  engine->RunFor(2.0f);
  EXPECT_NEAR(rig->transform()->localPosition().x, 2.5f, 0.1f) << "a looping clip wraps";
}

TEST_F(UiTest, InputFieldShowsItsTextOrItsHintThroughItsLabels) {
  GameObject* box = Box("Field", {500, 300}, {400, 80});
  auto* field = box->AddComponent<InputField>();
  auto* shown = Box("Text", {0, 0}, {380, 80}, box)->AddComponent<Text>();
  auto* hint = Box("Placeholder", {0, 0}, {380, 80}, box)->AddComponent<Text>();
  // The field draws through these two labels: its text goes to the first, its hint and the hint's
  // colour to the second. The hint is enabled only while the text is empty, and the labels are
  // read after a frame.
  field->textComponent = shown;
  field->placeholderComponent = hint;
  field->placeholder = "Username...";
  field->placeholderColor = Color(1, 0, 0, 1);
  Frame();
  EXPECT_EQ(shown->text, "");
  EXPECT_TRUE(hint->enabled());
  EXPECT_EQ(hint->text, "Username...");
  EXPECT_EQ(hint->color, Color(1, 0, 0, 1));
  // Text written by an update is drawn in that frame, and the hint gives way to it.
  field->text = "Player_#42";
  Frame();
  EXPECT_EQ(shown->text, "Player_#42");
  EXPECT_FALSE(hint->enabled());
  field->text.clear();
  Frame();
  EXPECT_TRUE(hint->enabled());
}
