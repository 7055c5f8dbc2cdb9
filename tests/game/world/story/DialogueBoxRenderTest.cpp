/*
 * Renders one dialogue page and judges the screenshot as well as the objects behind it. The page
 * is requested from the runner, the texts are compared, and then the pixels in the speaker's box
 * are counted by colour and those in the text's box by glyph.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/shell/texts/LanguageTable.h"
#include "game/shell/ui/Shared_Ui_Master.h"
#include "game/world/story/StoryDialogues_Master.h"
#include "support/UiScreensFixture.h"

using namespace velmora;

namespace {

using DialogueBoxRender = ui_screens::UiScreensFixture;

// The colours of a picture's pixels inside an object's box, coarsely binned.
std::set<int> Colours(const Screenshot::Image& img, GameObject* o, float scale) {
  UiRect r = o->GetComponent<RectTransform>()->CanvasRect();
  std::set<int> bins;
  // The limits are clamped to the picture, so a box that reaches past its edge is read only where
  // there are pixels.
  for (int y = std::max(0, static_cast<int>(r.min.y * scale)); y < std::min(img.height, static_cast<int>(r.max().y * scale)); ++y)
    for (int x = std::max(0, static_cast<int>(r.min.x * scale)); x < std::min(img.width, static_cast<int>(r.max().x * scale)); ++x) {
      // Canvas rows count from the bottom and picture rows from the top: in a picture 720 high, y
      // = 0 reads row 719.
      size_t i = (static_cast<size_t>(img.height - 1 - y) * img.width + x) * 4;
      // Steps of 32 leave 8 levels a channel, so slight shading does not count as many colours:
      // (255, 128, 0) gives 7 * 64 + 4 * 8 + 0 = 480.
      bins.insert((img.rgba[i] / 32) * 64 + (img.rgba[i + 1] / 32) * 8 + img.rgba[i + 2] / 32);
    }
  return bins;
}

// The dealer's page draws its speaker as a picture of shapes in the dialogue box, and its text.
TEST_F(DialogueBoxRender, APageDrawsItsSpeakerAndText) {
  Start(LanguageTable::kEnglish);
  StoryDialogues_Master* runner = StoryDialogues_Master::instance.get();
  Shared_Ui_Master* ui = Shared_Ui_Master::instance.get();
  ASSERT_TRUE(runner && ui);
  SetActive(ui->GameStart_Container, false);
  runner->Request(0, 0, 0);
  engine->RunFor(0.3f, 0.1f);
  ASSERT_TRUE(ui->StoryContainer->activeInHierarchy());
  EXPECT_EQ(ui->CharacterDialogue->text, "Welcome to Velmora! Pick your first car here.");
  EXPECT_EQ(ui->CharacterName->text, "Nadia");
  Screenshot::Image img = Shot("dialogue.png");
  const float scale = engine->FindObjectOfType<Canvas>()->scaleFactor();
  EXPECT_GE(Colours(img, ui->DialogueCharacter->gameObject(), scale).size(), 4u) << "a picture, not one flat shape";
  auto [glyphs, all] = GlyphPixels(img, ui->CharacterDialogue->gameObject());
  EXPECT_GT(glyphs, all / 100);
}

}  // namespace
