#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/cars/wheels/Car_FrontBrakeDisk.h"
#include "support/EngineFixture.h"

using namespace velmora;

namespace {
class BrakeDisk : public EngineFixture {};
}  // namespace

// From cold to the cap takes about 5 s of hard braking, back to cold about 7.5 s; the glow is the
// second material's emission, heat times half of white.
TEST_F(BrakeDisk, HeatsToTheCapAndCoolsDown) {
  GameObject* o = GameObject::Create("Disc");
  auto* renderer = o->AddComponent<MeshRenderer>();
  renderer->sharedMaterials = {std::make_shared<Material>(), std::make_shared<Material>()};
  auto* disc = o->AddComponent<Car_FrontBrakeDisk>();
  Run(1.1f);
  disc->HitBrake = true;
  Run(4.8f);
  EXPECT_LT(disc->HitBrakePower, 7.5f);
  Run(0.3f);
  EXPECT_NEAR(disc->HitBrakePower, 7.5f, 0.03f);
  EXPECT_NEAR(renderer->materials()[1]->GetColor("_EmissionColor").r, 0.5f * disc->HitBrakePower, 1e-4f);
  disc->HitBrake = false;
  Run(7.3f);
  EXPECT_GT(disc->HitBrakePower, 0.0f);
  Run(0.4f);
  EXPECT_LE(disc->HitBrakePower, 0.0f);
}
