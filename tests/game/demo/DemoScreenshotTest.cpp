#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wconversion"
#pragma GCC diagnostic ignored "-Wsign-conversion"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

#include "support/EngineFixture.h"
#include "support/VelmoraBinary.h"
#include "support/WindowFixture.h"

namespace {

struct Picture {
  int w = 0, h = 0;
  unsigned char* px = nullptr;
  ~Picture() { stbi_image_free(px); }
  // Pixels of a region (fractions of the picture) that pass the test.
  int Count(float x0, float y0, float x1, float y1, const std::function<bool(int, int, int)>& test) const {
    int n = 0;
    for (int y = static_cast<int>(y0 * h); y < static_cast<int>(y1 * h); ++y)
      for (int x = static_cast<int>(x0 * w); x < static_cast<int>(x1 * w); ++x) {
        const unsigned char* p = px + 3 * (y * w + x);
        if (test(p[0], p[1], p[2])) ++n;
      }
    return n;
  }
};

using DemoScreenshot = EngineFixture;

}  // namespace

// The windowed demo played by a script: start, drive, open the replay, and a last frame in
// which the car on the circuit and the driver's display can be seen.
TEST_F(DemoScreenshot, ScriptedDemoEndsWithTheCarOnTheCircuitAndTheHud) {
  if (!WindowFixture::HasDisplay()) GTEST_SKIP() << "no display";
  const std::string script = dataDir + "/demo.txt", shot = dataDir + "/demo.png";
  std::ofstream(script) << "0.5 key enter\n"
                           "1.6 key space\n"
                           "1.7 input Vehicle/Throttle 1\n"
                           "4.5 input Vehicle/Throttle 0\n"
                           "5 key f4\n";
  const std::string cmd = std::string(velmora::test::VelmoraBinary()) + " --demo --data-dir " + dataDir + " --script " + script +
                          " --seconds 6.5 --screenshot " + shot + " > " + dataDir + "/out.txt 2>&1";
  const int code = std::system(cmd.c_str());
  std::ifstream outFile(dataDir + "/out.txt");
  const std::string out((std::istreambuf_iterator<char>(outFile)), std::istreambuf_iterator<char>());
  if (out.find("no window could be opened") != std::string::npos) GTEST_SKIP() << "no window could be opened";
  ASSERT_EQ(code, 0) << out;

  Picture pic;
  int channels = 0;
  pic.px = stbi_load(shot.c_str(), &pic.w, &pic.h, &channels, 3);
  ASSERT_NE(pic.px, nullptr) << out;
  ASSERT_GT(pic.w, 320);
  ASSERT_GT(pic.h, 240);
  const int all = pic.w * pic.h;

  // Not blank: sky, grass and road are all there.
  const int sky = pic.Count(0, 0, 1, 1, [](int r, int g, int b) { return b > 170 && b > r + 10; });
  const int grass = pic.Count(0, 0, 1, 1, [](int r, int g, int b) { return g > r + 25 && g > b + 40; });
  const int road = pic.Count(0, 0, 1, 1, [](int r, int g, int b) {
    return std::abs(r - g) < 8 && std::abs(g - b) < 12 && r > 30 && r < 90;
  });
  EXPECT_GT(grass, all / 20);
  EXPECT_GT(road, all / 40);
  EXPECT_GT(sky + grass + road, all / 3);
  // The car's paint near the middle of the picture.
  EXPECT_GT(pic.Count(0.25f, 0.25f, 0.75f, 0.75f,
                      [](int r, int g, int b) { return r > 150 && g > 90 && b < 80 && r - b > 100; }),
            all / 200);
  // The driver's display: the dial's orange scale at the lower right, white lap texts at the upper left.
  EXPECT_GT(pic.Count(0.5f, 0.5f, 1, 1, [](int r, int g, int b) { return r > 200 && g > 90 && g < 180 && b < 90; }),
            all / 2000);
  EXPECT_GT(pic.Count(0, 0, 0.34f, 0.34f, [](int r, int g, int b) { return r > 230 && g > 230 && b > 230; }),
            all / 4000);
}
