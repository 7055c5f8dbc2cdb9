/*
 * Tests the icons that the minimap places on its edge for distant items. The fixture builds the
 * master, a car at the origin and two containers; tests register items with their icons, call
 * Adopt and read the icons' state and position. Fixed places and race items use separate lists and
 * containers.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/world/minimap/MinimapIndicators_Master.h"
#include "support/EngineFixture.h"

using namespace velmora;

namespace {

class EdgeIcons : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    master = GameObject::Create("Minimap")->AddComponent<MinimapIndicators_Master>();
    car = GameObject::Create("Car");
    // Walks over the addresses of both fields so that each gets its own container. The 400 by 300
    // size gives an ellipse with half axes of 200 and 150.
    for (auto* c : {&master->staticMiniMapIndicators, &master->dynamicMiniMapIndicators}) {
      GameObject* o = GameObject::Create("Container");
      o->AddComponent<RectTransform>()->sizeDelta = glm::vec2(400.0f, 300.0f);
      *c = o;
    }
    engine->Step(1.0f / 60.0f);
    // The player is set after the first step, so the master also runs one frame without a car.
    master->Player = car;
  }
  // Appends to both lists together, because an item and its icon are paired by index.
  RectTransform* Item(std::vector<Ref<GameObject>>& items, std::vector<Ref<RectTransform>>& icons, glm::vec3 at) {
    GameObject* item = GameObject::Create("Item");
    item->transform()->SetPosition(at);
    auto* icon = GameObject::Create("Icon")->AddComponent<RectTransform>();
    items.push_back(item);
    icons.push_back(icon);
    return icon;
  }
  // Raises both requests and runs the one frame in which the master handles them.
  void Adopt() {
    master->staticMapItems_ManagerSetup = master->MapItems_ManagerSetup = true;
    engine->Step(1.0f / 60.0f);
  }
  MinimapIndicators_Master* master = nullptr;
  GameObject* car = nullptr;
};

}  // namespace

TEST_F(EdgeIcons, ShowOnlyBeyondTheMinimapAndRaceIconsOnlyUnder2000m) {
  struct Case {
    bool race;
    float distance;
    bool shown;
  };
  // The lower limit of 250 is included and the upper limit of 2000 is not. Fixed places have no
  // upper limit at the 5000 tested here.
  const Case cases[] = {{false, 250.0f, true},  {false, 249.9f, false}, {false, 5000.0f, true},
                        {true, 1999.0f, true},  {true, 2000.0f, false}, {true, 249.9f, false}};
  std::vector<RectTransform*> icons;
  for (const Case& c : cases) {
    glm::vec3 at(0.0f, 0.0f, c.distance);
    icons.push_back(c.race ? Item(master->MapIndicatorItems, master->indicatorRectTransforms, at)
                           : Item(master->staticMapIndicatorItems, master->staticIndicatorRectTransforms, at));
  }
  Adopt();
  for (size_t i = 0; i < icons.size(); ++i)
    EXPECT_EQ(icons[i]->gameObject()->activeSelf(), cases[i].shown)
        << (cases[i].race ? "race icon at " : "fixed place at ") << cases[i].distance;
}

// An item straight ahead of a car heading north sits at the top of the ellipse; turning the car
// turns the container, so the icon keeps pointing at the item.
TEST_F(EdgeIcons, SitOnTheEllipseAndTurnWithTheCar) {
  RectTransform* north = Item(master->staticMapIndicatorItems, master->staticIndicatorRectTransforms,
                              glm::vec3(0.0f, 0.0f, 900.0f));
  RectTransform* east = Item(master->staticMapIndicatorItems, master->staticIndicatorRectTransforms,
                             glm::vec3(900.0f, 0.0f, 0.0f));
  Adopt();
  EXPECT_NEAR(north->anchoredPosition.x, 0.0f, 1e-3f);
  EXPECT_NEAR(north->anchoredPosition.y, 150.0f, 1e-3f);
  EXPECT_NEAR(east->anchoredPosition.x, 200.0f, 1e-3f);
  EXPECT_NEAR(east->anchoredPosition.y, 0.0f, 1e-3f);
  // Checks the ellipse equation rather than an exact point: (120, 120), for example, gives 0.36 +
  // 0.64 = 1.
  glm::vec2 diagonal = MinimapIndicators_Master::EdgePosition(600.0f, 600.0f, glm::vec2(400.0f, 300.0f));
  EXPECT_NEAR(std::pow(diagonal.x / 200.0f, 2.0f) + std::pow(diagonal.y / 150.0f, 2.0f), 1.0f, 1e-4f);

  car->transform()->SetEulerAngles(glm::vec3(0.0f, 90.0f, 0.0f));
  engine->Step(1.0f / 60.0f);
  float turn = master->staticMiniMapIndicators->GetComponent<RectTransform>()->CanvasAngle();
  EXPECT_NEAR(turn, 90.0f, 1e-3f) << "heading east, the container turns a quarter anticlockwise";
  // Subtracting the container's own canvas position leaves the icon's offset alone, which the
  // quarter turn takes from (0, 150) to x = -150.
  EXPECT_NEAR(north->ToCanvas(glm::vec2(0.0f)).x - master->staticMiniMapIndicators->GetComponent<RectTransform>()
                                                        ->ToCanvas(glm::vec2(0.0f)).x,
              -150.0f, 1e-2f)
      << "the item to the north is now on the car's left";
}

TEST_F(EdgeIcons, AdoptingAgainKeepsThePairsAndAnEmptyListWaits) {
  Adopt();
  EXPECT_TRUE(master->staticMapItems_ManagerSetup) << "an empty list keeps the request";
  EXPECT_FALSE(master->staticMapItems_ManagerActive);
  RectTransform* a = Item(master->MapIndicatorItems, master->indicatorRectTransforms, glm::vec3(0, 0, 500));
  RectTransform* b = Item(master->MapIndicatorItems, master->indicatorRectTransforms, glm::vec3(0, 0, -500));
  Adopt();
  // The repeated adoption must neither duplicate nor reorder the pairs.
  Adopt();
  ASSERT_EQ(master->indicatorRectTransforms.size(), 2u);
  EXPECT_EQ(master->indicatorRectTransforms[0].get(), a);
  EXPECT_EQ(master->indicatorRectTransforms[1].get(), b);
  EXPECT_EQ(a->transform()->parent(), master->dynamicMiniMapIndicators->transform());
  // An item 500 behind the car sits at the bottom of the ellipse.
  EXPECT_NEAR(b->anchoredPosition.y, -150.0f, 1e-3f);
}
