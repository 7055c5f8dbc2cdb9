#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/racing/RacingDataProfile.h"
#include "game/racing/flow/RacingSetupManager.h"
#include "game/racing/template/AiPositions_Ref.h"
#include "game/racing/template/Markers.h"
#include "support/EngineFixture.h"

using namespace velmora;

namespace {

const std::string kSandstorm = "Cars/OtherCars/Original-Ai/Velmora/Sandstorm";
const std::string kSimoom = "Cars/OtherCars/Original-Ai/Velmora/Simoom";
const std::string kBrio = "Cars/OtherCars/Original-Ai/Solenne/Brio";
const std::string kWadi = "Cars/OtherCars/Original-Ai/Qasr/Wadi";

struct Group {
  std::vector<std::string> cars;
  int count;
};

// A grid of three opponent slots (for the first, second and third car of the draw) and the
// player's slot, on a race whose definition holds the given groups.
class RaceGrid : public EngineFixture {
 protected:
  void Build(const std::vector<Group>& groups, int stage = 1) {
    selection = GameObject::Create("Selection")->AddComponent<RacingDataProfile>();
    auto race = std::make_shared<RacingTypesProfile>();
    for (const Group& g : groups) {
      Race_Ai_Cars_Profile group;
      for (const std::string& car : g.cars) group.Cars.push_back(TemplateRef{car});
      group.Required_Count = g.count;
      race->racing_CarsRank_Profile.Race_Ai_Cars.push_back(group);
    }
    selection->RacingTypesProfile = race;
    selection->CarDifficultyLvl_Stage = stage;
    GameObject* root = GameObject::Create("Race");
    grid = root->AddComponent<RacingSetupManager>();
    for (int i = 0; i < 3; ++i) {
      GameObject* o = GameObject::Create("Slot_" + std::to_string(i));
      o->transform()->SetParent(root->transform(), false);
      o->transform()->SetPosition(glm::vec3(4.0f * static_cast<float>(i + 1), 0, 0));
      slots.push_back(o->AddComponent<AiPositions_Ref>());
      slots.back()->indx = i;
    }
    GameObject* mine = GameObject::Create("PlayerSlot");
    mine->transform()->SetParent(root->transform(), false);
    mine->transform()->SetPosition(glm::vec3(0, 0, -6.0f));
    mine->AddComponent<PlayerPosition_Ref>();
    player = GameObject::Create("Player");
    grid->Player = player;
    engine->Step(1.0f / 60.0f);
  }
  std::vector<std::string> Draw() {
    grid->RacingSetupManager_SetupNow = true;
    Run(1.5f);
    return grid->Ai_ActiveCarsObjects;
  }
  bool PlayerPlaced() const { return glm::distance(player->transform()->position(), glm::vec3(0, RacingSetupManager::kSlotHeight, -6.0f)) < 0.01f; }

  RacingDataProfile* selection = nullptr;
  RacingSetupManager* grid = nullptr;
  std::vector<AiPositions_Ref*> slots;
  GameObject* player = nullptr;
};

// The groups' draws as the grid makes them: a template drawn again is skipped, not redrawn; a
// group without templates or an empty path draws nothing; at most seven opponents; a race of
// stage 0 draws none. Each drawn car takes the slot of its place in the draw, a slot past the
// draw stays empty, and the player is placed in every case.
TEST_F(RaceGrid, TheDrawAndTheSlots) {
  std::vector<Group> many;
  for (const std::string& car : {kSandstorm, kSimoom, kBrio, kWadi, std::string("Cars/OtherCars/Original-Ai/Arvik/Pell"),
                                 std::string("Cars/OtherCars/Original-Ai/Arvik/Tarn GT"),
                                 std::string("Cars/OtherCars/Original-Ai/Drayke/Haboob"),
                                 std::string("Cars/OtherCars/Original-Ai/Drayke/Ridgeback")})
    many.push_back({{car}, 1});
  struct Case {
    const char* name;
    std::vector<Group> groups;
    int stage;
    size_t drawn;
  } cases[] = {
      {"one template drawn three times", {{{kSandstorm}, 3}}, 1, 1},
      {"two groups of one", {{{kSandstorm}, 1}, {{kBrio}, 1}}, 1, 2},
      {"a group without templates", {{{}, 2}, {{kWadi}, 1}}, 1, 1},
      {"an empty path", {{{""}, 2}}, 1, 0},
      {"no groups", {}, 1, 0},
      {"eight groups of one", many, 1, 7},
      {"stage 0", {{{kSandstorm}, 1}}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    slots.clear();
    Build(c.groups, c.stage);
    const std::vector<std::string> drawn = Draw();
    EXPECT_EQ(drawn.size(), c.drawn);
    EXPECT_EQ(std::set<std::string>(drawn.begin(), drawn.end()).size(), drawn.size()) << "a car drawn twice";
    EXPECT_EQ(grid->Ai_ActiveCars.size(), std::min<size_t>(drawn.size(), slots.size()));
    for (size_t i = 0; i < slots.size(); ++i) EXPECT_EQ(slots[i]->isTaken, i < drawn.size()) << "slot " << i;
    EXPECT_TRUE(PlayerPlaced());
  }
}

// The draw follows the engine's seed: the same seed draws the same cars, each from its group.
TEST_F(RaceGrid, TheSameSeedDrawsTheSameCars) {
  const std::vector<Group> groups = {{{kSandstorm, kSimoom, kBrio, kWadi}, 3}};
  std::vector<std::string> first;
  for (int run = 0; run < 2; ++run) {
    TearDown();
    SetUp();
    slots.clear();
    Build(groups);
    Random::InitState(7);
    const std::vector<std::string> drawn = Draw();
    ASSERT_FALSE(drawn.empty());
    for (const std::string& car : drawn)
      EXPECT_NE(std::find(groups[0].cars.begin(), groups[0].cars.end(), car), groups[0].cars.end()) << car;
    if (run == 0) first = drawn;
    else EXPECT_EQ(drawn, first);
  }
}

}  // namespace
