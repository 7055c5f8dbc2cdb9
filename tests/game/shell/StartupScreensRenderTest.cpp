/*
 * Opens a real window on a temporary save folder, runs the garage scene in a chosen language and
 * judges the picture that was drawn. Start sets the language and runs past the loading screen,
 * Shot takes the picture, and GlyphPixels counts how much of a label's box has the text colour.
 * The tests first check the label's text, direction or font and then the share of coloured pixels,
 * so missing letters and a flatly filled box both fail.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Window.h"
#include "engine/text/Font.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/shell/LanguageSettings_Master.h"
#include "game/shell/LanguageTable.h"
#include "game/shell/Languages_Master.h"

using namespace velmora;

namespace {

constexpr const char* kGuestLabel = "Canvas/GameStart_Container/GameStart_RegistrationOptions_Container/GuestButton/Label";

// The game's first scene in a window on a fresh save folder; skipped without a display.
class StartupScreensRender : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the final name over the six X's, so this must be a writable array and not a
    // pointer to a literal.
    char tmpl[] = "/tmp/velmora-screens-XXXXXX";
    dir = mkdtemp(tmpl);
    // Set before the engine is built, so that it starts on the empty folder.
    Application::SetPersistentDataPath(dir);
    Log::SetQuiet(true);
    EngineOptions o;
    o.headless = false;
    engine = std::make_unique<Engine>(o);
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) GTEST_SKIP() << "no display";
    WindowOptions w;
    w.width = 640;
    w.height = 360;
    window = Window::Open(w);
    if (!window) GTEST_SKIP() << "no window could be opened";
    savedFrameRate = QualitySettings::targetFrameRate;
    QualitySettings::targetFrameRate = -1;
  }
  void TearDown() override {
    QualitySettings::targetFrameRate = savedFrameRate;
    // The window closes before the engine goes, and the folder is removed last, when neither is
    // left to use it.
    window.reset();
    engine.reset();
    RenderTexture::ReleaseAll();
    Log::SetQuiet(false);
    // With an error code remove_all does not throw, so a failed clean-up cannot fail the test.
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }

  // Loads the scene; `language` (a page index) is set before the scene's first update.
  void Start(int language) {
    engine->LoadScene("Garage", false);
    engine->Step(1.0f / 60.0f);
    ASSERT_TRUE(LanguageSettings_Master::instance && Languages_Master::instance);
    LanguageSettings_Master::instance->Active_LanguageIndx = language;
    // This index counts one higher than the page index: page 0 is target 1. The two must be set
    // together.
    Languages_Master::instance->targetedLanguageIndx = language + 1;
    // Past the loading screen, which leaves a few seconds after the first screen is chosen.
    engine->RunFor(4.5f, 0.1f);
  }

  // The returned pixels are read at the window's size, not loaded from the saved file. TearDown
  // deletes that file with its folder; the copy survives only in VELMORA_SCREENSHOT_DIR, which
  // must already exist, as copy_file throws otherwise.
  Screenshot::Image Shot(const std::string& name) {
    std::string path = dir + "/" + name;
    EXPECT_TRUE(window->SaveScreenshot(path));
    if (const char* keep = std::getenv("VELMORA_SCREENSHOT_DIR"))
      std::filesystem::copy_file(path, std::string(keep) + "/" + name,
                                 std::filesystem::copy_options::overwrite_existing);
    return Screenshot::Read(window->width(), window->height());
  }

  // Pixels of the label's box in the picture that are near its text colour, and how many
  // pixels the box holds.
  std::pair<int, int> GlyphPixels(const Screenshot::Image& img, GameObject* label) {
    auto* rt = label->GetComponent<RectTransform>();
    auto* text = label->GetComponent<Text>();
    // Canvas units times this factor are picture pixels: at 0.5, a box from 100 to 200 covers
    // columns 50 to 99.
    float scale = engine->FindObjectOfType<Canvas>()->scaleFactor();
    UiRect r = rt->CanvasRect();
    int x0 = static_cast<int>(r.min.x * scale), x1 = static_cast<int>(r.max().x * scale);
    int y0 = static_cast<int>(r.min.y * scale), y1 = static_cast<int>(r.max().y * scale);
    int near = 0, all = 0;
    // Clamped to the picture, so a box partly outside it is never read out of bounds and only its
    // visible pixels are counted.
    for (int y = std::max(0, y0); y < std::min(img.height, y1); ++y)
      for (int x = std::max(0, x0); x < std::min(img.width, x1); ++x) {
        // Canvas y grows upwards while the rows run from the top down: in a picture 360 high, y =
        // 0 reads row 359. Each pixel takes four bytes.
        size_t i = (static_cast<size_t>(img.height - 1 - y) * img.width + x) * 4;
        // The differences of red, green and blue are added up and alpha is ignored. Off by 12 of
        // 255 in each channel gives 0.14 and counts as near; off by 13 gives 0.153 and does not.
        float d = std::abs(img.rgba[i] / 255.0f - text->color.r) + std::abs(img.rgba[i + 1] / 255.0f - text->color.g) +
                  std::abs(img.rgba[i + 2] / 255.0f - text->color.b);
        near += d < 0.15f;
        ++all;
      }
    return {near, all};
  }

  std::string dir;
  std::unique_ptr<Engine> engine;
  std::unique_ptr<Window> window;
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
  // A collapsed or off-screen box would make the shares below meaningless.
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
  // Compared by address: this relies on the library handing out the same font object for the same
  // name and size.
  const FontAtlas* arabic = &FontLibrary::Get(arabicFont, static_cast<int>(text->fontSize))->atlas();
  // A single glyph taken from another font would bring a different atlas.
  for (const GlyphQuad& q : layout.quads) EXPECT_EQ(q.atlas, arabic);
  auto [glyphs, all] = GlyphPixels(img, label);
  EXPECT_GT(glyphs, all / 50) << glyphs << " of " << all;
  EXPECT_LT(glyphs, all / 2) << glyphs << " of " << all;
}
