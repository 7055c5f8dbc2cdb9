/*
 * Exercises the curve and the component that moves along it. Make builds a spline from points and
 * Follower attaches a controller to one. The tests compare lookups by distance with shapes whose
 * answers are known, a circle and straight lines, first in the spline's own space and then through
 * its transform. Later ones advance the engine with Run, or call Place directly, and check where
 * the controller ends up. The last sets the fields by name through the component registry.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Fields.h"
#include "engine/spline/Spline.h"
#include "engine/spline/SplineController.h"
#include "support/EngineFixture.h"

using namespace velmora;

namespace {

constexpr float kPi = 3.14159265f;

// Starts at (0, 0, r) and turns towards +x; with n = 16, point 4 is (r, 0, 0). The first point is
// not repeated at the end, so the closing piece has to come from the spline's closed flag.
std::vector<glm::vec3> Circle(float r, int n) {
  std::vector<glm::vec3> p;
  for (int i = 0; i < n; ++i) {
    float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(n);
    p.push_back({r * std::sin(a), 0, r * std::cos(a)});
  }
  return p;
}

class SplineTest : public EngineFixture {
 protected:
  Spline* Make(std::vector<glm::vec3> points, bool closed) {
    Spline* s = GameObject::Create("Spline")->AddComponent<Spline>();
    s->SetPoints(std::move(points), closed);
    return s;
  }
  SplineController* Follower(Spline* s, float position, float speed) {
    auto* c = GameObject::Create("Follower")->AddComponent<SplineController>();
    c->spline = s;
    c->position = position;
    c->speed = speed;
    return c;
  }
};

TEST_F(SplineTest, ACircleHasItsLengthAndItsPointsLieOnIt) {
  const float r = 100.0f;
  Spline* s = Make(Circle(r, 16), true);
  // The tolerance rules out straight pieces between the points: a 16-sided polygon measures about
  // 624.3 against 628.3 for the circle, off by 4.0 where 3.14 is allowed. Its sides would also dip
  // to a radius of 98.1, outside the 0.5 checked below.
  EXPECT_NEAR(s->length(), 2.0f * kPi * r, 0.005f * 2.0f * kPi * r);
  for (float d = 0; d < s->length(); d += 37.0f) {
    glm::vec3 p = s->LocalPoint(d);
    EXPECT_NEAR(glm::length(p), r, 0.5f) << "at " << d;
    // Square to the radius, anticlockwise seen from above, and flat.
    EXPECT_NEAR(glm::dot(glm::normalize(p), s->LocalTangent(d)), 0.0f, 0.01f);
    EXPECT_GT(glm::cross(p, s->LocalTangent(d)).y, 0.0f);
    EXPECT_NEAR(s->LocalUp(d).y, 1.0f, 1e-4f);
  }
  // A quarter of the way round is a quarter of the circle on.
  EXPECT_NEAR(glm::distance(s->LocalPoint(s->length() * 0.25f), glm::vec3(r, 0, 0)), 0.0f, 1.0f);
  // The query lies opposite the start, 3 above the circle and 2 outside it; neither offset may
  // shift the answer from half way round.
  EXPECT_NEAR(s->NearestDistance({0, 3, -r - 2}), s->length() * 0.5f, 1.0f);
}

TEST_F(SplineTest, DistancesWrapOnAClosedSplineAndClampOnAnOpenOne) {
  Spline* line = Make({{0, 0, 0}, {0, 0, 50}, {0, 0, 100}}, false);
  Spline* ring = Make(Circle(50.0f, 12), true);
  const float l = ring->length();
  // Wrap and DistanceToParameter treat a closed spline differently: l + 10 wraps round to 10, yet
  // its parameter is clamped to 1, and -10 wraps to l - 10 with parameter 0. NaN has to come out
  // as 0 from both.
  struct Case {
    Spline* s;
    float in, wrapped, parameter;
  } cases[] = {
      {line, -5, 0, 0},          {line, 50, 50, 0.5f},       {line, 150, 100, 1},
      {ring, l + 10, 10, 1},     {ring, -10, l - 10, 0},     {ring, l * 0.25f, l * 0.25f, 0.25f},
      {line, NAN, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(c.s->Wrap(c.in), c.wrapped, 0.01f) << c.in;
    EXPECT_NEAR(c.s->DistanceToParameter(c.in), c.parameter, 1e-4f) << c.in;
  }
  EXPECT_NEAR(line->length(), 100.0f, 1e-3f);
  EXPECT_EQ(line->LocalPoint(-5), glm::vec3(0, 0, 0));
  EXPECT_NEAR(line->LocalPoint(150).z, 100.0f, 1e-4f);
  // Too few points for a loop: an open spline.
  EXPECT_FALSE(Make({{0, 0, 0}, {0, 0, 10}}, true)->isClosed());
}

// A lookup's answer must not hang on the lookups before it: steps on, back, across the start,
// far jumps, and a curve rebuilt shorter under a lookup past its end.
TEST_F(SplineTest, ALookupIsTheSameWhateverCameBeforeIt) {
  const std::vector<glm::vec3> ring = Circle(50.0f, 12), shorter = {{0, 0, 0}, {0, 0, 10}, {5, 0, 20}};
  Spline* s = Make(ring, true);
  const float l = s->length();
  // Builds a new spline for each query, so its answer cannot depend on earlier distances. The
  // comparisons are exact, not near: reusing state from the last lookup must not change a single
  // bit.
  auto fresh = [&](const std::vector<glm::vec3>& points, bool closed, float d) {
    Spline* f = Make(points, closed);
    return std::pair{f->LocalPoint(d), f->LocalTangent(d)};
  };
  for (float d : {0.0f, 0.5f, 1.0f, 1.5f, 0.7f, l - 0.1f, l + 0.2f, -3.0f, l * 0.5f, 2.0f, l * 0.9f, l}) {
    EXPECT_EQ(s->LocalPoint(d), fresh(ring, true, d).first) << d;
    EXPECT_EQ(s->LocalTangent(d), fresh(ring, true, d).second) << d;
  }
  // The same object gets a new curve right after a lookup at l, about 314. Its two legs span 10
  // and about 11.2, so the first query at 30 is past the new end as well.
  s->SetPoints(shorter, false);
  for (float d : {30.0f, 0.0f, 12.0f, 5.0f}) EXPECT_EQ(s->LocalPoint(d), fresh(shorter, false, d).first) << d;
}

TEST_F(SplineTest, WorldSpaceFollowsTheObject) {
  Spline* s = Make({{0, 0, 0}, {0, 0, 100}}, false);
  s->transform()->SetPosition({10, 2, 0});
  s->transform()->SetEulerAngles({0, 90, 0});
  // A turn of 90 about y takes local +z to world +x, so 20 along the line is (10 + 20, 2, 0).
  EXPECT_NEAR(glm::distance(s->Point(20), glm::vec3(30, 2, 0)), 0.0f, 1e-3f);
  EXPECT_NEAR(glm::distance(s->Tangent(20), glm::vec3(1, 0, 0)), 0.0f, 1e-4f);
  EXPECT_NEAR(s->Up(20).y, 1.0f, 1e-4f);
  // The query is a world point: x = 60 less the object's 10 gives 50, and the offsets across the
  // line do not count.
  EXPECT_NEAR(s->NearestDistance({60, 0, 5}), 50.0f, 1e-2f);
}

TEST_F(SplineTest, AControllerWrapsOnAClosedSplineAndStopsAtTheEndOfAnOpenOne) {
  Spline* ring = Make(Circle(50.0f, 12), true);
  Spline* line = Make({{0, 0, 0}, {0, 0, 100}}, false);
  SplineController* round = Follower(ring, ring->length() - 5.0f, 10.0f);
  SplineController* ahead = Follower(line, 40.0f, 30.0f);
  SplineController* back = Follower(line, 10.0f, 30.0f);
  back->backward = true;
  // In one second the ring follower goes from l - 5 past the seam to 5, ahead goes from 40 to 70,
  // and back would reach 10 - 30 = -20 but is held at 0. For a backward follower the start is the
  // end, hence atEnd.
  Run(1.0f);
  EXPECT_NEAR(round->position, 5.0f, 0.05f);
  EXPECT_NEAR(glm::distance(round->transform()->position(), ring->Point(5.0f)), 0.0f, 0.05f);
  EXPECT_NEAR(ahead->position, 70.0f, 0.05f);
  EXPECT_EQ(back->position, 0.0f);
  EXPECT_TRUE(back->atEnd());
  EXPECT_FALSE(ahead->atEnd());
  Run(2.0f);
  EXPECT_EQ(ahead->position, 100.0f);
  EXPECT_TRUE(ahead->atEnd());
  EXPECT_NEAR(ahead->transform()->position().z, 100.0f, 1e-3f);
  // Facing the way it travels.
  EXPECT_NEAR(ahead->transform()->forward().z, 1.0f, 1e-4f);
  EXPECT_NEAR(back->transform()->forward().z, -1.0f, 1e-4f);
}

TEST_F(SplineTest, TheOffsetStandsAtItsAngleAboutTheDirection) {
  Spline* line = Make({{0, 0, 0}, {0, 0, 100}}, false);
  struct Case {
    float angle;
    glm::vec3 at;
  } cases[] = {{-90, {2, 0, 20}}, {90, {-2, 0, 20}}, {0, {0, 2, 20}}, {180, {0, -2, 20}}};
  for (const Case& c : cases) {
    SplineController* f = Follower(line, 20.0f, 0.0f);
    f->offsetRadius = 2.0f;
    f->offsetAngle = c.angle;
    // Places the follower from its current fields without a step of the engine. Angle 0 is along
    // the spline's up, and -90 is towards +x for a line along +z.
    f->Place();
    EXPECT_NEAR(glm::distance(f->transform()->position(), c.at), 0.0f, 1e-3f) << c.angle;
  }
}

TEST_F(SplineTest, DocumentsSetTheFields) {
  const ComponentType* spline = ComponentRegistry::Find("Spline");
  const ComponentType* follower = ComponentRegistry::Find("SplineController");
  ASSERT_TRUE(spline && follower);
  Spline* s = GameObject::Create("S")->AddComponent<Spline>();
  // Writes the field as a document would, bypassing SetPoints; the length of 30 shows that the
  // curve still follows the new points.
  spline->FindField("points")->set(s, reflect::Json::parse("[[0,0,0],[0,0,30]]"), nullptr);
  spline->FindField("closed")->set(s, false, nullptr);
  EXPECT_NEAR(s->length(), 30.0f, 1e-3f);
  for (const char* f : {"spline", "position", "speed", "backward", "offsetRadius", "offsetAngle"})
    EXPECT_TRUE(follower->FindField(f)) << f;
}

}  // namespace
