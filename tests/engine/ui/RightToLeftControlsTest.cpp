#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "support/EngineFixture.h"

using namespace velmora;

namespace {

class RightToLeftControlsTest : public EngineFixture {
 protected:
  // A box at the root (at the origin, pivot at its left end) or inside a parent.
  RectTransform* Box(const std::string& name, GameObject* parent, glm::vec2 anchor, float x, glm::vec2 size) {
    GameObject* o = GameObject::Create(name);
    if (parent) o->transform()->SetParent(parent->transform(), false);
    auto* box = o->AddComponent<RectTransform>();
    box->anchorMin = box->anchorMax = anchor;
    box->pivot = {parent ? 0.5f : 0.0f, 0.5f};
    box->anchoredPosition = {x, 0};
    box->sizeDelta = size;
    return box;
  }
};

}  // namespace

// A 0..10 slider 400 wide: a press at a point gives the value of the share of the slider between
// the fill's start and the point; the fill spans from its start side to the handle; an arrow key
// towards the fill's growth raises the value.
TEST_F(RightToLeftControlsTest, ASliderFillsFromItsStartSideAndRisesTowardsTheFillsGrowth) {
  struct Case {
    bool rightToLeft;
    float pressX;           // canvas units from the slider's left end
    float value;            // the value the press gives
    float fillMin, fillMax;  // the fill's horizontal anchors
    MoveDirection key;
    float afterKey;
  } cases[] = {
      {false, 100, 2.5f, 0.0f, 0.25f, MoveDirection::Right, 3.5f},
      {false, 100, 2.5f, 0.0f, 0.25f, MoveDirection::Left, 1.5f},
      {true, 100, 7.5f, 0.25f, 1.0f, MoveDirection::Left, 8.5f},
      {true, 100, 7.5f, 0.25f, 1.0f, MoveDirection::Right, 6.5f},
      {true, 400, 0.0f, 1.0f, 1.0f, MoveDirection::Right, 0.0f},
      {true, -50, 10.0f, 0.0f, 1.0f, MoveDirection::Left, 10.0f},
      {false, 450, 10.0f, 0.0f, 1.0f, MoveDirection::Right, 10.0f},
  };
  for (const Case& c : cases) {
    RectTransform* box = Box("Slider", nullptr, {0, 0}, 0, {400, 20});
    RectTransform* fill = Box("Fill", box->gameObject(), {0, 0}, 0, {0, 0});
    RectTransform* handle = Box("Handle", box->gameObject(), {0, 0.5f}, 0, {40, 40});
    auto* slider = box->gameObject()->AddComponent<Slider>();
    slider->maxValue = 10;
    slider->fillRect = fill;
    slider->handleRect = handle;
    slider->SetRightToLeft(c.rightToLeft);
    const std::string where = std::string(c.rightToLeft ? "right to left" : "left to right") + ", press at " +
                              std::to_string(c.pressX);

    PointerEventData press;
    press.position = {c.pressX, 0};
    slider->OnPointerDown(press);
    EXPECT_NEAR(slider->value, c.value, 1e-4f) << where;
    EXPECT_NEAR(fill->anchorMin.x, c.fillMin, 1e-4f) << where;
    EXPECT_NEAR(fill->anchorMax.x, c.fillMax, 1e-4f) << where;
    // The handle sits at the fill's moving end, which is under the pointer.
    const float end = c.rightToLeft ? fill->anchorMin.x : fill->anchorMax.x;
    EXPECT_NEAR(handle->anchorMin.x, end, 1e-4f) << where;
    EXPECT_NEAR(handle->CanvasRect().center().x, glm::clamp(c.pressX, 0.0f, 400.0f), 1e-2f) << where;

    // A drag towards the fill's growth raises the value.
    PointerEventData drag;
    drag.position = {c.pressX + (c.rightToLeft ? -40.0f : 40.0f), 0};
    const float before = slider->value;
    slider->OnDrag(drag);
    EXPECT_NEAR(slider->value, std::min(10.0f, before + 1.0f), 1e-4f) << where;

    slider->SetValueWithoutNotify(c.value);
    EXPECT_TRUE(slider->OnMove(c.key));
    EXPECT_NEAR(slider->value, c.afterKey, 1e-4f) << where;
  }
}

// A switch drawn as a pill with a grey knob at its left and, while on, a lit pill with a white
// knob at its right: right to left the knobs trade sides, and back again exactly.
TEST_F(RightToLeftControlsTest, ASwitchsOnKnobSitsAtTheEndOfItsDirection) {
  RectTransform* box = Box("Switch", nullptr, {0, 0}, 0, {120, 60});
  RectTransform* offKnob = Box("Knob", box->gameObject(), {0, 0.5f}, 30, {48, 48});
  RectTransform* lit = Box("On", box->gameObject(), {0, 0}, 0, {0, 0});
  lit->anchorMax = {1, 1};
  RectTransform* onKnob = Box("Knob", lit->gameObject(), {1, 0.5f}, -30, {48, 48});
  auto* toggle = box->gameObject()->AddComponent<Toggle>();
  toggle->graphic = lit->gameObject();
  const float middle = box->CanvasRect().center().x;
  const UiRect switchBefore = box->CanvasRect();

  struct Case {
    bool rightToLeft;
    bool on;
    bool knobOnTheRight;
  } cases[] = {
      {false, false, false}, {false, true, true}, {true, false, true},
      {true, true, false},   {true, true, false}, {false, true, true},
  };
  for (const Case& c : cases) {
    toggle->SetRightToLeft(c.rightToLeft);
    toggle->SetIsOn(c.on);
    EXPECT_EQ(lit->gameObject()->activeSelf(), c.on);
    const RectTransform* knob = c.on ? onKnob : offKnob;
    const float x = knob->CanvasRect().center().x;
    EXPECT_NEAR(std::abs(x - middle), 30.0f, 1e-3f);
    EXPECT_EQ(x > middle, c.knobOnTheRight) << (c.rightToLeft ? "right to left, " : "left to right, ")
                                            << (c.on ? "on" : "off");
    EXPECT_EQ(lit->CanvasRect().size.x, 120.0f);
  }
  EXPECT_EQ(box->CanvasRect().min, switchBefore.min) << "the row places the switch itself";
  EXPECT_EQ(offKnob->anchorMin, glm::vec2(0, 0.5f));
  EXPECT_EQ(offKnob->anchoredPosition, glm::vec2(30, 0));
  EXPECT_EQ(onKnob->pivot, glm::vec2(0.5f, 0.5f));
  EXPECT_EQ(onKnob->anchoredPosition, glm::vec2(-30, 0));
}
