/*
 * Builds small scenes without a window and checks which objects, instances and lamps are picked
 * for drawing, and in what order. The fixture holds a scene, a queue and a view; its helper
 * gathers the scene, chooses detail levels from the view's position, then collects what is drawn,
 * and the tests compare names or counts. Each step reads what the one before left behind, so that
 * order matters. The detail bias is a global shared by the tests and is put back after each.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include <limits>

#include "engine/render/InstancedRenderer.h"
#include "engine/render/LODGroup.h"
#include "engine/render/Light.h"
#include "engine/render/LightSelection.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/RenderView.h"
#include "support/EngineFixture.h"
#include "support/ProceduralMeshes.h"

using namespace velmora;

namespace {

// Culling, level of detail and lamps need no GPU: they are checked headless against a view from
// the origin looking along +z.
class RenderQueueTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // glm's perspective matrix looks down -z, so the view matrix flips z to put +z ahead: a point
    // at z = 5 becomes -5 in view space.
    glm::mat4 look = glm::scale(glm::mat4(1.0f), glm::vec3(1, 1, -1));
    view.SetMatrices(look, glm::perspective(glm::radians(60.0f), 16.0f / 9.0f, 0.3f, 1000.0f));
  }
  void TearDown() override {
    // The bias is static: a value such as the 0.2 set for the instances would otherwise carry over
    // into the next test.
    QualitySettings::lodBias = 1.0f;
    EngineFixture::TearDown();
  }
  GameObject* Cube(glm::vec3 at) {
    GameObject* o = test::Generate("Cube");
    o->transform()->SetPosition(at);
    return o;
  }
  // A 10 m group 20 m ahead with levels "LOD0" to "LOD2" at heights 1 / (0.3 + i).
  void Chunk() {
    GameObject* chunk = GameObject::Create("Chunk");
    chunk->transform()->SetPosition({0, 0, 20});
    std::vector<LOD> levels;
    for (int i = 0; i < 3; ++i) {
      GameObject* level = test::Generate("Cube", {{"x", 10}, {"y", 10}, {"z", 10}});
      level->name = "LOD" + std::to_string(i);
      level->transform()->SetParent(chunk->transform(), false);
      levels.push_back({1.0f / (0.3f + static_cast<float>(i)), {level->GetComponent<MeshRenderer>()}});
    }
    chunk->AddComponent<LODGroup>()->SetLODs(levels);
  }
  std::vector<std::string> Drawn() {
    scene.Gather();
    queue.ChooseLods(scene, view.position, 60.0f);
    queue.Collect(scene, view, false);
    std::vector<std::string> out;
    for (const auto& it : queue.opaque) out.push_back(it.entry->renderer->gameObject()->name);
    return out;
  }

  RenderView view;
  RenderScene scene;
  RenderQueue queue;
};

}  // namespace

TEST_F(RenderQueueTest, DropsWhatIsOutsideTheViewOrItsLayersAndSortsNearToFar) {
  Cube({0, 0, 30})->name = "Far";
  Cube({0, 0, 5})->name = "Near";
  Cube({0, 0, -5})->name = "Behind";
  Cube({200, 0, 10})->name = "Aside";
  GameObject* other = Cube({0, 0, 10});
  other->name = "OtherLayer";
  other->SetLayer(5);
  view.cullingMask = ~(1 << 5);
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"Near", "Far"}));
  // Behind and Aside are the two: at z = 10 the view reaches only about 10.3 m to each side.
  // OtherLayer is left out by the mask and not counted as culled.
  EXPECT_EQ(queue.culled, 2);
  view.cullingMask = -1;
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"Near", "OtherLayer", "Far"}));
}

TEST_F(RenderQueueTest, ALevelOfDetailGroupShowsOneLevelAtATime) {
  Chunk();
  struct Case {
    float distance, bias;
    std::vector<std::string> drawn;
  };
  // The cases fit a relative height of 10 / (2 d tan 30°), about 8.66 / d, against thresholds of
  // 3.33, 0.77 and 0.43. At 2 m that is 4.33 (LOD0), at 8 m 1.08 (LOD1), at 15 m 0.58 (LOD2) and
  // at 40 m 0.22, under the last threshold, so nothing is drawn. A bias of 4 raises 0.22 to 0.87,
  // which is LOD1.
  for (const Case& c : {Case{2, 1, {"LOD0"}}, Case{8, 1, {"LOD1"}}, Case{15, 1, {"LOD2"}}, Case{40, 1, {}},
                        Case{40, 4, {"LOD1"}}}) {
    view.position = {0, 0, 20 - c.distance};
    view.SetMatrices(glm::translate(glm::scale(glm::mat4(1.0f), glm::vec3(1, 1, -1)), -view.position),
                     view.projection);
    QualitySettings::lodBias = c.bias;
    EXPECT_EQ(Drawn(), c.drawn) << c.distance << " m, bias " << c.bias;
  }
}

// Every slice casts the level the camera draws: a coarser ground in a far slice would leave a lit
// band across the finer ground's shadows in view.
TEST_F(RenderQueueTest, ShadowSlicesCastTheCamerasLevelsAndLeaveOutTinyCasters) {
  Chunk();
  Cube({2, 0, 5})->name = "Pebble";  // a unit cube: radius 0.87 m
  GameObject* shade = Cube({-2, 0, 5});
  shade->name = "NoShadow";
  shade->GetComponent<MeshRenderer>()->castShadows = false;
  view.position = {0, 0, 18};  // close: the camera sees the finest level
  scene.Gather();
  struct Case {
    float smallest;
    std::vector<std::string> casters;
  };
  for (const Case& c : {Case{0.0f, {"Pebble", "LOD0"}}, Case{0.5f, {"Pebble", "LOD0"}}, Case{1.0f, {"LOD0"}}}) {
    queue.ChooseLods(scene, view.position, 60.0f);
    queue.CollectCasters(scene, view, c.smallest);
    std::vector<std::string> names;
    for (const auto& it : queue.opaque) names.push_back(it.entry->renderer->gameObject()->name);
    // The queue's order is not under test, so the names are sorted downwards to match the lists.
    // Pebble's radius passes a limit of 0.5 and fails 1.0.
    std::sort(names.begin(), names.end(), std::greater<>());
    EXPECT_EQ(names, c.casters) << c.smallest;
  }
}

TEST_F(RenderQueueTest, InstancesInViewAndReachGoInOneBatch) {
  GameObject* o = test::Generate("Cube");
  auto* r = o->AddComponent<InstancedRenderer>();
  r->drawDistance = 100.0f;
  for (int i = 0; i < 50; ++i) r->instances.push_back({{static_cast<float>(i % 10) - 5.0f, 0, 10.0f + i}, {0, 30, 0}, glm::vec3(1)});
  r->instances.push_back({{0, 0, -20}, {}, glm::vec3(1)});   // behind the camera
  r->instances.push_back({{0, 0, 500}, {}, glm::vec3(1)});   // beyond its reach
  r->instances.push_back({{0, 0, std::numeric_limits<float>::infinity()}, {}, glm::vec3(1)});  // nowhere
  engine->Step(1.0f / 60);  // Start takes the object's mesh and renderer
  // The instanced renderer switches off the plain one, or the mesh would also be drawn once at the
  // object's own place.
  EXPECT_FALSE(o->GetComponent<MeshRenderer>()->enabled());
  EXPECT_TRUE(Drawn().empty());
  ASSERT_EQ(queue.instanced.size(), 1u);
  EXPECT_EQ(queue.instanced[0].models.size(), 50u);
  QualitySettings::lodBias = 0.2f;  // a 20 m reach keeps the first ten metres of rows
  Drawn();
  EXPECT_EQ(queue.instanced[0].models.size(), 11u);
}

TEST_F(RenderQueueTest, TheLightCapKeepsTheNearestLampsInView) {
  std::vector<Light*> lamps;
  for (int i = 0; i < 40; ++i) {
    GameObject* o = GameObject::Create("Lamp" + std::to_string(i));
    o->transform()->SetPosition({(i % 2 ? 3.0f : -3.0f), 4, 5.0f + 10.0f * static_cast<float>(i)});
    auto* l = o->AddComponent<Light>();
    l->type = i % 3 ? Light::Spot : Light::Point;
    l->range = 8;
    lamps.push_back(l);
  }
  GameObject* behind = GameObject::Create("Behind");
  behind->transform()->SetPosition({0, 0, -30});
  auto* b = behind->AddComponent<Light>();
  b->type = Light::Point;
  lamps.push_back(b);
  // The lamps stand in order of distance, so the choice must equal the start of the list. The one
  // behind is 30 m off and by distance alone would come before lamp 3 at z = 35; being out of
  // view, it is missing even under a cap of 100, which gives 40.
  for (int cap : {0, 1, 8, 100}) {
    auto chosen = LightSelection::Choose(lamps, view, cap);
    ASSERT_EQ(chosen.size(), static_cast<size_t>(std::min(cap, 40))) << cap;
    for (size_t i = 0; i < chosen.size(); ++i) EXPECT_EQ(chosen[i], lamps[i]) << "cap " << cap;
  }
}
