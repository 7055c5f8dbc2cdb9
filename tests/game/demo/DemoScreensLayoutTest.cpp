#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/InputEvents.h"
#include "engine/ui/Text.h"
#include "game/demo/DemoLauncher.h"
#include "game/demo/GameManager.h"
#include "support/EngineFixture.h"
#include "support/KeyTap.h"
#include "support/LabelFit.h"

using namespace velmora;

namespace {

// The vehicle demo's screens, in their one language: every label keeps what it shows in its box.
class DemoScreensLayout : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    InputEvents::Clear();
    ScriptedInput::ClearAll();
    ASSERT_TRUE(DemoLauncher::Launch());
    Run(0.5f);
  }
  void TearDown() override {
    ScriptedInput::ClearAll();
    SceneManager::SetBuildScenes({});
    EngineFixture::TearDown();
  }
  void Tap(const char* key) {
    PushKeyTap(key);
    Run(0.5f);
  }
  // Every label of the scene as it stands, shown or not.
  int ExpectAllFit(const std::string& when) {
    int labels = 0;
    for (Text* text : engine->FindAll<Text>(true)) {
      if (text->text.empty()) continue;
      for (const std::string& misfit : LabelFit::PlainMisfitsOf(text, text->text)) ADD_FAILURE() << when << ": " << misfit;
      ++labels;
    }
    return labels;
  }
};

}  // namespace

// The menu with every car and track of the picker, then the circuit's screens on the grid and
// in the race.
TEST_F(DemoScreensLayout, EveryLabelFitsItsBoxOnEveryScreen) {
  GameManager* gm = GameManager::instance.get();
  ASSERT_NE(gm, nullptr);
  EXPECT_GT(ExpectAllFit("menu"), 5);
  for (size_t i = 0; i < gm->cars.size(); ++i) {
    Tap("rightArrow");
    ExpectAllFit("car " + std::to_string(i + 1));
  }
  Tap("downArrow");
  ExpectAllFit("track");
  Tap("enter");
  Run(1.0f);
  ASSERT_EQ(SceneManager::activeSceneName(), "DemoCircuit");
  EXPECT_GT(ExpectAllFit("grid"), 5);
  Tap("space");
  Run(2.0f);
  ExpectAllFit("race");
}
