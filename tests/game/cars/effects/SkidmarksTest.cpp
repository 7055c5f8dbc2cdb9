#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Mesh.h"
#include "game/cars/effects/Skidmarks.h"
#include "tests/support/EngineFixture.h"

using namespace velmora;

namespace {

constexpr glm::vec3 kUp{0, 1, 0};

class SkidmarksTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    store = GameObject::Create("AsphaltMarks")->AddComponent<Skidmarks>();
  }
  // A strip of marks 0.5 m apart along z; returns the last index.
  int Strip(int marks, int last = -1, float z0 = 0.0f) {
    for (int i = 0; i < marks; ++i) last = store->AddSkidMark({0, 0, z0 + 0.5f * i}, kUp, 0.8f, last);
    return last;
  }
  float Alpha(int segment, int vertex) const {
    return store->mesh->colors[static_cast<size_t>(4 * (segment % store->maxMarks) + vertex)].a;
  }

  Skidmarks* store = nullptr;
};

TEST_F(SkidmarksTest, MarksJoinIntoStripsAndTheRingWraps) {
  EXPECT_EQ(store->AddSkidMark({0, 0, 0}, kUp, 0.5f, -1), 0);
  EXPECT_EQ(store->AddSkidMark({0, 0, 0.05f}, kUp, 0.5f, 0), 0);  // 5 cm on: no new mark
  EXPECT_EQ(store->numMarks, 1);
  EXPECT_EQ(store->AddSkidMark({0, 0, 0.5f}, kUp, 1.7f, 0), 1);
  EXPECT_EQ(store->skidmarks[1].intensity, 1.0f);
  EXPECT_EQ(store->AddSkidMark({0, 0, 1.0f}, kUp, -0.1f, 1), -1);
  EXPECT_EQ(store->numMarks, 2);
  EXPECT_EQ(store->segmentCount, 1);
  EXPECT_NEAR(store->skidmarks[0].pos.y, 0.02f, 1e-6f);  // lifted off the ground
  // The first segment has no length: both its ends lie across the second mark.
  const auto& v = store->mesh->vertices;
  EXPECT_NEAR(v[0].z, 0.5f, 1e-4f);
  EXPECT_NEAR(v[2].z, 0.5f, 1e-4f);
  EXPECT_NEAR(glm::distance(v[2], v[3]), 0.275f, 1e-4f);
  EXPECT_NEAR(glm::distance(v[0], v[1]), 0.275f * 0.3f, 1e-4f);
  // Slots not written yet draw nothing.
  EXPECT_EQ(v[4], v[0]);
  EXPECT_EQ(v.back(), v[0]);
  // The bounds hold every vertex drawn, through the ring's wrap; overwritten ones are let go
  // once the ring has been laid over twice.
  const auto holdsAll = [&] {
    const Bounds& b = store->mesh->bounds;
    for (const glm::vec3& p : v)
      if (glm::any(glm::lessThan(p, b.min)) || glm::any(glm::greaterThan(p, b.max))) return false;
    return true;
  };
  EXPECT_TRUE(holdsAll());
  EXPECT_NEAR(store->mesh->bounds.min.z, 0.5f, 1e-4f);

  // Mark 1024 takes slot 0 again.
  int last = Strip(1022, 1, 1.0f);
  EXPECT_EQ(last, 1023);
  EXPECT_TRUE(holdsAll());
  EXPECT_EQ(store->AddSkidMark({5, 0, 0}, kUp, 0.5f, -1), 1024);
  EXPECT_EQ(store->skidmarks[0].pos.x, 5.0f);
  // A strip whose previous mark was overwritten starts again without a joining segment.
  const int segments = store->segmentCount;
  EXPECT_EQ(store->AddSkidMark({9, 0, 0}, kUp, 0.5f, 0), 1025);
  EXPECT_EQ(store->segmentCount, segments);
  // A strip 100 m on, twice the ring long: the marks before it are no longer in the bounds.
  Strip(2100, -1, 100.0f);
  EXPECT_TRUE(holdsAll());
  EXPECT_GT(store->mesh->bounds.min.z, 99.0f);
}

TEST_F(SkidmarksTest, TheOlderHalfOfAFullRingFades) {
  struct Case {
    int segments;
    int firstFaded, lastFaded;  // -1: none
  };
  for (Case c : {Case{512, -1, -1}, Case{600, 0, 87}, Case{1024, 0, 511}}) {
    SCOPED_TRACE(testing::Message() << c.segments << " segments");
    store = GameObject::Create("Marks")->AddComponent<Skidmarks>();
    Strip(c.segments + 1);
    ASSERT_EQ(store->segmentCount, c.segments);
    store->LateUpdate();
    for (int n = 0; n < c.segments; ++n) {
      const bool faded = n >= c.firstFaded && n <= c.lastFaded && c.firstFaded >= 0;
      const int j = n + store->maxMarks - c.segments;
      const float F = store->maxMarks / 2.0f;
      const float start = faded ? j / F * 0.8f : 0.8f;
      const float end = faded ? 1.0f / F + j / F * 0.8f : 0.8f;
      // The strip's first segment starts at the first mark's intensity as well.
      ASSERT_NEAR(Alpha(n, 0), start, 1e-5f) << "segment " << n;
      ASSERT_NEAR(Alpha(n, 2), end, 1e-5f) << "segment " << n;
    }
  }
}

TEST_F(SkidmarksTest, AnHourOfMarksFitsTheStoreMadeAtTheStart) {
  const size_t vertices = store->mesh->vertices.size();
  const auto* sections = store->skidmarks.data();
  int last = -1;
  // Four wheels circling for an hour, a mark every 0.1 m at 80 km/h.
  for (int frame = 0; frame < 3600 * 60; ++frame) {
    float a = frame * 0.003f;
    last = store->AddSkidMark(glm::vec3(std::cos(a), 0, std::sin(a)) * 120.0f, kUp, 0.7f, last);
    if (frame % 60 == 0) store->LateUpdate();
  }
  EXPECT_GT(store->numMarks, 100000);
  EXPECT_EQ(store->mesh->vertices.size(), vertices);
  EXPECT_EQ(store->mesh->triangles.size(), 6u * 1024);
  EXPECT_EQ(store->skidmarks.data(), sections);
}

}  // namespace
