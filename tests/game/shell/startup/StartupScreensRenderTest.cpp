#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/InputEvents.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Window.h"
#include "engine/text/Font.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/shell/texts/LanguageSettings_Master.h"
#include "game/shell/texts/LanguageTable.h"
#include "game/shell/texts/Languages_Master.h"
#include "game/shell/ui/Notifications_Master.h"
#include "game/shell/ui/Shared_Ui_Master.h"
#include "game/shell/texts/Text_Ref.h"
#include "support/WindowFixture.h"

using namespace velmora;

namespace {

constexpr const char* kGuestLabel = "Canvas/GameStart_Container/GameStart_RegistrationOptions_Container/GuestButton/Label";

// The game's first scene in a window on a fresh save folder; skipped without a display.
class StartupScreensRender : public WindowFixture {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    if (IsSkipped()) return;
    savedFrameRate = QualitySettings::targetFrameRate;
    QualitySettings::targetFrameRate = -1;
  }
  void TearDown() override {
    QualitySettings::targetFrameRate = savedFrameRate;
    WindowFixture::TearDown();
  }

  // Loads the scene; `language` (a page index) is set before the scene's first update.
  void Start(int language) {
    engine->LoadScene("Garage", false);
    engine->Step(1.0f / 60.0f);
    ASSERT_TRUE(LanguageSettings_Master::instance && Languages_Master::instance);
    LanguageSettings_Master::instance->Active_LanguageIndx = language;
    Languages_Master::instance->targetedLanguageIndx = language + 1;
    // Past the loading screen, which leaves a few seconds after the first screen is chosen.
    engine->RunFor(4.5f, 0.1f);
  }

  // Pixels of the label's box in the picture that are near its text colour, and how many
  // pixels the box holds.
  std::pair<int, int> GlyphPixels(const Screenshot::Image& img, GameObject* label) {
    auto* rt = label->GetComponent<RectTransform>();
    auto* text = label->GetComponent<Text>();
    float scale = engine->FindObjectOfType<Canvas>()->scaleFactor();
    UiRect r = rt->CanvasRect();
    int x0 = static_cast<int>(r.min.x * scale), x1 = static_cast<int>(r.max().x * scale);
    int y0 = static_cast<int>(r.min.y * scale), y1 = static_cast<int>(r.max().y * scale);
    int near = 0, all = 0;
    for (int y = std::max(0, y0); y < std::min(img.height, y1); ++y)
      for (int x = std::max(0, x0); x < std::min(img.width, x1); ++x) {
        size_t i = (static_cast<size_t>(img.height - 1 - y) * img.width + x) * 4;
        float d = std::abs(img.rgba[i] / 255.0f - text->color.r) + std::abs(img.rgba[i + 1] / 255.0f - text->color.g) +
                  std::abs(img.rgba[i + 2] / 255.0f - text->color.b);
        near += d < 0.15f;
        ++all;
      }
    return {near, all};
  }

  // A mouse press and release on the middle of the object's box, as a player clicks.
  void Press(const std::string& path) {
    GameObject* o = engine->FindByPath(path);
    ASSERT_TRUE(o && o->GetComponent<RectTransform>()) << path;
    float scale = engine->FindObjectOfType<Canvas>()->scaleFactor();
    glm::vec2 at = o->GetComponent<RectTransform>()->CanvasRect().center() * scale;
    for (auto type : {InputEvent::Type::MouseMove, InputEvent::Type::MouseDown, InputEvent::Type::MouseUp}) {
      InputEvent e;
      e.type = type;
      e.button = 1;
      e.position = at;
      InputEvents::Push(e);
      engine->Step(0.05f);
    }
  }
  void Show(const std::string& path, bool on = true) {
    GameObject* o = engine->FindByPath(path);
    ASSERT_NE(o, nullptr) << path;
    o->SetActive(on);
  }

  // Every shown localised label of the picture has letters inside its own box.
  void ExpectLabelsDrawn(const std::string& screen) {
    Screenshot::Image img = Shot(screen + ".png");
    int checked = 0;
    for (Text_Ref* ref : engine->FindAll<Text_Ref>()) {
      GameObject* o = ref->gameObject();
      auto* text = o->GetComponent<Text>();
      if (!o->activeInHierarchy() || !text || !text->enabled() || text->text.empty() || text->color.a < 1.0f ||
          CanvasGroup::AlphaOf(o) < 1.0f)
        continue;
      auto [glyphs, all] = GlyphPixels(img, o);
      EXPECT_GT(glyphs, all / 200) << screen << ": " << o->name << " \"" << text->text << "\" under "
                                   << o->transform()->parent()->gameObject()->name;
      ++checked;
    }
    EXPECT_GT(checked, 0) << screen;
  }

  int savedFrameRate = 0;
};

}  // namespace

