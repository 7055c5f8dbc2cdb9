/*
 * Drives a black overlay's opacity between 0 and 1, one step per Update. Callers raise a flag: the
 * Wait flags start a fade after a delay, the plain ones in the next Update. The icon and text take
 * the same opacity through ApplyFadeValue.
 */
#include "game/shell/startup/ScreenFade_Master.h"

#include "engine/core/ComponentRegistry.h"
#include "game/shell/session/MapSession.h"

namespace velmora {

VELMORA_COMPONENT(ScreenFade_Master);

void ScreenFade_Master::Awake() {
  if (!instance) instance = this;
}

void ScreenFade_Master::Start() {
  FadeFactor = 0.1f;
  if (!MapSession::Running())
    Invoke(6.5f, [this] {
      if (FadeImage) FadeImage->raycastTarget = false;
    });
}

void ScreenFade_Master::Update() { ScreenFade_Master_Manager(); }

void ScreenFade_Master::ScreenFade_Master_Manager() {
  if (WaitFadeIn) {
    // The request is cleared at once, so one request queues one delayed start.
    Invoke(1.0f, [this] { FadeIn = true; });
    WaitFadeIn = false;
  }
  if (WaitFadeOut) {
    Invoke(1.0f, [this] { FadeOut = true; });
    WaitFadeOut = false;
  }
  bool stepped = false;
  if (FadeIn) {
    stepped = true;
    if (FadeImage) FadeImage->raycastTarget = true;
    // Fading in is tested first and cancels fading out, so it wins when both flags are set.
    FadeOut = false;
    // The step is per call, not per second: at 0.1 a full fade takes about ten Updates. The clamp
    // below absorbs float rounding.
    if (FadeValue < 1.0f) FadeValue += FadeFactor;
    if (FadeValue >= 1.0f) {
      FadeValue = 1.0f;
      FadeIn = false;
    }
  }
  if (FadeOut) {
    stepped = true;
    if (FadeImage) FadeImage->raycastTarget = false;
    FadeIn = false;
    if (FadeValue > 0.0f) FadeValue -= FadeFactor;
    if (FadeValue <= 0.0f) {
      FadeValue = 0.0f;
      FadeOut = false;
    }
  }
  if (stepped) ApplyFadeValue();
}

void ScreenFade_Master::ApplyFadeValue() {
  if (FadeImage) FadeImage->color = Color(0.0f, 0.0f, 0.0f, FadeValue);
  if (LoadingIcon) LoadingIcon->color.a = FadeValue;
  if (LoadingText) LoadingText->color.a = FadeValue;
}

}  // namespace velmora
