#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "game/cars/effects/Car_GroundVFXManager.h"
#include "game/cars/mechanics/CarEffect_Master.h"
#include "game/cars/mechanics/Car_Handler.h"
#include "game/cars/profiles/Car_Profile.h"
#include "game/world/markers/AsphaltRef.h"
#include "game/world/markers/DirtRef.h"
#include "tests/support/CarOnFlatGroundFixture.h"

using namespace velmora;

namespace {

struct GroundCase {
  const char* name;
  const char* marker;  // null: unmarked ground
  bool player;
  bool asphalt, dirt;
  int groundIndx;
  float minSlip;
};

class CarGroundVFXManagerTest : public CarOnFlatGroundFixture, public testing::WithParamInterface<GroundCase> {};

TEST_P(CarGroundVFXManagerTest, WheelsTakeTheirGroundFromTheColliderTheyStandOn) {
  const GroundCase& c = GetParam();
  GameObject::Create("Effects")->AddComponent<CarEffect_Master>();
  GameObject* ground = engine->FindByPath("Ground");
  if (c.marker) ground->AddComponent(c.marker);
  Spawn();
  auto* profile = car->gameObject()->GetComponent<Car_Profile>();
  profile->isPlayer = c.player;
  profile->isAi = !c.player;
  auto* vfx = car->gameObject()->GetComponent<Car_GroundVFXManager>();
  auto* handler = car->gameObject()->GetComponent<Car_Handler>();
  ASSERT_TRUE(vfx && handler);
  Run(1.0f);
  EXPECT_EQ(vfx->isAsphalt, c.asphalt);
  EXPECT_EQ(vfx->isDirt, c.dirt);
  EXPECT_EQ(handler->isCarOnAsphalt, c.asphalt);
  EXPECT_EQ(handler->isCarOnDirt, c.dirt);
  for (const auto& w : car->wheels) {
    EXPECT_EQ(w->groundIndx, c.groundIndx);
    EXPECT_EQ(w->StreetSurface, c.groundIndx >= 0);
    EXPECT_FLOAT_EQ(w->minSlip, c.minSlip);
    EXPECT_FLOAT_EQ(w->minAbs_slipRatio, c.minSlip);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Grounds, CarGroundVFXManagerTest,
    testing::Values(GroundCase{"PlayerOnAsphalt", "AsphaltRef", true, true, false, 0, 0.4f},
                    GroundCase{"PlayerOnDirt", "DirtRef", true, false, true, 1, 0.0055f},
                    GroundCase{"PlayerOnUnmarkedGround", nullptr, true, false, false, -1, 0.0f},
                    GroundCase{"OpponentOnAsphalt", "AsphaltRef", false, false, false, -1, 0.0f}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
