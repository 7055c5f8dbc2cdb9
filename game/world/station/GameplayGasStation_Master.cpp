#include "game/world/station/GameplayGasStation_Master.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "game/shell/settings/GameThemes_Master.h"

namespace velmora {

VELMORA_COMPONENT(GameplayGasStation_Master);

namespace {

void Paint(const Ref<Image>& i, const Color& c) {
  if (i) i->color = c;
}

}  // namespace

void GameplayGasStation_Master::Awake() {
  if (!instance) instance = this;
}

void GameplayGasStation_Master::Update() {
  CheckGasPercentage();
  GasWarningBlink();
}

void GameplayGasStation_Master::CheckGasPercentage() {
  if (!CheckGasPercentageNow) return;
  if (GasBarMask) GasBarMask->fillAmount = static_cast<float>(GasTank) / kGaugeLitres * kGaugeFill;
  GameThemes_Master* theme = GameThemes_Master::instance.get();
  if (GasTank > kWarningLitres) {
    if (isGasWarningActiveIndx == 1) {
      isGasWarningActive = false;
      isGasWarningActiveIndx = 0;
      redAlertTimer = whiteAlertTimer = 0.0f;
    }
    if (theme) {
      Paint(GasIcon, theme->ThemeColor);
      Paint(GasBar, theme->ThemeColor);
    }
  } else {
    if (isGasWarningActiveIndx == 0) {
      isGasWarningActive = true;
      isGasWarningActiveIndx = 1;
    }
    if (theme) {
      Paint(GasBarMask, theme->RedColor);
      Paint(GasBar, theme->RedColor);
    }
  }
  CheckGasPercentageNow = false;
}

// The icon blinks red and white, 0.35 s each.
void GameplayGasStation_Master::GasWarningBlink() {
  GameThemes_Master* theme = GameThemes_Master::instance.get();
  if (!isGasWarningActive || !theme) return;
  if (redAlertTimer < kBlinkHalfPeriod) {
    whiteAlertTimer = 0.0f;
    Paint(GasIcon, theme->RedColor);
    redAlertTimer += Time::deltaTime();
  } else if (whiteAlertTimer < kBlinkHalfPeriod) {
    Paint(GasIcon, theme->WhiteColor);
    whiteAlertTimer += Time::deltaTime();
  } else {
    redAlertTimer = 0.0f;
  }
}

}  // namespace velmora
