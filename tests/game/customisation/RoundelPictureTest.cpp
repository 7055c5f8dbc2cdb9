#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/reflect/Fields.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ProceduralMesh.h"
#include "engine/render/RoundelNumber.h"
#include "game/customisation/plates/PlateGlyphs.h"
#include "support/SunlitStage.h"
#include "support/WindowFixture.h"

using namespace velmora;

namespace {

class RoundelPicture : public WindowFixture {
 protected:
  void SetUp() override {
    windowOptions.width = 160;
    windowOptions.height = 96;
    WindowFixture::SetUp();
  }
};

// The plate glyph whose rows a roundel carries for one digit, or -1 when none has them.
int GlyphOf(const RoundelNumber& n, int digit) {
  for (int g = 0; g < 10; ++g) {
    bool same = true;
    for (int row = 0; row < RoundelNumber::kRows; ++row)
      same = same && PlateGlyphs::RowBits(g, row) == n.rows[static_cast<size_t>(digit * RoundelNumber::kRows + row)];
    if (same) return g;
  }
  return -1;
}

struct Stretch {
  char kind;  // 'L' light, 'D' dark
  int length;
};

// Runs of light and dark along a line, left to right; a lone sample between two runs (an edge) and
// samples of the body's colour are left out.
std::vector<Stretch> Runs(const std::vector<char>& samples) {
  std::vector<Stretch> out;
  for (size_t i = 0; i + 1 < samples.size(); ++i) {
    if (samples[i] == '-' || samples[i] != samples[i + 1]) continue;
    if (out.empty() || out.back().kind != samples[i]) out.push_back({samples[i], 0});
    ++out.back().length;
  }
  return out;
}

}  // namespace

// The race number skins as the car generator writes them (one digit and two), on either side of a
// block: a line across the roundel's middle meets the dark ring, the light disc, and between them
// the middle row of the car's digits from the plates' glyph table, read from the left.
TEST_F(RoundelPicture, TheRoundelShowsTheCarsNumberFromThePlateGlyphs) {
  const float width = 1.8f, height = 1.4f, length = 4.4f;
  GameObject* block = GameObject::Create("Body");
  auto* mesh = block->AddComponent<ProceduralMesh>();
  mesh->generator = "Cube";
  mesh->parameters = {{"x", width}, {"y", height}, {"z", length}};
  mesh->Awake();
  test::SunlitStage stage(1.1f);
  stage.camera->nearClipPlane = 0.05f;
  struct Case {
    const char* car;
    int digits;
  };
  for (const Case& c : {Case{"Solenne/Brio", 1}, Case{"Drayke/Haboob", 2}}) {
    SCOPED_TRACE(c.car);
    auto stored = Material::Load(std::string("Cars/PlayerCars/") + c.car + " Components/Skins/Skin 5");
    ASSERT_TRUE(stored);
    auto skin = std::make_shared<Material>(*stored);
    const RoundelNumber number = RoundelNumber::Read(*skin);
    ASSERT_EQ(number.digits, c.digits);
    std::string cells;  // the middle row of every digit's cells, 'D' where lit, a gap between digits
    for (int d = 0; d < number.digits; ++d) {
      const int glyph = GlyphOf(number, d);
      ASSERT_GE(glyph, 0) << "digit " << d << " is not a plate glyph";
      if (d > 0) cells += 'L';
      for (int col = 0; col < RoundelNumber::kColumns; ++col) cells += PlateGlyphs::Lit(glyph, col, 3) ? 'D' : 'L';
    }
    const size_t first = cells.find('D'), last = cells.rfind('D');
    ASSERT_NE(first, std::string::npos);
    // Between the disc's two light runs, the cells' runs; the disc's runs differ by the unlit cells
    // each side, which tells a number from its mirror image.
    std::vector<Stretch> inner;
    for (size_t i = first; i <= last; ++i) {
      if (inner.empty() || inner.back().kind != cells[i]) inner.push_back({cells[i], 0});
      ++inner.back().length;
    }
    const int unlitLeft = static_cast<int>(first), unlitRight = static_cast<int>(cells.size() - 1 - last);

    // The roundel's middle on the middle of the block's side.
    skin->SetFloat("_BodyWidth", width);
    skin->SetFloat("_BodyHeight", height);
    skin->SetFloat("_BodyLength", length);
    skin->SetFloat("_PatternSplit", 0.0f);
    skin->SetColor("_BaseColor", Color(0.7f, 0.12f, 0.1f));
    block->GetComponent<MeshRenderer>()->sharedMaterials = {skin};
    for (const float side : {1.0f, -1.0f}) {
      SCOPED_TRACE(side);
      const float face = side * width * 0.5f;
      stage.Aim({face + side * 0.6f, 0, 0}, {0, 0, 0});
      stage.TurnSun({30, -90.0f * side, 0});
      engine->RunFor(0.05f);
      const Screenshot::Image img = Shot(side > 0 ? "roundel-right.png" : "roundel-left.png");
      std::vector<std::pair<float, char>> line;
      for (int k = 0; k <= 400; ++k) {
        const glm::vec3 at = stage.camera->WorldToScreenPoint({face, 0, -0.4f + 0.002f * static_cast<float>(k)}, img.width, img.height);
        const int x = static_cast<int>(at.x), y = img.height - 1 - static_cast<int>(at.y);
        if (x < 0 || x >= img.width || y < 0 || y >= img.height) continue;
        const size_t i = (static_cast<size_t>(y) * img.width + static_cast<size_t>(x)) * 4;
        const int lo = std::min({img.rgba[i], img.rgba[i + 1], img.rgba[i + 2]});
        const int hi = std::max({img.rgba[i], img.rgba[i + 1], img.rgba[i + 2]});
        line.emplace_back(at.x, lo > 150 ? 'L' : hi < 70 ? 'D' : '-');
      }
      std::sort(line.begin(), line.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
      std::vector<char> samples;
      for (const auto& s : line) samples.push_back(s.second);
      const std::vector<Stretch> runs = Runs(samples);
      // The ring, the disc, the cells, the disc, the ring.
      ASSERT_EQ(runs.size(), inner.size() + 4);
      EXPECT_EQ(runs.front().kind, 'D');
      EXPECT_EQ(runs.back().kind, 'D');
      int samplesOfCells = 0, cellCount = 0;
      for (size_t i = 0; i < inner.size(); ++i) {
        EXPECT_EQ(runs[i + 2].kind, inner[i].kind) << i;
        samplesOfCells += runs[i + 2].length;
        cellCount += inner[i].length;
      }
      const float cell = static_cast<float>(samplesOfCells) / static_cast<float>(cellCount);
      const float leftOverRight = static_cast<float>(runs[1].length - runs[runs.size() - 2].length) / cell;
      EXPECT_NEAR(leftOverRight, static_cast<float>(unlitLeft - unlitRight), 0.5f);
    }
  }
}
