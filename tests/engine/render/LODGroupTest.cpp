#include <gtest/gtest.h>

#include "engine/render/LODGroup.h"
#include "engine/render/QualitySettings.h"
#include "support/EngineFixture.h"
#include "support/ProceduralMeshes.h"

using namespace velmora;

namespace {

class LODGroupTest : public EngineFixture {
 protected:
  void TearDown() override {
    QualitySettings::lodBias = 1.0f;
    QualitySettings::maximumLODLevel = 0;
    EngineFixture::TearDown();
  }
};

}  // namespace

TEST_F(LODGroupTest, PicksTheLevelByScreenHeightBiasAndMaximumLevel) {
  auto* g = GameObject::Create("Group")->AddComponent<LODGroup>();
  // Transition heights 1 / (0.3 + i): 3.33, 0.77, 0.43.
  for (int i = 0; i < 3; ++i) g->lods.push_back({1.0f / (0.3f + static_cast<float>(i)), {}});
  struct Case {
    float height, bias;
    int maxLevel, level;
  };
  for (Case c : {Case{5.0f, 1, 0, 0}, Case{3.0f, 1, 0, 1}, Case{0.8f, 1, 0, 1}, Case{0.5f, 1, 0, 2},
                 Case{0.4f, 1, 0, -1}, Case{0.4f, 2, 0, 1}, Case{1.2f, 0.5f, 0, 2}, Case{5.0f, 1, 1, 1},
                 Case{5.0f, 1, 7, 2}, Case{0.1f, 1, 1, -1}}) {
    QualitySettings::lodBias = c.bias;
    QualitySettings::maximumLODLevel = c.maxLevel;
    EXPECT_EQ(g->SelectLevel(c.height), c.level) << c.height << " bias " << c.bias << " max " << c.maxLevel;
  }
}

TEST_F(LODGroupTest, ScreenHeightFollowsDistanceAndTheBoundsOfItsRenderers) {
  // A 10 m object 10 m away fills about 87 % of a 60 degree view, 100 m away a tenth of that.
  EXPECT_NEAR(LODGroup::RelativeHeight(10, 10, 60), 0.866f, 1e-3f);
  EXPECT_NEAR(LODGroup::RelativeHeight(10, 100, 60), 0.0866f, 1e-4f);
  GameObject* root = GameObject::Create("Chunk");
  root->transform()->SetLocalScale(glm::vec3(2.0f));
  GameObject* fine = test::Generate("Cube", {{"x", 4}, {"y", 1}, {"z", 2}});
  fine->transform()->SetParent(root->transform(), false);
  auto* g = root->AddComponent<LODGroup>();
  g->SetLODs({{0.5f, {fine->GetComponent<MeshRenderer>()}}, {0.1f, {}}});
  EXPECT_FLOAT_EQ(g->size, 4.0f);
  // Seen from 8 m the 8 m wide group fills the screen; from 40 m it drops to the coarse level.
  EXPECT_EQ(g->LevelFor({0, 0, -8}, 60), 0);
  EXPECT_EQ(g->LevelFor({0, 0, -40}, 60), 1);
  EXPECT_EQ(g->LevelFor({0, 0, -800}, 60), -1);
}
