#pragma once
#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/InputEvents.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/shell/texts/LanguageSettings_Master.h"
#include "game/shell/texts/Languages_Master.h"
#include "game/shell/texts/Text_Ref.h"
#include "support/WindowFixture.h"

namespace ui_screens {
using namespace velmora;

// The home scene in a window on a fresh save folder, with helpers that look at its picture;
// skipped without a display.
class UiScreensFixture : public WindowFixture {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    if (IsSkipped()) return;
    savedFrameRate = QualitySettings::targetFrameRate;
    QualitySettings::targetFrameRate = -1;
    // The labels are what is looked at: the garage behind them is drawn at the cheapest level.
    savedLevel = QualitySettings::GetQualityLevel();
    QualitySettings::SetQualityLevel(0);
  }
  void TearDown() override {
    QualitySettings::targetFrameRate = savedFrameRate;
    QualitySettings::SetQualityLevel(savedLevel);
    WindowFixture::TearDown();
  }

  // The part a picture's name takes for a language of the page ("" for English).
  static std::string PictureSuffix(int language) {
    const char* names[] = {"-arabic", "", "-urdu"};
    return language >= 0 && language < 3 ? names[language] : "-" + std::to_string(language);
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
      auto* rt = o->GetComponent<RectTransform>();
      if (!o->activeInHierarchy() || !text || !text->enabled() || text->text.empty() || text->color.a < 1.0f ||
          CanvasGroup::AlphaOf(o) < 1.0f || !rt || rt->CanvasScale().x == 0.0f)
        continue;
      const int glyphs = GlyphPixels(img, o).first;
      // Measured against the glyphs' own area: a tall box around a short word is mostly empty, and
      // Nastaliq's thin strokes cover little of their bitmaps.
      const float scale = engine->FindObjectOfType<Canvas>()->scaleFactor() * rt->CanvasScale().x;
      float ink = 0.0f;
      for (const GlyphQuad& q : text->Layout(rt->rect().size).quads)
        ink += (q.max.x - q.min.x) * (q.max.y - q.min.y) * scale * scale;
      EXPECT_GT(glyphs, ink / 40.0f) << screen << ": " << o->name << " \"" << text->text << "\" under "
                                   << o->transform()->parent()->gameObject()->name;
      ++checked;
    }
    EXPECT_GT(checked, 0) << screen;
  }

  int savedFrameRate = 0;
  int savedLevel = 0;
};

}  // namespace ui_screens

using ui_screens::UiScreensFixture;
