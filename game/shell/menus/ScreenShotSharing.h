#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ComponentAction.h"
#include "engine/render/Screenshot.h"

namespace velmora {

// The share button: a picture of the screen as it is drawn, kept in the player's own cache
// folder and handed to the desktop, which has no share sheet, to show.
class ScreenShotSharing : public Component {
 public:
  VELMORA_ACTIONS(ScreenShotSharing, clickShare)

  void clickShare();
  // The one file every share writes over: the user's cache folder, "shared_img.png".
  static std::string SharedImagePath();

 private:
  void TakeSSAndShare(const Screenshot::Image& image);
};

}  // namespace velmora
