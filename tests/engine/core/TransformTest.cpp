/*
 * Compares the world pose a Transform keeps with one worked out afresh from local values. Each
 * round builds the chain top, mid, leaf, tip and a separate object, reads their poses, applies one
 * change from a table, then checks the leaf and the tip. The changes are plain functions, so a new
 * kind needs only one more row with its expected effect on the leaf's stamp.
 */
#include <gtest/gtest.h>

#include <functional>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "support/EngineFixture.h"

using namespace velmora;

namespace {

class TransformChanges : public EngineFixture {};

// Walks up to the root and multiplies on the way back, parent on the left, using local values
// alone so that a stale kept pose cannot leak into the expected result. For example, mid's scale
// of 2 turns the leaf's offset (1, 0, 0) into (2, 0, 0), and mid's position (0, 1, 2) then puts it
// at (2, 1, 2) in top's space.
glm::mat4 FromLocalValues(const Transform* t) {
  glm::mat4 m = glm::translate(glm::mat4(1.0f), t->localPosition()) * glm::mat4_cast(t->localRotation()) *
                glm::scale(glm::mat4(1.0f), t->localScale());
  return t->parent() ? FromLocalValues(t->parent()) * m : m;
}

// The tolerance is absolute and per component, because the two ways of computing a pose may round
// differently.
void ExpectNear(const glm::vec3& a, const glm::vec3& b, const char* what) {
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(a[i], b[i], 1e-4f) << what;
}

}  // namespace

