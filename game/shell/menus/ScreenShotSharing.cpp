#include "game/shell/menus/ScreenShotSharing.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/platform/Application.h"
#include "engine/platform/DesktopHandler.h"

namespace velmora {

VELMORA_COMPONENT(ScreenShotSharing);

std::string ScreenShotSharing::SharedImagePath() { return Application::temporaryCachePath() + "/shared_img.png"; }

void ScreenShotSharing::clickShare() {
  Screenshot::CaptureAtEndOfFrame([self = Ref<ScreenShotSharing>(this)](const Screenshot::Image& image) {
    if (self) self->TakeSSAndShare(image);
  });
}

// Written by replacing the file (a new file renamed over the old one), so a link planted
// under that name is replaced, never followed.
void ScreenShotSharing::TakeSSAndShare(const Screenshot::Image& image) {
  std::vector<uint8_t> png = Screenshot::EncodePng(image);
  if (png.empty()) {
    Log::Warning("share: no picture of the screen to share (no window)");
    return;
  }
  const std::string path = SharedImagePath();
  if (!Files::WriteAtomic(path, std::string(png.begin(), png.end()))) {
    Log::Error("share: could not write ", path);
    return;
  }
  Log::Info("share: screenshot kept at ", path);
  DesktopHandler::Open(path);
}

}  // namespace velmora
