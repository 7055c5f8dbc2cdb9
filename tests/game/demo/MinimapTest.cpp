/*
 * Checks a hand-built Minimap against cars spawned on flat ground. SetUp makes a camera and a
 * Minimap and links them; the tests then spawn, move, drive or destroy cars and let frames run
 * before reading markers, target and camera pose. Frames have to run after a spawn, because the
 * map finds its car while the engine steps. The last test loads the demo camera and HUD instead
 * and compares their culling masks.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/render/Camera.h"
#include "game/demo/Minimap.h"
#include "tests/support/CarOnFlatGroundFixture.h"

using namespace velmora;

namespace {

class MinimapTest : public CarOnFlatGroundFixture {
 protected:
  void SetUp() override {
    CarOnFlatGroundFixture::SetUp();
    GameObject* cam = GameObject::Create("MinimapCamera");
    cam->transform()->SetEulerAngles({90, 0, 0});
    camera = cam->AddComponent<Camera>();
    map = GameObject::Create("Minimap")->AddComponent<Minimap>();
    map->minimapCamera = camera;
    map->minimapTarget.path = "Demo/MinimapTarget";
    map->minimapOpponent.path = "Demo/MinimapOpponent";
  }
  GameObject* Marker(const std::string& name) { return Engine::current()->FindByPath(name); }
  // Measured from the car and not from the ground, so the car's own resting height does not enter
  // the result.
  float CameraHeight() const { return camera->transform()->position().y - car->transform()->position().y; }

  Camera* camera = nullptr;
  Minimap* map = nullptr;
};

}  // namespace

TEST_F(MinimapTest, WaitsForTheDrivenCarThenMarksEveryCarAboveIt) {
  Run(0.1f);
  EXPECT_FALSE(map->isInitialized);
  Spawn();
  // The next Spawn() points car at the newer car, so the first one is kept here.
  Car* opponent = car;
  opponent->transform()->SetPosition({30, 0.3f, 0});
  Spawn();  // the input hub takes the car spawned last
  Run(0.1f);
  ASSERT_TRUE(map->isInitialized);
  EXPECT_EQ(map->target.get(), car->gameObject());
  GameObject* opponentMarker = Marker("Minimap_Target_0");
  GameObject* playerMarker = Marker("Minimap_Target_1_Player");
  ASSERT_TRUE(opponentMarker && playerMarker);
  // The list counts the player's own marker too: one opponent and one player give 2.
  EXPECT_EQ(map->minimapOpponentTransform.size(), 2u);
  glm::vec3 above = opponentMarker->transform()->position() - opponent->transform()->position();
  EXPECT_NEAR(above.y, 50, 1e-3f);
  EXPECT_NEAR(above.x, 0, 1e-3f);
  EXPECT_EQ(playerMarker->layer(), Layers::NameToLayer("Minimap"));
  // Two failed lookups giving -1 would also satisfy the check above.
  EXPECT_NE(Layers::NameToLayer("Minimap"), -1);
}

TEST_F(MinimapTest, TheCameraClimbsFrom200To300MetresWithSpeedAndTurnsWithTheCar) {
  Spawn();
  Run(2.0f);
  ASSERT_LT(car->Speed, 0.1f);
  EXPECT_NEAR(CameraHeight(), 200, 0.1f) << "at rest";
  car->transform()->SetEulerAngles({0, 30, 0});
  Run(0.5f);  // frame after frame: the yaw read back must not creep into the roll
  glm::vec3 e = camera->transform()->eulerAngles();
  EXPECT_NEAR(e.x, 90, 0.5f) << "still looks straight down";
  // Looking down, the top of the map is the car's heading.
  glm::vec3 up = camera->transform()->up(), forward = car->transform()->forward();
  // The car's forward is flattened and normalised so that its pitch does not count; a dot product
  // above 0.99 means within about 8 degrees.
  EXPECT_GT(glm::dot(up, glm::normalize(glm::vec3(forward.x, 0, forward.z))), 0.99f);
  ASSERT_GT(AccelerateTo(100), 0);
  Run(0.02f);
  EXPECT_GE(car->Speed, 100);
  EXPECT_NEAR(CameraHeight(), 300, 0.5f);
  EXPECT_NEAR(camera->transform()->position().x, car->transform()->position().x, 0.5f);
}

TEST_F(MinimapTest, ARespawnedCarGetsFreshMarkers) {
  Spawn();
  Run(0.1f);
  GameObject* old = car->gameObject();
  Destroy(old);
  // These frames pass without a car, between the old one and its successor.
  Run(0.05f);
  Spawn();
  Run(0.1f);
  EXPECT_EQ(map->target.get(), car->gameObject());
  ASSERT_EQ(map->minimapOpponentTransform.size(), 1u);
  EXPECT_EQ(map->minimapOpponentTransform[0]->name, "Minimap_Target_0_Player");
  int markers = 0;
  // rfind with start 0 matches only at the beginning of the name, and each match adds 1. Counting
  // scene objects finds markers left behind by the old car, which the map's own list would not
  // show.
  for (GameObject* o : Engine::current()->RootObjects()) markers += o->name.rfind("Minimap_Target_", 0) == 0;
  EXPECT_EQ(markers, 1);
}

TEST_F(MinimapTest, OnlyTheMapCameraDrawsTheMarkers) {
  // A culling mask has one bit per layer: layer 5, for example, would give 32.
  int markers = 1 << Layers::NameToLayer("Minimap");
  GameObject* view = Instantiate(Resources::Load("Demo/Camera"));
  GameObject* hud = Instantiate(Resources::Load("Demo/HUD"));
  ASSERT_TRUE(view && hud);
  EXPECT_EQ(view->GetComponent<Camera>()->cullingMask & markers, 0);
  // This local map is the HUD's camera and hides the fixture's Minimap of the same name.
  Camera* map = hud->GetComponent<Minimap>()->minimapCamera.get();
  ASSERT_NE(map, nullptr);
  EXPECT_NE(map->cullingMask & markers, 0);
  EXPECT_FALSE(map->targetTextureName.empty());
}