// The world pose is kept between reads: every change up the parents must reach it (and its
// stamp), a change anywhere else must not. Each case reads every pose first, so that the
// kept poses are up to date when the change comes: once the positions alone (the rest of each
// pose stays stale), once the whole poses. The tip sits at the leaf's origin.
TEST_F(TransformChanges, WorldPoseAndStampFollowChangesUpTheParents) {
  struct Objects {
    GameObject *top, *mid, *leaf, *tip, *other;
  };
  struct Case {
    const char* what;
    std::function<void(const Objects&)> change;
    // Decides only the stamp check; the poses are compared in every case.
    bool leafMoved;
  };
  const Case cases[] = {
      {"nothing", [](const Objects&) {}, false},
      {"an object below moved", [](const Objects& o) { o.tip->transform()->SetLocalPosition({0, 9, 0}); }, false},
      {"an unrelated object moved", [](const Objects& o) { o.other->transform()->SetLocalPosition({0, 9, 0}); },
       false},
      {"the same values written again",
       [](const Objects& o) {
         // Calling a setter is not a change in itself: with equal values the stamp must stay as it
         // was.
         Transform* t = o.top->transform();
         t->SetLocalPosition(t->localPosition());
         t->SetLocalRotation(t->localRotation());
         t->SetLocalScale(t->localScale());
       },
       false},
      {"top moved", [](const Objects& o) { o.top->transform()->SetLocalPosition({4, 0, -2}); }, true},
      {"top turned", [](const Objects& o) { o.top->transform()->Rotate({0, 35, 0}); }, true},
      {"mid stretched", [](const Objects& o) { o.mid->transform()->SetLocalScale({1, 3, 0.5f}); }, true},
      {"leaf turned in place", [](const Objects& o) { o.leaf->transform()->Rotate({0, 40, 0}); }, true},
      {"leaf and tip turned, then mid moved with no read between",
       [](const Objects& o) {
         // Leaf and tip are already out of date when mid moves, and that last change must still
         // count for them.
         o.leaf->transform()->SetLocalScale({1, 2, 1});
         o.tip->transform()->Rotate({15, 0, 0});
         o.mid->transform()->SetLocalPosition({0, -3, 1});
       },
       true},
      {"leaf placed in world space", [](const Objects& o) { o.leaf->transform()->SetPosition({7, 7, 7}); }, true},
      {"mid then top moved with no read between",
       [](const Objects& o) {
         o.mid->transform()->SetLocalPosition({0, 0, 5});
         o.top->transform()->SetLocalRotation(Transform::Euler({10, 0, 0}));
       },
       true},
      {"leaf moved under another object", [](const Objects& o) { o.leaf->transform()->SetParent(o.other->transform(), false); },
       true},
      {"mid moved under another object, world pose kept",
       [](const Objects& o) { o.mid->transform()->SetParent(o.other->transform()); }, true},
      {"mid turned and top moved, the tip's position read after each",
       [](const Objects& o) {
         // The reads are made for their effect, not their result: they refresh the tip's position
         // part way, so the next change above meets a mix of fresh and stale poses.
         o.mid->transform()->Rotate({0, 0, 25});
         o.tip->transform()->position();
         o.top->transform()->SetLocalPosition({-2, 1, 0});
         o.tip->transform()->position();
         o.top->transform()->Rotate({5, 0, 0});
       },
       true},
  };
  for (bool wholePoses : {false, true})
    for (const Case& k : cases) {
      SCOPED_TRACE(wholePoses ? "after whole poses were read" : "after positions alone were read");
      Objects o{GameObject::Create("top"), GameObject::Create("mid"), GameObject::Create("leaf"),
                GameObject::Create("tip"), GameObject::Create("other")};
      // Parents are linked before any local value is set, since SetParent in this form keeps the
      // world pose and may rewrite local values.
      o.mid->transform()->SetParent(o.top->transform());
      o.leaf->transform()->SetParent(o.mid->transform());
      o.tip->transform()->SetParent(o.leaf->transform());
      o.top->transform()->SetLocalPosition({1, 2, 3});
      o.top->transform()->SetLocalRotation(Transform::Euler({0, 90, 0}));
      o.mid->transform()->SetLocalPosition({0, 1, 2});
      o.mid->transform()->SetLocalScale({2, 2, 2});
      o.leaf->transform()->SetLocalPosition({1, 0, 0});
      o.leaf->transform()->SetLocalRotation(Transform::Euler({0, 0, 30}));
      o.other->transform()->SetLocalPosition({-5, 0, 1});
      o.other->transform()->SetLocalRotation(Transform::Euler({20, 0, 0}));
      for (GameObject* g : {o.top, o.mid, o.leaf, o.tip, o.other})
        if (wholePoses) g->transform()->localToWorldMatrix();
        else g->transform()->position();
      // A stamp is for a whole pose: taking one reads it.
      const uint32_t before = wholePoses ? o.leaf->transform()->changeStamp() : 0;

      k.change(o);

      const Transform* leaf = o.leaf->transform();
      // In the positions-only pass no stamp was taken, so there is nothing to compare. A new
      // parent for mid must change the leaf's stamp even when the world pose is kept.
      if (wholePoses) EXPECT_EQ(leaf->changeStamp() != before, k.leafMoved) << k.what;
      const glm::mat4 m = FromLocalValues(leaf);
      ExpectNear(leaf->position(), glm::vec3(m[3]), k.what);
      ExpectNear(leaf->TransformPoint({1, 2, 3}), glm::vec3(m * glm::vec4(1, 2, 3, 1)), k.what);
      // A vector takes the rotation and scale but no translation, hence the 3x3 part.
      ExpectNear(leaf->TransformVector({0, 0, 1}), glm::mat3(m) * glm::vec3(0, 0, 1), k.what);
      ExpectNear(o.tip->transform()->position(), glm::vec3(FromLocalValues(o.tip->transform())[3]), k.what);
      // Whole columns are compared because uneven scale above a turned child gives shear: in "mid
      // stretched" the leaf's x and y axes are no longer at right angles.
      for (int c = 0; c < 4; ++c) ExpectNear(glm::vec3(leaf->localToWorldMatrix()[c]), glm::vec3(m[c]), k.what);
      // In every case mid, leaf and tip end up under top or other, so these two roots cover all
      // five objects.
      for (GameObject* g : {o.top, o.other}) Destroy(g);
      engine->Step(0.02f);
    }
}
