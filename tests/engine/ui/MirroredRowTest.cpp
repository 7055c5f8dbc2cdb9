/*
 * Lays out a row with a caption, an arrow and a centred value, switches the row to right to left
 * and back, and compares the children's boxes, text alignments and image flag. The boxes are
 * measured before the switch, because each mirrored place is worked out from the old one. The way
 * back is checked on the caption's raw anchor, pivot and offset instead.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/MirroredRow.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"

using namespace velmora;

using MirroredRowTest = EngineFixture;

// A caption on the left and an arrow at the right end trade sides and faces when the row reads
// right to left, and come back exactly when it reads left to right again.
TEST_F(MirroredRowTest, ChildrenTradeSidesAlignmentsAndFaces) {
  GameObject* row = GameObject::Create("Row");
  auto* rowBox = row->AddComponent<RectTransform>();
  rowBox->sizeDelta = {1000, 90};
  auto* mirror = row->AddComponent<MirroredRow>();
  auto child = [&](const std::string& name, glm::vec2 anchor, float pivot, float x, glm::vec2 size) {
    GameObject* o = GameObject::Create(name);
    o->transform()->SetParent(row->transform(), false);
    auto* box = o->AddComponent<RectTransform>();
    box->anchorMin = box->anchorMax = anchor;
    box->pivot = {pivot, 0.5f};
    box->anchoredPosition = {x, 0};
    box->sizeDelta = size;
    return o;
  };
  GameObject* caption = child("Caption", {0, 0.5f}, 0.0f, 20, {600, 60});
  Text* text = caption->AddComponent<Text>();
  text->alignment = TextAnchor::MiddleLeft;
  GameObject* arrow = child("Next", {1, 0.5f}, 0.5f, -28, {56, 56});
  Image* picture = arrow->AddComponent<Image>();
  GameObject* value = child("Value", {1, 0.5f}, 0.5f, -148, {240, 56});
  value->AddComponent<Text>()->alignment = TextAnchor::MiddleCenter;

  const UiRect captionBefore = caption->GetComponent<RectTransform>()->CanvasRect();
  const UiRect arrowBefore = arrow->GetComponent<RectTransform>()->CanvasRect();
  const float middle = rowBox->CanvasRect().center().x;
  // A second flip would put the children back where they were, so repeating the same direction
  // must change nothing.
  mirror->SetRightToLeft(true);
  mirror->SetRightToLeft(true);  // once only
  for (auto [o, before] : {std::pair{caption, captionBefore}, std::pair{arrow, arrowBefore}}) {
    const UiRect after = o->GetComponent<RectTransform>()->CanvasRect();
    // Reflection turns the old right edge into the new left edge. Measured from the row's left
    // end, the caption spans 20 to 620 and the middle is 500, so its new left edge is 2 * 500 -
    // 620 = 380.
    EXPECT_NEAR(after.min.x, 2 * middle - before.max().x, 1e-3f) << o->name;
    EXPECT_NEAR(after.size.x, before.size.x, 1e-3f) << o->name;
    EXPECT_NEAR(after.min.y, before.min.y, 1e-3f) << o->name;
  }
  EXPECT_EQ(text->alignment, TextAnchor::MiddleRight);
  // Centred text has no opposite side, so its alignment stays as it was.
  EXPECT_EQ(value->GetComponent<Text>()->alignment, TextAnchor::MiddleCenter);
  EXPECT_TRUE(picture->mirrored);

  mirror->SetRightToLeft(false);
  const RectTransform* box = caption->GetComponent<RectTransform>();
  EXPECT_EQ(box->anchorMin, glm::vec2(0, 0.5f));
  EXPECT_EQ(box->pivot, glm::vec2(0, 0.5f));
  EXPECT_EQ(box->anchoredPosition, glm::vec2(20, 0));
  EXPECT_EQ(text->alignment, TextAnchor::MiddleLeft);
  EXPECT_FALSE(picture->mirrored);
}
