/*
 * Turns the stored frame-limit index into a renderer target.
 */
#include "game/shell/settings/QualitySettingsApplication.h"

#include "engine/render/QualitySettings.h"
#include "game/shell/settings/Settings_Master.h"

namespace velmora {

void QualitySettingsApplication::Run(Settings_Master& hub) {
  FrameRateCap(hub.qualitySettings_Database.FpsLimit_Indx);
  hub.Fetch_QualitySettings = false;
}

void QualitySettingsApplication::FrameRateCap(int index) {
  // Index 0 gives 30 and 1 gives 60; other values leave the renderer as it was.
  if (index != 0 && index != 1) return;
  QualitySettings::targetFrameRate = index == 1 ? 60 : 30;
  QualitySettings::vSyncCount = 0;
}

}  // namespace velmora
