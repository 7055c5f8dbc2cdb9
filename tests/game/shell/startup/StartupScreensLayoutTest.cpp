#include <gtest/gtest.h>

#include <map>

#include "engine/io/Assets.h"
#include "engine/text/ArabicText.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/shell/texts/LanguageSettings_Master.h"
#include "game/shell/texts/LanguageTable.h"
#include "game/shell/texts/Languages_Master.h"
#include "game/shell/texts/Text_Ref.h"
#include "support/GarageSceneFixture.h"

using namespace velmora;

using StartupScreensLayout = GarageSceneFixture;

// Every localised label of the home scene and its persistent screens keeps its text inside
// its own box in every language, with that language's font.
TEST_F(StartupScreensLayout, EveryLabelFitsItsBoxInEveryLanguage) {
  StartGarage();
  Run(0.1f);  // the persistent screens come on the second frame
  auto* page = LanguageSettings_Master::instance.get();
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(page->languagesKeysFontAsset.size(), 3u);
  for (const std::string& font : page->languagesKeysFontAsset) EXPECT_TRUE(FontLibrary::Exists(font)) << font;

  std::map<std::string, std::vector<std::string>> rows;
  auto table = Assets::ReadText(Languages_Master().languagesTextAsset);
  ASSERT_TRUE(table.has_value());
  for (const std::string& row : LanguageTable::CutRows(*table)) {
    auto cells = LanguageTable::CutCells(row);
    if (!cells.empty()) rows[cells[0]] = cells;
  }

  int labels = 0;
  for (Text_Ref* ref : engine->FindAll<Text_Ref>(true)) {
    auto* text = ref->gameObject()->GetComponent<Text>();
    auto* rt = ref->gameObject()->GetComponent<RectTransform>();
    if (!text) continue;  // message objects hold their text for the message box
    ASSERT_NE(rt, nullptr) << ref->gameObject()->name << " has no box";
    ASSERT_TRUE(rows.count(ref->label)) << ref->label;
    ++labels;
    const glm::vec2 size = rt->rect().size;
    for (int language = 0; language < 3; ++language) {
      TextLayoutSettings s;
      s.text = LanguageTable::LineBreaks(rows[ref->label].at(language + 1));
      if (language == LanguageTable::kRightToLeftLanguage) {
        s.text = ArabicText::Prepare(s.text, false, true);
        s.direction = TextDirection::RightToLeft;
      }
      s.font = page->languagesKeysFontAsset[language];
      s.fontSize = text->fontSize;
      s.wrap = text->wrap;
      s.size = size;
      TextLayoutResult r = TextLayout::Build(s);
      EXPECT_LE(r.extent.x, size.x + 0.5f) << ref->label << " in language " << language << " is too wide";
      // One line may stand taller than its box (the Arabic fonts' lines are high); wrapped lines
      // must fit in it.
      if (r.lines.size() > 1)
        EXPECT_LE(r.extent.y, size.y + 0.5f) << ref->label << " in language " << language << " wraps to "
                                             << r.lines.size() << " lines";
    }
  }
  EXPECT_GT(labels, 30);
}
