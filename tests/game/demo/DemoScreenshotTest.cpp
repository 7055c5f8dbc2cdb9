#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <sstream>
#include <string>

#include "engine/io/Files.h"
#include "engine/platform/ScenarioScript.h"
#include "engine/render/Screenshot.h"
#include "game/demo/DemoLauncher.h"
#include "support/VelmoraBinary.h"
#include "support/WindowFixture.h"

using namespace velmora;

namespace {

// Pixels of a region (fractions of the picture, from its top left) that pass the test.
int Count(const Screenshot::Image& img, float x0, float y0, float x1, float y1,
          const std::function<bool(int, int, int)>& test) {
  int n = 0;
  for (int y = static_cast<int>(y0 * img.height); y < static_cast<int>(y1 * img.height); ++y)
    for (int x = static_cast<int>(x0 * img.width); x < static_cast<int>(x1 * img.width); ++x) {
      const uint8_t* p = &img.rgba[(static_cast<size_t>(y) * img.width + x) * 4];
      if (test(p[0], p[1], p[2])) ++n;
    }
  return n;
}

// A window no larger than the picture's checks need: every frame of the drive is drawn through
// the software rasteriser.
class DemoScreenshot : public WindowFixture {
 protected:
  void SetUp() override {
    windowOptions.width = 480;
    windowOptions.height = 270;
    WindowFixture::SetUp();
  }
};

}  // namespace

// The windowed demo played by a script: start, drive, open the replay, and a last frame in
// which the car on the circuit and the driver's display can be seen.
TEST_F(DemoScreenshot, ScriptedDemoEndsWithTheCarOnTheCircuitAndTheHud) {
  std::string error;
  std::optional<ScenarioScript> script = ScenarioScript::Parse(
      "0.5 key enter\n"
      "1.6 key space\n"
      "1.7 input Vehicle/Throttle 1\n"
      "4.5 input Vehicle/Throttle 0\n"
      "5 key f4\n",
      "demo", error);
  ASSERT_TRUE(script) << error;
  std::ostringstream out;
  script->Attach(out);
  ASSERT_TRUE(DemoLauncher::Launch());
  Run(6.5f);
  const Screenshot::Image pic = Shot("demo.png");
  ASSERT_EQ(pic.width, 480);
  const int all = pic.width * pic.height;

  // Not blank: sky, grass and road are all there.
  const int sky = Count(pic, 0, 0, 1, 1, [](int r, int g, int b) { return b > 170 && b > r + 10; });
  const int grass = Count(pic, 0, 0, 1, 1, [](int r, int g, int b) { return g > r + 25 && g > b + 40; });
  const int road = Count(pic, 0, 0, 1, 1, [](int r, int g, int b) {
    return std::abs(r - g) < 8 && std::abs(g - b) < 12 && r > 30 && r < 90;
  });
  EXPECT_GT(grass, all / 20);
  EXPECT_GT(road, all / 40);
  EXPECT_GT(sky + grass + road, all / 3);
  // The car's paint near the middle of the picture.
  EXPECT_GT(Count(pic, 0.25f, 0.25f, 0.75f, 0.75f,
                  [](int r, int g, int b) { return r > 150 && g > 90 && b < 80 && r - b > 100; }),
            all / 200);
  // The driver's display: the dial's orange scale at the lower right, white lap texts at the upper left.
  EXPECT_GT(Count(pic, 0.5f, 0.5f, 1, 1, [](int r, int g, int b) { return r > 200 && g > 90 && g < 180 && b < 90; }),
            all / 2000);
  EXPECT_GT(Count(pic, 0, 0, 0.34f, 0.34f, [](int r, int g, int b) { return r > 230 && g > 230 && b > 230; }),
            all / 4000);
}

// The game program writes its last frame where --screenshot says; a few frames of the demo's
// menu are enough to see it.
TEST(DemoScreenshotProgram, TheLastFrameIsWrittenWhereAsked) {
  if (!WindowFixture::HasDisplay()) GTEST_SKIP() << "no display";
  char folder[] = "/tmp/velmora-shot-XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  const std::string dir = folder, shot = dir + "/menu.png";
  const std::string cmd = std::string(velmora::test::VelmoraBinary()) + " --demo --data-dir " + dir +
                          "/save --seconds 0.2 --screenshot " + shot + " > " + dir + "/out.txt 2>&1";
  const int code = std::system(cmd.c_str());
  const std::string out = Files::ReadText(dir + "/out.txt").value_or("");
  if (out.find("no window could be opened") != std::string::npos) GTEST_SKIP() << "no window could be opened";
  EXPECT_EQ(code, 0) << out;
  const auto png = Files::ReadText(shot, Files::kAssetLimit);
  ASSERT_TRUE(png) << out;
  EXPECT_EQ(png->substr(1, 3), "PNG");
  EXPECT_GT(png->size(), 1000u) << "a picture of the menu, not an empty one";
  Files::RemoveAll(dir);
}
