#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ComponentAction.h"
#include "engine/core/DocumentContext.h"
#include "engine/reflect/Record.h"
#include "engine/ui/Button.h"

namespace velmora {

// The about page of the settings menu: four outside links, opened by the desktop's browser.
class AboutVelmora_Master : public Component {
 public:
  Ref<Button> Youtube, Facebook, Instagram, Website;
  std::string YoutubeLink, FacebookLink, InstagramLink, WebsiteLink;

  VELMORA_FIELDS(AboutVelmora_Master, Youtube, Facebook, Instagram, Website, YoutubeLink, FacebookLink, InstagramLink,
                 WebsiteLink)
  VELMORA_ACTIONS(AboutVelmora_Master, Settings_AboutUsGo, GoTo_Youtube, GoTo_Facebook, GoTo_Instagram, GoTo_Website)

  void Settings_AboutUsGo();
  void GoTo_Youtube();
  void GoTo_Facebook();
  void GoTo_Instagram();
  void GoTo_Website();

  void Start() override;
};

}  // namespace velmora
