/*
 * Builds one plate with a single glyph in front of a close camera, draws it through the real
 * renderer and reads back three pixels to tell raised cells from bare plate. Cell positions go
 * from glyph grid to world to screen to picture bytes.
 */
#include <gtest/gtest.h>

#include "engine/core/Documents.h"
#include "engine/render/ProceduralMesh.h"
#include "game/customisation/plates/CarPlateData.h"
#include "game/customisation/plates/Plate.h"
#include "game/customisation/plates/PlateGlyphs.h"
#include "game/customisation/plates/PlateMeshGenerator.h"
#include "game/customisation/plates/Plate_Position_Ref.h"
#include "support/SunlitStage.h"
#include "support/WindowFixture.h"

using namespace velmora;

namespace {

class PlatePicture : public WindowFixture {
 protected:
  void SetUp() override {
    // The size is set before the base SetUp, which works from these options.
    windowOptions.width = 96;
    windowOptions.height = 64;
    WindowFixture::SetUp();
  }
};

// Screen y counts up from the bottom while picture rows count down from the top: at height 64, y 0
// is row 63. The point must fall inside the picture, as nothing is clamped.
glm::ivec3 At(const Screenshot::Image& img, glm::vec3 screen) {
  const int x = static_cast<int>(screen.x), y = img.height - 1 - static_cast<int>(screen.y);
  const size_t i = (static_cast<size_t>(y) * img.width + static_cast<size_t>(x)) * 4;
  return {img.rgba[i], img.rgba[i + 1], img.rgba[i + 2]};
}

}  // namespace

// An "H" from the packaged glyphs in a plate's slot, drawn with the plate's glyphs, face on: its
// raised cells are dark on the light plate, and the gap between its legs is not.
TEST_F(PlatePicture, APlateShowsItsGlyph) {
  test::SunlitStage stage(1.0f);
  // The camera stands 0.075 from the plate, so the near plane has to be closer than that.
  stage.camera->nearClipPlane = 0.01f;
  stage.Aim({0, 0, 0.075f}, {0, 0, 0});
  stage.TurnSun({20, 180, 0});
  GameObject* backing = GameObject::Create("Plate");
  auto* mesh = backing->AddComponent<ProceduralMesh>();
  mesh->generator = "PlateBacking";
  mesh->Awake();
  backing->AddComponent<Plate>();
  GameObject* slot = GameObject::Create("Slot0");
  slot->transform()->SetParent(backing->transform(), false);
  auto* position = slot->AddComponent<Plate_Position_Ref>();
  const int h = 17;
  ASSERT_EQ(PlateGlyphs::Name(h), "H");
  ASSERT_TRUE(position->Place(CarPlateData::LoadGlyph(h)));
  engine->RunFor(0.05f);
  const Screenshot::Image img = Shot("plate.png");
  auto cell = [&](int column, int row) {
    const float c = PlateMeshGenerator::kCell;
    // Column 2, row 3 is the glyph's centre: cell(0, 0) lands two cells left and three up.
    const glm::vec3 world((static_cast<float>(column) - 2.0f) * c, (3.0f - static_cast<float>(row)) * c, PlateMeshGenerator::kRaise);
    return At(img, stage.camera->WorldToScreenPoint(world, img.width, img.height));
  };
  const glm::ivec3 leg = cell(0, 0), bar = cell(2, 3), gap = cell(2, 0);
  auto sum = [](const glm::ivec3& c) { return c.x + c.y + c.z; };
  for (const glm::ivec3& dark : {leg, bar}) EXPECT_LT(sum(dark) + 150, sum(gap));
  EXPECT_GT(sum(gap), 450);
}
