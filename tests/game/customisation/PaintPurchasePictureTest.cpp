#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "game/customisation/CarPaintsData.h"
#include "game/customisation/PaintingSystem_BodyParts.h"
#include "game/garage/PlayerCarsMaster.h"
#include "game/shell/ui/Shared_Ui_Master.h"
#include "support/GarageSceneFixture.h"
#include "support/HomeSaves.h"
#include "support/WindowFixture.h"

using namespace velmora;

namespace {

constexpr const char* kMenu = "Canvas/CarPaints_Menu";

// The garage drawn in a small window, in coarse frames: its managers only need game time to pass.
class PaintPurchasePicture : public WindowFixtureOn<GarageSceneFixture> {
 protected:
  void SetUp() override {
    windowOptions.width = 128;
    windowOptions.height = 72;
    WindowFixtureOn::SetUp();
  }
  bool PlayUntil(const std::function<bool()>& done, float limit, float step = 0.25f) {
    for (float t = 0.0f; t < limit; t += step) {
      engine->Step(step);
      if (done()) return true;
    }
    return false;
  }
  // Pixels that read blue, and that read orange, where the car stands above the palette.
  std::pair<int, int> BlueAndOrange(const char* picture) {
    const Screenshot::Image img = Shot(picture);
    int blue = 0, orange = 0;
    for (int y = img.height / 4; y < img.height * 2 / 3; ++y)
      for (int x = img.width * 3 / 10; x < img.width * 7 / 10; ++x) {
        const size_t i = (static_cast<size_t>(y) * img.width + x) * 4;
        const int r = img.rgba[i], g = img.rgba[i + 1], b = img.rgba[i + 2];
        blue += b > r + 60 && b > g + 15;
        orange += r > b + 40 && r >= g;
      }
    return {blue, orange};
  }
};

}  // namespace

// Bought in a blue from the palette, the orange car turns blue on the screen once the fade is over.
TEST_F(PaintPurchasePicture, TheBodyTakesThePaletteColour) {
  ASSERT_TRUE(HomeSaves::Owner(Root(), "Player_#7", {{"Velmora", "Sandstorm", 1}}, 10000));
  StartGarage();
  ASSERT_TRUE(PlayUntil([&] { return HomeSaves::AtHome(*engine); }, 14.0f));
  ASSERT_TRUE(PlayUntil([&] {
    const PaintingSystem_BodyParts* screen = PaintingSystem_BodyParts::instance.get();
    GameObject* car = PlayerCarsMaster::instance ? PlayerCarsMaster::instance->Player.get() : nullptr;
    const CarPaintsData* paints = car ? car->GetComponentInChildren<CarPaintsData>(true) : nullptr;
    return screen && !screen->PaintsBoxes.empty() && paints && !paints->PartTags.empty();
  }, 8.0f));
  Click("Canvas/HomeMenu/GarageButton");
  engine->Step(0.1f);
  Click("Canvas/GarageMenu/CustomizationsButton");
  engine->Step(0.1f);
  Click("Canvas/CustomizationsMenu/PaintsButton");
  PlayUntil([] { return false; }, 1.5f);
  const auto [blueBefore, orangeBefore] = BlueAndOrange("before.png");

  // Plain card 12 is colour 13, a blue.
  Click(std::string(kMenu) + "/PaintsList/Viewport/Content/PaintCard12");
  engine->Step(0.1f);
  Click(std::string(kMenu) + "/PaintsBuy_Button");
  engine->Step(0.1f);
  ASSERT_TRUE(Shared_Ui_Master::instance->YesButton->Click());
  // The fade counts frames: finer ones bring its end sooner.
  ASSERT_TRUE(PlayUntil([] { return !PaintingSystem_BodyParts::instance->Fade().running(); }, 12.0f, 0.05f));
  PlayUntil([] { return false; }, 3.0f);
  const auto [blueAfter, orangeAfter] = BlueAndOrange("after.png");
  EXPECT_GT(blueAfter, blueBefore + 150) << blueBefore;
  EXPECT_GT(orangeBefore, 80);
  EXPECT_LT(orangeAfter * 4, orangeBefore) << orangeAfter;
}
