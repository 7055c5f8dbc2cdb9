#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/io/Files.h"
#include "engine/platform/DesktopHandler.h"
#include "engine/render/Camera.h"
#include "game/shell/menus/ScreenShotSharing.h"
#include "support/WindowFixture.h"

using namespace velmora;

namespace {

// The share button in a window, with the player's cache folder inside the test's folder and a
// desktop handler that only takes the file.
class ScreenShotSharingTest : public WindowFixture {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    if (IsSkipped()) return;
    const char* cache = std::getenv("XDG_CACHE_HOME");
    savedCache = cache ? cache : "";
    setenv("XDG_CACHE_HOME", dataDir.c_str(), 1);
    savedCommand = DesktopHandler::command();
    DesktopHandler::SetCommand({"true"});
  }
  void TearDown() override {
    if (!IsSkipped()) {
      DesktopHandler::SetCommand(savedCommand);
      if (savedCache.empty()) unsetenv("XDG_CACHE_HOME");
      else setenv("XDG_CACHE_HOME", savedCache.c_str(), 1);
    }
    WindowFixture::TearDown();
  }
  std::string savedCache;
  std::vector<std::string> savedCommand;
};

}  // namespace

// The picture is the frame as drawn, the window's size, in the user's own cache folder; every
// share writes over the last.
TEST_F(ScreenShotSharingTest, ThePictureDecodesToTheWindowsSizeAndEachShareReplacesIt) {
  GameObject* cam = GameObject::Create("Camera");
  cam->tag = "MainCamera";
  cam->AddComponent<Camera>()->clearFlags = Camera::SolidColor;
  auto* share = GameObject::Create("ShareButton")->AddComponent<ScreenShotSharing>();
  engine->Step(1.0f / 60.0f);
  const std::string path = ScreenShotSharing::SharedImagePath();
  EXPECT_EQ(path, dataDir + "/velmora/shared_img.png");
  ASSERT_TRUE(Files::WriteAtomic(path, "an older picture"));

  share->clickShare();
  EXPECT_EQ(*Files::ReadText(path), "an older picture") << "taken once the frame is drawn";
  engine->Step(1.0f / 60.0f);
  int w = 0, h = 0, channels = 0;
  unsigned char* px = stbi_load(path.c_str(), &w, &h, &channels, 3);
  ASSERT_NE(px, nullptr) << "a picture replaced the old file";
  stbi_image_free(px);
  EXPECT_EQ(w, window->width());
  EXPECT_EQ(h, window->height());
}
