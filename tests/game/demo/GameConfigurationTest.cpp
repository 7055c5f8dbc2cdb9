/*
 * Writes settings text into the data folder, lets GameConfiguration read it and checks what
 * reaches the camera's colour grading. The file is read on the first frame and after that only
 * through Reload followed by another frame, so a test must write before it runs.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/io/Files.h"
#include "engine/render/ColorGrading.h"
#include "game/demo/DemoLauncher.h"
#include "game/demo/GameConfiguration.h"
#include "tests/support/EngineFixture.h"

using namespace velmora;

class GameConfigurationTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    GameObject* cam = GameObject::Create("Camera");
    grading = cam->AddComponent<ColorGrading>();
    config = GameObject::Create("Config")->AddComponent<GameConfiguration>();
    // Set before any frame runs, since the first one applies the settings to this camera.
    config->camera = cam;
  }
  // The content is sections of key = value lines, although the file name ends in .json.
  void Write(const std::string& text) { ASSERT_TRUE(Files::WriteAtomic(dataDir + "/Game.json", text)); }

  ColorGrading* grading = nullptr;
  GameConfiguration* config = nullptr;
};

TEST_F(GameConfigurationTest, ColourSectionGradesTheCameraAndReloadReadsItAgain) {
  Write("[GFX_COLOR]\nexposure = 1.5\ntemperature = -20\ntint = 5\nsaturation = 30\n");
  LogCapture log;
  Run(0.05f);
  EXPECT_TRUE(grading->enabled());
  EXPECT_EQ(grading->exposure, 1.5f);
  EXPECT_EQ(grading->temperature, -20.0f);
  EXPECT_EQ(grading->tint, 5.0f);
  EXPECT_EQ(grading->saturation, 30.0f);
  EXPECT_TRUE(log.Contains("<<GAME_CONFIGURATOR>>: [GRAPHICS] Ok! "));
  EXPECT_TRUE(config->hasConfiguration);

  Write("[GFX_COLOR]\nenabled = 0\n");
  Run(0.05f);
  EXPECT_TRUE(grading->enabled()) << "read only when asked";
  config->Reload();
  Run(0.02f);
  EXPECT_FALSE(grading->enabled());
  // Keys absent from the section return to their defaults instead of keeping the 1.5 and 30 read
  // before.
  EXPECT_EQ(grading->exposure, 1.0f);
  EXPECT_EQ(grading->saturation, 0.0f);
}

TEST_F(GameConfigurationTest, MissingOrBrokenFileLeavesTheGradingAlone) {
  grading->exposure = 2.0f;
  LogCapture log;
  Run(0.05f);
  EXPECT_TRUE(log.Contains("' was not found, returning..."));
  EXPECT_TRUE(log.Contains("<<GAME_CONFIGURATOR>> game.ini does not exist!"));
  EXPECT_EQ(grading->exposure, 2.0f);

  // A repeated key makes the whole file unusable: neither 3 nor 4 is applied and the exposure
  // stays at 2.
  Write("[GFX_COLOR]\nexposure = 3\nexposure = 4\n");
  config->Reload();
  Run(0.02f);
  EXPECT_EQ(grading->exposure, 2.0f);
}

TEST_F(GameConfigurationTest, DemoWritesItsDefaultFileOnlyWhenThereIsNone) {
  DemoLauncher::WriteDefaultSettings();
  auto text = Files::ReadText(dataDir + "/Game.json");
  ASSERT_TRUE(text);
  EXPECT_NE(text->find("[GFX_COLOR]"), std::string::npos);
  LogCapture log;
  Run(0.05f);
  EXPECT_FALSE(log.Contains("was not found"));
  EXPECT_TRUE(grading->enabled());
  EXPECT_NE(grading->exposure, 1.0f);

  // An existing file must survive the second call unchanged, so a player's own settings are not
  // overwritten.
  Write("[GFX_COLOR]\nexposure = 0.5\n");
  DemoLauncher::WriteDefaultSettings();
  EXPECT_EQ(Files::ReadText(dataDir + "/Game.json").value_or(""), "[GFX_COLOR]\nexposure = 0.5\n");
}
