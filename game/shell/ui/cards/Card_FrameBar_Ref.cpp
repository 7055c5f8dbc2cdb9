/*
 * Fills a frame image and then a bar image, the first fill starting the second.
 */
#include "game/shell/ui/cards/Card_FrameBar_Ref.h"

#include "engine/core/ComponentRegistry.h"
#include "game/shell/settings/Settings_Master.h"

namespace velmora {

VELMORA_COMPONENT(Card_FrameBar_Ref);

void Card_FrameBar_Ref::Update() {
  const float fps = Settings_Master::instance ? Settings_Master::instance->fps : 60.0f;
  if (fillFrameNow) {
    // At 60 fps each frame adds 1/60, so a fill takes about 60 frames.
    fillFrameValue += 1.0f / fps;
    if (fillFrameValue >= 1.0f) {
      fillFrameValue = 1.0f;
      fillFrameNow = false;
      // The bar takes its first step in this same Update.
      fillBarNow = true;
    }
    if (fillFrame) fillFrame->fillAmount = fillFrameValue;
  }
  if (fillBarNow) {
    fillBarValue += 1.0f / fps;
    if (fillBarValue >= 1.0f) {
      fillBarValue = 1.0f;
      filled = true;
      fillBarNow = false;
    }
    if (fillBar) fillBar->fillAmount = fillBarValue;
  }
}

}  // namespace velmora
