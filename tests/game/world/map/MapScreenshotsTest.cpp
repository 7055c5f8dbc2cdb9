/*
 * Runs the screenshot tour over the desert scene and then judges its output from disk. The test
 * adds the tour component, steps frames until it asks the engine to quit, and decodes each PNG
 * found in the data folder.
 */
#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Screenshot.h"
#include "game/world/map/MapScreenshots.h"
#include "support/WindowFixture.h"

using namespace velmora;

using MapScreenshotsTour = WindowFixture;

// The desert map photographed from its six viewpoints: six pictures, none of them one flat colour.
TEST_F(MapScreenshotsTour, WritesAPictureFromEveryViewpoint) {
  engine->LoadScene("DesertEnvironment", false);
  engine->Step(1 / 60.f);
  auto* tour = GameObject::Create("Tour")->AddComponent<MapScreenshots>();
  tour->folder = dataDir;
  tour->settleFrames = 3;
  // The counter is static and outlives a component, so it starts from zero here.
  MapScreenshots::written = 0;
  // The 200-frame limit turns a tour that never finishes into a failed assertion instead of a
  // hang.
  for (int i = 0; i < 200 && !engine->quitRequested(); ++i) engine->Step(1 / 60.f);
  ASSERT_TRUE(engine->quitRequested());
  EXPECT_FALSE(MapScreenshots::failed);
  EXPECT_EQ(MapScreenshots::written, 6);
  int pictures = 0;
  for (const auto& e : std::filesystem::directory_iterator(dataDir)) {
    if (e.path().extension() != ".png") continue;
    ++pictures;
    int w = 0, h = 0, channels = 0;
    // The final 3 asks for RGB whatever the file holds, so the buffer has w * h * 3 bytes.
    unsigned char* px = stbi_load(e.path().c_str(), &w, &h, &channels, 3);
    ASSERT_TRUE(px) << e.path();
    bool flat = true;
    // Compares each byte with the same channel of the first pixel: byte 7 is green, so it is held
    // against byte 1.
    for (int i = 3; i < w * h * 3 && flat; ++i) flat = px[i] == px[i % 3];
    // A sunny desert's sky: deep blue at the top of the highway's view, a warm haze at its horizon.
    if (e.path().stem() == "Highway") {
      auto at = [&](int x, int y) { return px + 3 * (y * w + x); };
      const unsigned char* top = at(w / 2, 2);
      EXPECT_GT(top[2], top[0] + 60) << "the sky overhead is blue";
      const unsigned char* haze = at(w / 10, static_cast<int>(h * 0.45f));
      EXPECT_GT(haze[0], top[0] + 60) << "it pales to a haze towards the horizon";
    }
    stbi_image_free(px);
    EXPECT_FALSE(flat) << e.path().filename() << " is one colour";
    if (const char* keep = std::getenv("VELMORA_SCREENSHOT_DIR"))
      std::filesystem::copy_file(e.path(), std::filesystem::path(keep) / e.path().filename(),
                                 std::filesystem::copy_options::overwrite_existing);
  }
  EXPECT_EQ(pictures, 6);
}
