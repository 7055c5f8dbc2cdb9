#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"
#include "tests/game/world/traffic/TrafficRoads.h"

using namespace velmora;

namespace {

using DirectorTest = TrafficRoads;

// The way a director starts with, by its kinds: a later kind overrides an earlier one, and one
// with two ways redraws straight or turn a second in and every 15 s after.
TEST_F(DirectorTest, StartsOnItsKindsWayAndATwoWayOneRedraws) {
  MapRoad* road = Road("r");
  Spline* straight = Lane(road, {{0, 0, 0}, {0, 0, 10}});
  Spline* right = Lane(road, {{0, 0, 0}, {10, 0, 10}});
  Spline* left = Lane(road, {{0, 0, 0}, {-10, 0, 10}});
  struct Case {
    bool straightOn, straightRight, straightLeft, rightOnly, leftOnly;
    const Spline* first;
  } cases[] = {
      {true, false, false, false, false, straight},
      {false, false, false, true, false, right},
      {true, false, false, false, true, left},
      {true, true, false, false, false, right},
      {false, false, true, true, false, left},
      {false, true, true, false, false, left},  // both two-way kinds: starts on the left
  };
  for (const Case& c : cases) {
    auto* d = GameObject::Create("Director")->AddComponent<Spline_Traffic_Lane_Director>();
    d->Spline_Straight = straight;
    d->Spline_Right = right;
    d->Spline_Left = left;
    d->isStraight = c.straightOn;
    d->isStraight_Right = c.straightRight;
    d->isStraight_Left = c.straightLeft;
    d->isRight = c.rightOnly;
    d->isLeft = c.leftOnly;
    engine->Step(1.0f / 60.0f);
    EXPECT_EQ(d->ActiveSpline.get(), c.first);
  }

  // With both two-way kinds, from the first draw on it is straight or right.
  Random::InitState(5);
  auto* d = GameObject::Create("Director")->AddComponent<Spline_Traffic_Lane_Director>();
  d->Spline_Straight = straight;
  d->Spline_Right = right;
  d->Spline_Left = left;
  d->isStraight_Right = d->isStraight_Left = true;
  engine->RunFor(0.9f);
  EXPECT_EQ(d->ActiveSpline.get(), left) << "not drawn before a second";
  std::set<const Spline*> drawn;
  for (int draw = 0; draw < 12; ++draw) {
    engine->RunFor(draw == 0 ? 0.2f : Spline_Traffic_Lane_Director::kRedraw);
    EXPECT_EQ(d->ActiveSpline.get(), d->Indx == 0 ? straight : right);
    drawn.insert(d->ActiveSpline.get());
  }
  EXPECT_EQ(drawn.size(), 2u) << "both ways come up";
}

}  // namespace
