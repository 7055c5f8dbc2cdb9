/*
 * Tests how a row of the language table becomes the text, font, direction and alignment of a
 * label. The pure cutting rules are tested first, then a fixture writes a small table to disk and
 * drives Languages_Master through flags that are acted on when the engine steps. A label gets its
 * text from the table column, its font and tag from the language page, and in a right-to-left
 * language its shaped form one frame after the detection. The last test follows a click on a
 * language card from the page to the settings hub, its save file and the table column.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/io/Assets.h"
#include "engine/io/SaveFile.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/MirroredRow.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/shell/ui/cards/Markers.h"
#include "game/shell/texts/ExpectedFixedText.h"
#include "game/shell/texts/LanguageSettings_Master.h"
#include "game/shell/texts/LanguageTable.h"
#include "game/shell/texts/Languages_Master.h"
#include "game/shell/texts/Message_Key.h"
#include "game/shell/settings/Settings_Master.h"
#include "game/shell/ui/Shared_Ui_Master.h"
#include "game/shell/texts/Text_Ref.h"
#include "support/EngineFixture.h"

using namespace velmora;

TEST(LanguageTable, CutsRowsCellsAndLineBreaksByTheTableRules) {
  // Both a line feed and ";" end a row, and an empty line stays as an empty row. The carriage
  // return of "b\r\n" is left on the row here; LineBreaks takes it off later.
  EXPECT_EQ(LanguageTable::CutRows("h\na;b\r\n\nc"), (std::vector<std::string>{"h", "a", "b\r", "", "c"}));
  struct Case {
    std::string row;
    std::vector<std::string> cells;
  } cases[] = {
      {"Key,ar,en,ur", {"Key", "ar", "en", "ur"}},
      {"Key,ar,,ur", {"Key", "ar", "ur"}},
      {",,,", {}},
      {"", {}},
      {",Key,x,", {"Key", "x"}},
  };
  // Empty cells vanish instead of holding their place, so in "Key,ar,,ur" the text "ur" moves from
  // column 3 to column 2. A leading comma likewise makes the next filled cell the key.
  for (const Case& c : cases) EXPECT_EQ(LanguageTable::CutCells(c.row), c.cells) << c.row;
  // The plus sign goes together with the spaces around it, so neither line keeps a stray blank.
  EXPECT_EQ(LanguageTable::LineBreaks("Buy + this car\r"), "Buy\nthis car");
  EXPECT_EQ(LanguageTable::LineBreaks("plain"), "plain");
  EXPECT_EQ(LanguageTable::Fill("{0} حزم", "12"), "12 حزم");
  // The filled-in text must not be searched again: a loop that started over from the front would
  // keep finding the "{0}" it had just put in.
  EXPECT_EQ(LanguageTable::Fill("{0}L of {0}", "{0}"), "{0}L of {0}") << "a fill holding the slot is put once";
  EXPECT_EQ(LanguageTable::Fill("no slot", "3"), "no slot");
}

namespace {

// Gives each test its own table in dataDir and one Languages_Master to read it. Tests build their
// labels and page first, then call Detect, and read the result with Shown.
class LocalisationTest : public EngineFixture {
 protected:
  // The asset root is shared by the whole process, so the old one is kept for TearDown. The root
  // is switched and the table written before Languages_Master is created, so it can't come up
  // against the project's real table.
  void SetUp() override {
    EngineFixture::SetUp();
    oldRoot = Assets::Root();
    Assets::SetRoot(dataDir + "/assets");
    std::filesystem::create_directories(dataDir + "/assets/Languages");
    // Row 0 is a header even with a valid key; "Dup" twice; "Gap" has an empty cell; "Short"
    // lacks its Urdu cell; the ";" ends a row early.
    std::ofstream(dataDir + "/assets/Languages/LanguagesTable.csv")
        << "Title,header-ar,header-en,header-ur\n"
           "Title,\u0639\u0646\u0648\u0627\u0646,Title text,\u0639\u0646\u0648\u0627\u0646\r\n"
           "Dup,a1,first,u1\n"
           "Gap,,shifted,left\n"
           ",,,\n"
           "Short,\u0642,short en\n"
           "Price,\u0633\u0639\u0631,Price + now,\u0642\u06CC\u0645\u062A;Semi,x,semi en,y\n"
           "Dup,a2,second,u2\n"
           "NoCredits,\u0644\u0627,No money,\u0646\u06C1\u06CC\u06BA\n"
           "Brand,Velmora \u0633\u0639\u0631,Velmora \u0633\u0639\u0631,Velmora \u06A9\u0627\u0631\n";
    languages = GameObject::Create("Languages")->AddComponent<Languages_Master>();
    // The message object carries the same key as its Text_Ref label, and sits under the Languages
    // object. The first fixture test expects GetMessage to give the table text for it.
    GameObject* message = GameObject::Create("NoCredits");
    message->transform()->SetParent(languages->transform(), false);
    message->AddComponent<Message_Key>();
    message->AddComponent<Text_Ref>()->label = "NoCredits";
  }
  // Without this the next test in the same process would look for its assets in this test's
  // folder.
  void TearDown() override {
    Assets::SetRoot(oldRoot);
    EngineFixture::TearDown();
  }
  // The text passed as shown is what the label holds before any detection. If it is still there
  // afterwards, the label was left alone.
  Text_Ref* Label(const std::string& key, const std::string& shown = "authored") {
    GameObject* o = GameObject::Create("Label " + key);
    o->AddComponent<Text>()->text = shown;
    auto* ref = o->AddComponent<Text_Ref>();
    ref->label = key;
    return ref;
  }
  // The three lists run in parallel and are indexed by language: 0 Arabic, 1 English, 2 Urdu. A
  // new language needs an entry at the same place in each of them.
  LanguageSettings_Master* Page(int active) {
    auto* page = GameObject::Create("LanguagePage")->AddComponent<LanguageSettings_Master>();
    page->languagesKeys = {"\u0627\u0644\u0639\u0631\u0628\u064A\u0629", "English", "\u0627\u0631\u062F\u0648"};
    page->languagesKeysGuide = {"Arabic", "English", "Urdu"};
    page->languagesKeysFontAsset = {"NotoSansArabic-Regular", "NotoSans-Regular", "NotoNastaliqUrdu-Regular"};
    page->Active_LanguageIndx = active;
    return page;
  }
  // Languages count from 0 but table columns from 1, since column 0 holds the key: Urdu is
  // language 2 and column 3. Only one frame is run, so a caller that checks shaped right-to-left
  // text has to step once more.
  void Detect(int language) {
    languages->targetedLanguageIndx = language + 1;
    languages->DetectLanguageNow = true;
    engine->Step(1.0f / 60.0f);
  }
  // Reads the Text beside the Text_Ref, so it may only be given refs whose object has one, as
  // those from Label do.
  static std::string Shown(Text_Ref* r) { return r->gameObject()->GetComponent<Text>()->text; }

  std::string oldRoot;
  Languages_Master* languages = nullptr;
};

}  // namespace

TEST_F(LocalisationTest, TablePassesAndLeftToRightApply) {
  Text_Ref* title = Label("Title");
  Text_Ref* dup = Label("Dup");
  Text_Ref* gap = Label("Gap");
  Text_Ref* price = Label("Price");
  Text_Ref* semi = Label("Semi");
  Text_Ref* unknown = Label("Nothing");
  Text_Ref* upper = Label("Dup");
  // With both case flags set upper case wins, and in a left-to-right language the additional text
  // goes in front: "second" becomes "> SECOND".
  upper->isLowerCaseDisplay = upper->isUpperCaseDisplay = true;
  upper->additionalText = "> ";
  Text_Ref* fontOnly = Label("Title", "kept");
  // Such a label still takes the language's font; only its text and newText stay as they were.
  fontOnly->DontGetText = true;
  Page(1);
  Detect(1);
  EXPECT_EQ(Shown(title), "Title text");
  EXPECT_EQ(Shown(dup), "second") << "the later row wins";
  // "Gap,,shifted,left" cuts to Gap, shifted, left, so column 2, where English is read, holds
  // "left".
  EXPECT_EQ(Shown(gap), "left") << "an empty cell moves later cells left";
  EXPECT_EQ(Shown(price), "Price\nnow");
  EXPECT_EQ(Shown(semi), "semi en") << "\";\" starts a row of its own";
  EXPECT_EQ(Shown(unknown), "authored");
  EXPECT_EQ(unknown->newText, "");
  EXPECT_EQ(Shown(upper), "> SECOND");
  EXPECT_EQ(upper->newText, "> SECOND");
  EXPECT_EQ(Shown(fontOnly), "kept");
  EXPECT_EQ(fontOnly->newText, "");
  EXPECT_EQ(fontOnly->gameObject()->GetComponent<Text>()->font, "NotoSans-Regular");
  // The keys and texts are two lists matched by position, so they have to stay the same length.
  EXPECT_EQ(languages->targetedLanguageKeyData.size(), languages->targetedLanguageData.size());
  EXPECT_EQ(languages->GetMessage(Languages_Master::MessageKey::NoCredits), "No money");
  LogCapture log;
  // An unknown key comes back as its own text and is logged, so a missing message shows on screen
  // as its name instead of as a blank.
  EXPECT_EQ(languages->GetMessage("NoSuchMessage"), "NoSuchMessage");
  EXPECT_TRUE(log.Contains("NoSuchMessage"));

  // No second Detect is run for this label; it has to pick up the language that is already active.
  Text_Ref* late = Label("Dup", "late");
  late->GetTextNow = true;
  engine->Step(1.0f / 60.0f);
  engine->Step(1.0f / 60.0f);
  EXPECT_EQ(Shown(late), "second") << "a label made after the last detection takes the language as it comes up";
}

TEST_F(LocalisationTest, RightToLeftApplyShapesOnlyShownLabels) {
  Text_Ref* price = Label("Price");
  // The digits are there to show the shaper's number change, and the upper-case flag to show that
  // it leaves Arabic letters as they are.
  price->additionalText = " 250";
  price->isUpperCaseDisplay = true;
  Text_Ref* hidden = Label("Dup", "old");
  hidden->gameObject()->SetActive(false);
  Page(0);
  Detect(0);
  // Shaping comes a frame after detection, so the shaper component is looked for only after this
  // second step.
  engine->Step(1.0f / 60.0f);
  auto* fix = price->gameObject()->GetComponent<ExpectedFixedText>();
  ASSERT_NE(fix, nullptr);
  // UnfixedText keeps the Western digits of the source; they are swapped only in the text that is
  // shown.
  EXPECT_EQ(fix->UnfixedText, "\u0633\u0639\u0631 250") << "the extra text follows the logical text";
  EXPECT_EQ(Shown(price), "\u0633\u0639\u0631 \u0662\u0665\u0660") << "Eastern digits, logical order kept";
  EXPECT_EQ(price->newText, Shown(price));
  EXPECT_EQ(price->gameObject()->GetComponent<Text>()->direction, TextDirection::RightToLeft);
  EXPECT_EQ(price->gameObject()->GetComponent<Text>()->font, "NotoSansArabic-Regular");
  EXPECT_EQ(Shown(hidden), "old");
  // The label was inactive during the detection and kept "old". Once active it catches up within
  // one frame: "a2" becomes the same Latin letter with an Eastern digit two.
  hidden->gameObject()->SetActive(true);
  engine->Step(1.0f / 60.0f);
  EXPECT_EQ(Shown(hidden), "a\u0662");

  // Detect sets only the column in Languages_Master. The page holds its own index, so a test that
  // changes language has to move both.
  LanguageSettings_Master::instance->Active_LanguageIndx = 1;
  Detect(1);
  engine->Step(1.0f / 60.0f);
  EXPECT_EQ(price->gameObject()->GetComponent<ExpectedFixedText>(), nullptr) << "left-to-right drops the shaper";
  // The additional text is back in front, so " 250" is followed directly by the upper-case
  // "Price\nnow". The text is built afresh from the table, not from the shaped Arabic.
  EXPECT_EQ(Shown(price), " 250PRICE\nNOW");
}

// A line takes its language's direction even when it starts with a Latin name, and a label
// that follows the language is aligned to the side its lines start on.
TEST_F(LocalisationTest, EachLanguageGivesItsLabelsItsDirectionStartSideAndTag) {
  // The cell starts with a Latin name in each of the three columns, so a direction guessed from
  // the first letter would come out left to right for Arabic and Urdu too.
  Text_Ref* brand = Label("Brand");
  brand->ForceAlignmentToLanguage = true;
  Text* shown = brand->gameObject()->GetComponent<Text>();
  auto* row = GameObject::Create("Row")->AddComponent<MirroredRow>();
  auto* slider = GameObject::Create("Slider")->AddComponent<Slider>();
  auto* toggle = GameObject::Create("Switch")->AddComponent<Toggle>();
  LanguageSettings_Master* page = Page(1);
  struct Case {
    int language;
    bool tags;
    TextDirection direction;
    HorizontalAlignment start;
    const char* tag;
  } cases[] = {
      {2, true, TextDirection::RightToLeft, HorizontalAlignment::Right, "ur"},
      {1, true, TextDirection::LeftToRight, HorizontalAlignment::Left, "en"},
      {0, true, TextDirection::RightToLeft, HorizontalAlignment::Right, "ar"},
      // Without tags only language 0 reads right to left, as the table format says.
      {2, false, TextDirection::LeftToRight, HorizontalAlignment::Left, ""},
  };
  // The cases alternate between right to left and left to right, so a direction, side or tag left
  // over from the case before would be caught.
  for (const Case& c : cases) {
    page->languagesKeysTag = c.tags ? std::vector<std::string>{"ar", "en", "ur"} : std::vector<std::string>{};
    page->Active_LanguageIndx = c.language;
    Detect(c.language);
    engine->Step(1.0f / 60.0f);  // the right-to-left language is shaped a frame later
    EXPECT_EQ(shown->direction, c.direction) << c.language;
    EXPECT_EQ(shown->language, c.tag) << c.language;
    EXPECT_EQ(shown->horizontalAlignment(), c.start) << c.language;
    const bool rightToLeft = c.direction == TextDirection::RightToLeft;
    EXPECT_EQ(row->rightToLeft(), rightToLeft) << c.language << ": rows follow";
    EXPECT_EQ(slider->rightToLeft(), rightToLeft) << c.language << ": sliders follow";
    EXPECT_EQ(toggle->rightToLeft(), rightToLeft) << c.language << ": switches follow";
    // Each pair starts far outside the box and closes in on the real extent, so the first glyph of
    // each group replaces both values.
    float latinLeft = 1e9f, latinRight = -1e9f, otherLeft = 1e9f, otherRight = -1e9f;
    for (const GlyphQuad& q : shown->Layout({900, 120}).quads) {
      // The name takes up source positions 0 to 6; whatever comes after belongs to the other
      // group.
      const bool latin = q.source < 7;  // "Velmora"
      (latin ? latinLeft : otherLeft) = std::min(latin ? latinLeft : otherLeft, q.min.x);
      (latin ? latinRight : otherRight) = std::max(latin ? latinRight : otherRight, q.max.x);
    }
    // Comparing the middles of the two groups shows which one stands further right, whatever order
    // the quads come in.
    const float latin = (latinLeft + latinRight) * 0.5f, other = (otherLeft + otherRight) * 0.5f;
    if (c.direction == TextDirection::RightToLeft)
      EXPECT_GT(latin, other) << c.language << ": the name that starts the line stands on the right";
    else
      EXPECT_LT(latin, other) << c.language;
  }
}

TEST_F(LocalisationTest, MissingCellsBadIndicesAndNoPageFallBackToEnglish) {
  Text_Ref* shortRow = Label("Short");
  Text_Ref* dup = Label("Dup");
  {
    LogCapture log;
    Detect(2);  // Urdu, which "Gap" (its cells moved left) and "Short" lack; no language page in the scene
    // Title, Dup, Gap, Short, Price, Semi, the second Dup, NoCredits and Brand make nine; the
    // header and the ",,," row don't count. Gap and Short each cut to three cells, so their last
    // column is 2.
    EXPECT_TRUE(log.Contains("2 of 9 rows have no text for column 3 (the first is \"Gap\")"));
  }
  // A row without the wanted column shows its English cell instead of going blank.
  EXPECT_EQ(Shown(shortRow), "short en");
  EXPECT_EQ(Shown(dup), "u2") << "later rows keep their places";

  LogCapture log;
  LanguageSettings_Master* page = Page(7);
  // Language 9 asks for column 10, which no row has, and the page's own index 7 lies outside its
  // three languages as well.
  Detect(9);
  EXPECT_EQ(Shown(dup), "second");
  EXPECT_TRUE(log.Contains("using English"));
  EXPECT_EQ(std::count_if(log.lines().begin(), log.lines().end(),
                          [](const std::string& l) { return l.find("no text for column 10") != std::string::npos; }),
            1)
      << "one line for the unknown column, not one per row";
  // The page takes its index from its database when the flag below is set. A negative value can't
  // index the language lists, so it is replaced by English.
  page->languageSettings_Database.Active_LanguageIndx = -3;
  page->GetLanguageSettingsDataNow = true;
  engine->Step(1.0f / 60.0f);
  EXPECT_EQ(page->Active_LanguageIndx, LanguageTable::kEnglish);
}

TEST_F(LocalisationTest, ThePageTakesTheClickedCardAndHandsItToTheHub) {
  auto* hub = GameObject::Create("Settings")->AddComponent<Settings_Master>();
  auto* events = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
  LanguageSettings_Master* page = Page(1);
  page->LanguageSettings_Container = GameObject::Create("Cards");
  std::vector<Button*> buttons;
  std::vector<Text*> names;
  // The cards are created in list order under the container, and that order ties a card to its
  // language: the second one gets the name "English".
  for (int i = 0; i < 3; ++i) {
    GameObject* card = GameObject::Create("Card" + std::to_string(i));
    card->transform()->SetParent(page->LanguageSettings_Container->transform(), false);
    card->AddComponent<ListCard>();
    buttons.push_back(card->AddComponent<Button>());
    GameObject* name = GameObject::Create("Name");
    name->transform()->SetParent(card->transform(), false);
    name->AddComponent<Card_TextData_Ref>();
    names.push_back(name->AddComponent<Text>());
  }
  engine->Step(1.0f / 60.0f);
  engine->Step(1.0f / 60.0f);
  EXPECT_EQ(hub->languagesSettings_Database.Active_LanguageIndx, 1);
  EXPECT_EQ(names[1]->text, "English");
  EXPECT_EQ(names[2]->font, "NotoNastaliqUrdu-Regular");
  EXPECT_EQ(names[0]->direction, TextDirection::RightToLeft) << "the Arabic name is shaped";

  // Path and end point together name dataDir/Settings.json, the file read back below. Clearing the
  // pending save first means that file comes from the click and not from set-up.
  hub->SaveNewDataNow = false;
  hub->Settings_Database_Path = dataDir + "/";
  hub->Settings_Database_EndPoint = "Settings";
  hub->SaveNewDataActive = true;
  // With any earlier request cleared, column 3 below must come from the click.
  languages->DetectLanguageNow = false;
  // If the page went by the selected object instead of the clicked one, it would end on language 0
  // and not 2.
  events->SetSelectedGameObject(buttons[0]->gameObject());  // the selection sits elsewhere
  ASSERT_TRUE(buttons[2]->Click());
  // Within these two frames the choice has to pass from the page to the hub, and from there to the
  // save file and to Languages_Master.
  engine->Step(1.0f / 60.0f);
  engine->Step(1.0f / 60.0f);
  EXPECT_EQ(page->Active_LanguageIndx, 2);
  EXPECT_EQ(page->Active_LanguageKey, page->languagesKeys[2]);
  EXPECT_EQ(hub->languagesSettings_Database.Active_LanguageIndx, 2);
  Settings_Database saved;
  ASSERT_EQ(SaveFile::Read(dataDir + "/Settings.json", saved), LoadResult::Loaded) << "the hub wrote the file";
  EXPECT_EQ(saved.languagesSettings_Database.Active_LanguageIndx, 2);
  EXPECT_FALSE(hub->Fetch_LanguageSettings) << "the hub applied the request";
  EXPECT_EQ(languages->targetedLanguageIndx, 3) << "Urdu is column 3";

  // Setting the page up again must find the object by its name and not add another.
  page->Setup = true;
  engine->Step(1.0f / 60.0f);
  int holders = 0;
  for (GameObject* o : engine->AllObjects()) holders += o->name == "Arabic Language";
  EXPECT_EQ(holders, 1) << "a second set-up reuses the shaping object";
}
