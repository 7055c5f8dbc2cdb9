#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/reflect/Fields.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ProceduralMesh.h"
#include "engine/render/Screenshot.h"
#include "support/SunlitStage.h"
#include "support/WindowFixture.h"

using namespace velmora;

namespace {

// A painted block filling the middle of a small window, under the sun.
class CarPaint : public WindowFixture {
 protected:
  void SetUp() override {
    windowOptions.width = 160;
    windowOptions.height = 96;
    WindowFixture::SetUp();
    if (IsSkipped()) return;
    test::SunlitStage stage(1.1f);
    stage.Aim({0.0f, 1.2f, -3.2f}, {0, 0.4f, 0});
    stage.TurnSun({50, 20, 0});
    block = GameObject::Create("Body");
    auto* mesh = block->AddComponent<ProceduralMesh>();
    mesh->generator = "Cube";
    mesh->parameters = {{"x", 3}, {"y", 1.4}, {"z", 2}};
    mesh->Awake();
    paint = std::make_shared<Material>("CarPaintLayers");
    block->GetComponent<MeshRenderer>()->sharedMaterials = {paint};
  }
  // How many of the block's pixels pass each test of their colour.
  template <class... Test>
  std::array<int, sizeof...(Test)> Count(const char* picture, Test... tests) {
    engine->RunFor(0.05f);
    const Screenshot::Image img = Shot(picture);
    std::array<int, sizeof...(Test)> counts{};
    for (int y = img.height / 4; y < img.height * 3 / 4; ++y)
      for (int x = img.width / 4; x < img.width * 3 / 4; ++x) {
        const size_t i = (static_cast<size_t>(y) * img.width + x) * 4;
        const int r = img.rgba[i], g = img.rgba[i + 1], b = img.rgba[i + 2];
        size_t k = 0;
        ((counts[k++] += tests(r, g, b) ? 1 : 0), ...);
      }
    return counts;
  }
  // Counts of the block's pixels that read red and that read blue.
  std::pair<int, int> RedAndBlue() {
    const auto [red, blue] = Count("paint.png", [](int r, int, int b) { return r > b + 40; },
                                   [](int r, int, int b) { return b > r + 40; });
    return {red, blue};
  }
  std::shared_ptr<Material> paint;
  GameObject* block = nullptr;
};

}  // namespace

// The fade shows the first layer, the second, or between them patches of each.
TEST_F(CarPaint, TheFadeDissolvesTheFirstLayerIntoTheSecond) {
  for (const char* suffix : {"1", "2"}) {
    const bool first = std::string(suffix) == "1";
    paint->SetColor(std::string("_BaseColor") + suffix, first ? Color(0.8f, 0.08f, 0.06f) : Color(0.06f, 0.12f, 0.85f));
    paint->SetFloat(std::string("_Metallic") + suffix, 0.5f);
    paint->SetFloat(std::string("_Smoothness") + suffix, 0.8f);
    paint->SetFloat(std::string("_CoatMask") + suffix, 1.0f);
    paint->SetFloat(std::string("_Flakes_Intensity") + suffix, 0.5f);
  }
  struct Case {
    float fade;
    bool red, blue;
  };
  for (const Case& c : {Case{0.0f, true, false}, Case{1.0f, false, true}, Case{0.5f, true, true}}) {
    SCOPED_TRACE(c.fade);
    paint->SetFloat("_FadeValue", c.fade);
    const auto [red, blue] = RedAndBlue();
    EXPECT_EQ(red > 200, c.red) << red;
    EXPECT_EQ(blue > 200, c.blue) << blue;
  }
}

// One layer: the colour asked for, turning toward its Fresnel colour only where the Fresnel
// opacity lets it.
TEST_F(CarPaint, OneLayerShowsItsColour) {
  auto single = std::make_shared<Material>("CarPaint");
  single->SetColor("_BaseColor", Color(0.06f, 0.12f, 0.85f));
  single->SetColor("_Fresnel_Color", Color(0.9f, 0.05f, 0.05f));
  single->SetFloat("_Smoothness", 0.6f);
  block->GetComponent<MeshRenderer>()->sharedMaterials = {single};
  const auto [red, blue] = RedAndBlue();
  EXPECT_GT(blue, 1000);
  EXPECT_LT(red, 50) << "no Fresnel tint without its opacity";
}

// A striped skin is drawn on the body itself, no texture coordinates needed: the block shows its
// red paint and, where the stripes run, the stripes' white.
TEST_F(CarPaint, AStripedSkinShowsTwoColours) {
  auto skin = std::make_shared<Material>("CarPaint");
  skin->SetColor("_BaseColor", Color(0.8f, 0.08f, 0.06f));
  skin->SetFloat("_PatternKind", 1.0f);
  skin->SetColor("_PatternColor1", Color(0.95f, 0.95f, 0.95f));
  skin->SetFloat("_BodyWidth", 3.0f);
  block->GetComponent<MeshRenderer>()->sharedMaterials = {skin};
  const auto [red, white] = Count("skin.png", [](int r, int g, int b) { return r > g + 60 && r > b + 60; },
                                  [](int r, int g, int b) { return r > 150 && g > 150 && b > 150; });
  EXPECT_GT(red, 400);
  EXPECT_GT(white, 150);
}
