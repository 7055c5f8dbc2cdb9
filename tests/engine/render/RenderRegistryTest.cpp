/*
 * Checks that the live lists of lights and cameras hold just the enabled components on active
 * objects, through changes to a parent, a component's own switch and the destruction of an object.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderRegistry.h"
#include "support/EngineFixture.h"

using namespace velmora;

using RenderRegistryTest = EngineFixture;

TEST_F(RenderRegistryTest, ListsWhatIsEnabledOnActiveObjectsInTheOrderItCameAlive) {
  auto& live = RenderRegistry::Current();
  GameObject* parent = GameObject::Create("Rig");
  GameObject* a = GameObject::Create("A");
  a->transform()->SetParent(parent->transform(), false);
  Light* la = a->AddComponent<Light>();
  Light* lb = GameObject::Create("B")->AddComponent<Light>();
  Camera* cam = GameObject::Create("Camera")->AddComponent<Camera>();
  EXPECT_EQ(live.All<Light>(), (std::vector<Light*>{la, lb}));
  EXPECT_EQ(live.All<Camera>(), (std::vector<Camera*>{cam}));
  parent->SetActive(false);
  EXPECT_EQ(live.All<Light>(), (std::vector<Light*>{lb}));
  lb->SetEnabled(false);
  EXPECT_TRUE(live.All<Light>().empty());
  // A's own active flag was not touched: its light left with the parent and returns with it. The
  // parent comes first here, so la is back ahead of lb.
  parent->SetActive(true);
  lb->SetEnabled(true);
  EXPECT_EQ(live.All<Light>(), (std::vector<Light*>{la, lb}));
  Destroy(a);
  engine->Step(1.0f / 60);
  EXPECT_EQ(live.All<Light>(), (std::vector<Light*>{lb}));
}
