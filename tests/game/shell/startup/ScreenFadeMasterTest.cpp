/*
 * Steps a screen fade at sixty frames a second and checks its length, its end values and its
 * timers. FadeIn moves FadeValue to 1 and FadeOut moves it to 0, each lowering its own flag at the
 * end, while WaitFadeOut asks for a fade out one second later. The image, icon and text follow the
 * value, and the image takes input only while the screen is covered.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/shell/startup/ScreenFade_Master.h"
#include "game/world/start/Gameplay_Master.h"
#include "support/EngineFixture.h"

using namespace velmora;

namespace {

class ScreenFadeMasterTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    GameObject* o = GameObject::Create("Fade");
    image = GameObject::Create("FadeImage")->AddComponent<Image>();
    icon = GameObject::Create("LoadingIcon")->AddComponent<Image>();
    // The icon gets a colour of its own, so the test can tell that the fade changes alpha and
    // leaves red, green and blue alone.
    icon->color = Color(0.2f, 0.4f, 0.6f, 0.0f);
    label = GameObject::Create("LoadingText")->AddComponent<Text>();
    fade = o->AddComponent<ScreenFade_Master>();
    fade->FadeImage = image;
    fade->LoadingIcon = icon;
    fade->LoadingText = label;
  }
  void Frame() { engine->Step(1.0f / 60.0f); }
  // Frames until the value stops moving, at most 20.
  int FramesUntil(float target) {
    // The comparison is exact, so the fade has to land on precisely 0 or 1. A result of -1 means
    // the target was not reached within 20 frames.
    for (int n = 1; n <= 20; ++n) {
      Frame();
      if (fade->FadeValue == target) return n;
    }
    return -1;
  }

  ScreenFade_Master* fade = nullptr;
  Image* image = nullptr;
  Image* icon = nullptr;
  Text* label = nullptr;
};

}  // namespace

TEST_F(ScreenFadeMasterTest, FadeTakesTenFramesEachWayAndCarriesIconAndText) {
  Frame();
  fade->FadeIn = true;
  EXPECT_EQ(FramesUntil(1.0f), 10);
  EXPECT_FALSE(fade->FadeIn);
  EXPECT_TRUE(image->raycastTarget);
  EXPECT_EQ(image->color, Color(0, 0, 0, 1));
  EXPECT_EQ(icon->color, Color(0.2f, 0.4f, 0.6f, 1.0f));
  EXPECT_EQ(label->color.a, 1.0f);
  // One more frame shows that a finished fade holds its value.
  Frame();
  EXPECT_EQ(fade->FadeValue, 1.0f);

  fade->FadeOut = true;
  EXPECT_EQ(FramesUntil(0.0f), 10);
  EXPECT_FALSE(fade->FadeOut);
  EXPECT_FALSE(image->raycastTarget);
  EXPECT_EQ(icon->color.a, 0.0f);
}

TEST_F(ScreenFadeMasterTest, FadeInWinsWhenBothAreRaised) {
  Frame();
  fade->FadeValue = 0.5f;
  fade->FadeIn = fade->FadeOut = true;
  // Twelve frames are more than a full fade needs. Had the fade out only been postponed, it would
  // have begun by now and the value would be below 1.
  for (int i = 0; i < 12; ++i) Frame();
  EXPECT_EQ(fade->FadeValue, 1.0f);
  EXPECT_FALSE(fade->FadeOut);
}

TEST_F(ScreenFadeMasterTest, EveryWaitRequestStartsItsOwnTimedStep) {
  Frame();
  fade->FadeValue = 1.0f;
  // The first request is due at 1.0 s and the second, raised at 0.5 s, at 1.5 s. The checks fall
  // at 0.95, 1.25 and 1.75 s, so a second request that replaced the first or was ignored would
  // fail one of them.
  fade->WaitFadeOut = true;
  Run(0.5f);
  fade->WaitFadeOut = true;
  Run(0.45f);
  EXPECT_EQ(fade->FadeValue, 1.0f) << "nothing before 1 s";
  Run(0.3f);
  EXPECT_EQ(fade->FadeValue, 0.0f);
  fade->FadeValue = 1.0f;  // the second step, due at 1.5 s, fades out once more
  Run(0.5f);
  EXPECT_EQ(fade->FadeValue, 0.0f);
  EXPECT_FALSE(fade->FadeOut);
}

TEST_F(ScreenFadeMasterTest, InputIsLetThroughAfterStartupExceptOnTheMap) {
  image->raycastTarget = true;
  // The two runs end at 6.4 s and 6.6 s, which pins the release between them.
  Run(6.4f);
  EXPECT_TRUE(image->raycastTarget);
  Run(0.2f);
  EXPECT_FALSE(image->raycastTarget);

  GameObject::Create("Map")->AddComponent<Gameplay_Master>();
  auto* onMap = GameObject::Create("MapFade")->AddComponent<ScreenFade_Master>();
  Image* mapImage = GameObject::Create("MapFadeImage")->AddComponent<Image>();
  onMap->FadeImage = mapImage;
  // Seven seconds is past the release time measured above, so only the presence of Gameplay_Master
  // explains that input is still blocked.
  Run(7.0f);
  EXPECT_TRUE(mapImage->raycastTarget);
}