TEST_F(StartupScreensRender, AFirstStartShowsTheRegistrationOptionsOverTheGarage) {
  Start(LanguageTable::kEnglish);
  GameObject* label = engine->FindByPath(kGuestLabel);
  ASSERT_NE(label, nullptr);
  ASSERT_TRUE(label->activeInHierarchy());
  EXPECT_EQ(label->GetComponent<Text>()->text, "Play as Guest");
  EXPECT_FALSE(engine->FindByPath("LoadingScreen/LoadingScreenContainer")->activeInHierarchy());

  Screenshot::Image img = Shot("registration.png");
  EXPECT_FALSE(Screenshot::IsBlank(img));
  auto [glyphs, all] = GlyphPixels(img, label);
  ASSERT_GT(all, 1000);
  // White letters on the orange button: a share of the box, never all of it.
  EXPECT_GT(glyphs, all / 50) << glyphs << " of " << all;
  EXPECT_LT(glyphs, all / 2) << glyphs << " of " << all;
}

TEST_F(StartupScreensRender, InArabicTheSameScreenIsDrawnWithTheArabicFont) {
  Start(LanguageTable::kRightToLeftLanguage);
  GameObject* label = engine->FindByPath(kGuestLabel);
  ASSERT_NE(label, nullptr);
  Text* text = label->GetComponent<Text>();
  EXPECT_EQ(text->direction, TextDirection::RightToLeft);
  const std::string arabicFont = LanguageSettings_Master::instance->languagesKeysFontAsset[0];
  EXPECT_EQ(text->font, arabicFont);

  Screenshot::Image img = Shot("registration-arabic.png");
  auto* rt = label->GetComponent<RectTransform>();
  const TextLayoutResult& layout = text->Layout(rt->CanvasRect().size);
  ASSERT_FALSE(layout.quads.empty());
  const FontAtlas* arabic = &FontLibrary::Get(arabicFont, static_cast<int>(text->fontSize))->atlas();
  for (const GlyphQuad& q : layout.quads) EXPECT_EQ(q.atlas, arabic);
  auto [glyphs, all] = GlyphPixels(img, label);
  EXPECT_GT(glyphs, all / 50) << glyphs << " of " << all;
  EXPECT_LT(glyphs, all / 2) << glyphs << " of " << all;
}

// The start-up screens one after the other, clicked through with the mouse as on a first start,
// in English and in Arabic.
class StartupScreensWalk : public StartupScreensRender, public ::testing::WithParamInterface<int> {};

TEST_P(StartupScreensWalk, EveryStartupScreenDrawsItsLabels) {
  const int language = GetParam();
  const std::string suffix = language == LanguageTable::kEnglish ? "" : "-arabic";
  Start(language);
  ExpectLabelsDrawn("registration" + suffix);

  Press("Canvas/GameStart_Container/GameStart_RegistrationOptions_Container/GuestButton");
  engine->RunFor(0.2f, 0.1f);
  ASSERT_TRUE(engine->FindByPath("Canvas/PlayerProfilesOptions_GuestCreationMenu")->activeInHierarchy());
  ExpectLabelsDrawn("guest-creation" + suffix);
  GameObject* name = engine->FindByPath("Canvas/PlayerProfilesOptions_GuestCreationMenu/UsernameInputField/Text");
  auto [glyphs, all] = GlyphPixels(Shot("name.png"), name);
  EXPECT_GT(glyphs, all / 100) << "the guest's name is shown in its field";

  Press("Canvas/PlayerProfilesOptions_GuestCreationMenu/ConfirmButton");
  engine->RunFor(1.5f, 0.1f);
  ASSERT_TRUE(engine->FindByPath("Canvas/GameStart_Container/GameStart_Settings_Container")->activeInHierarchy());
  ExpectLabelsDrawn("quality-choice" + suffix);

  Show("Canvas/GameStart_Container", false);
  Shared_Ui_Master::instance->ShowMessage(Shared_Ui_Master::MessageButtons::Yes_No,
                                          Languages_Master::instance->GetMessage(Languages_Master::MessageKey::CarDealerBuy),
                                          nullptr, nullptr);
  engine->RunFor(0.1f, 0.1f);
  ExpectLabelsDrawn("message-box" + suffix);
  Shared_Ui_Master::instance->CloseMessage();

  Show("Canvas/SettingsMenu");
  LanguageSettings_Master::instance->Settings_LanguageSettingsGo();
  engine->RunFor(3.5f, 0.1f);
  ExpectLabelsDrawn("language-page" + suffix);
  Show("Canvas/SettingsMenu", false);

  Show("Canvas/BlurBackground", false);
  Show("Canvas/HomeMenu");
  Show("Canvas/HomeHeaderMenu");
  engine->RunFor(0.2f, 0.1f);  // the header's player card follows the home menu a frame later
  ExpectLabelsDrawn("home" + suffix);
  ASSERT_TRUE(Notifications_Master::instance);
  Notifications_Master::instance->Notification_ShortcutMenu();
  engine->RunFor(1.0f, 0.1f);
  ExpectLabelsDrawn("notifications" + suffix);
}

INSTANTIATE_TEST_SUITE_P(Languages, StartupScreensWalk,
                         ::testing::Values(LanguageTable::kEnglish, LanguageTable::kRightToLeftLanguage));
