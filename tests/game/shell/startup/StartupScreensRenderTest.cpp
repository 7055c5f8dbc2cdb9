/*
 * Draws the start-up screens into pictures and measures whether their labels really leave letters
 * on them. Start brings the scene up in a language, Press and Show move between screens, and Shot
 * and GlyphPixels turn a picture into a count of letter pixels against all pixels of a label's
 * box. The walk keeps one engine through all its screens, so each step relies on the state left by
 * the one before and has to hide what would cover the next.
 */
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
#include "support/UiScreensFixture.h"

using namespace velmora;

constexpr const char* kGuestLabel = "Canvas/GameStart_Container/GameStart_RegistrationOptions_Container/GuestButton/Label";

using StartupScreensRender = UiScreensFixture;

TEST_F(StartupScreensRender, AFirstStartShowsTheRegistrationOptionsOverTheGarage) {
  Start(LanguageTable::kEnglish);
  GameObject* label = engine->FindByPath(kGuestLabel);
  ASSERT_NE(label, nullptr);
  ASSERT_TRUE(label->activeInHierarchy());
  EXPECT_EQ(label->GetComponent<Text>()->text, "Play as Guest");
  // The loading screen has to be gone before the picture is taken, or it could cover the button
  // being measured.
  EXPECT_FALSE(engine->FindByPath("LoadingScreen/LoadingScreenContainer")->activeInHierarchy());

  Screenshot::Image img = Shot("registration.png");
  EXPECT_FALSE(Screenshot::IsBlank(img));
  auto [glyphs, all] = GlyphPixels(img, label);
  // A box of reasonable size is required first, since the shares below say little about a tiny or
  // clipped one.
  ASSERT_GT(all, 1000);
  // White letters on the orange button: a share of the box, never all of it.
  EXPECT_GT(glyphs, all / 50) << glyphs << " of " << all;
  // For a box of 5000 pixels the count must lie above 100 and below 2500. Too few means missing
  // text; too many means the button's surface is being counted as letters.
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
  // Without any glyphs the loop below would pass without checking anything.
  ASSERT_FALSE(layout.quads.empty());
  const FontAtlas* arabic = &FontLibrary::Get(arabicFont, static_cast<int>(text->fontSize))->atlas();
  // Atlases are compared by address, so a single letter borrowed from another font would fail here
  // even if the text looked right.
  for (const GlyphQuad& q : layout.quads) EXPECT_EQ(q.atlas, arabic);
  auto [glyphs, all] = GlyphPixels(img, label);
  EXPECT_GT(glyphs, all / 50) << glyphs << " of " << all;
  EXPECT_LT(glyphs, all / 2) << glyphs << " of " << all;
}

// The start-up screens one after the other, clicked through with the mouse as on a first start,
// in English, Arabic and Urdu.
class StartupScreensWalk : public StartupScreensRender, public ::testing::WithParamInterface<int> {};

TEST_P(StartupScreensWalk, EveryStartupScreenDrawsItsLabels) {
  const int language = GetParam();
  // The suffix keeps the pictures of the three languages from overwriting each other.
  const std::string suffix = PictureSuffix(language);
  Start(language);
  ExpectLabelsDrawn("registration" + suffix);

  Press("Canvas/GameStart_Container/GameStart_RegistrationOptions_Container/GuestButton");
  // The page opened by the press needs a few frames before it can be checked and drawn.
  engine->RunFor(0.2f, 0.1f);
  ASSERT_TRUE(engine->FindByPath("Canvas/PlayerProfilesOptions_GuestCreationMenu")->activeInHierarchy());
  ExpectLabelsDrawn("guest-creation" + suffix);
  GameObject* name = engine->FindByPath("Canvas/PlayerProfilesOptions_GuestCreationMenu/UsernameInputField/Text");
  auto [glyphs, all] = GlyphPixels(Shot("name.png"), name);
  // The bar is lower than for the button label, because a short name leaves much of its field
  // empty.
  EXPECT_GT(glyphs, all / 100) << "the guest's name is shown in its field";

  Press("Canvas/PlayerProfilesOptions_GuestCreationMenu/ConfirmButton");
  engine->RunFor(1.5f, 0.1f);
  ASSERT_TRUE(engine->FindByPath("Canvas/GameStart_Container/GameStart_Settings_Container")->activeInHierarchy());
  ExpectLabelsDrawn("quality-choice" + suffix);

  // The quality choice is hidden so that its labels do not mix with those of the message box.
  Show("Canvas/GameStart_Container", false);
  // No actions are attached to the answers, since only the drawing matters; the box is closed by
  // code below.
  Shared_Ui_Master::instance->ShowMessage(Shared_Ui_Master::MessageButtons::Yes_No,
                                          Languages_Master::instance->GetMessage(Languages_Master::MessageKey::CarDealerBuy),
                                          nullptr, nullptr);
  engine->RunFor(0.1f, 0.1f);
  ExpectLabelsDrawn("message-box" + suffix);
  Shared_Ui_Master::instance->CloseMessage();

  // The menu is shown directly and the language page opened on it by code, without passing through
  // the home screen.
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
  // The walk stops here if the notifications master is absent, as the next line uses it without a
  // check.
  ASSERT_TRUE(Notifications_Master::instance);
  Notifications_Master::instance->Notification_ShortcutMenu();
  engine->RunFor(1.0f, 0.1f);
  ExpectLabelsDrawn("notifications" + suffix);
}

// The whole walk runs once per language; the plain 2 is Urdu, the same index the settings file
// stores for it.
INSTANTIATE_TEST_SUITE_P(Languages, StartupScreensWalk,
                         ::testing::Values(LanguageTable::kEnglish, LanguageTable::kRightToLeftLanguage, 2));
