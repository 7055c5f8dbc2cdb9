/*
 * Wires the four link buttons to their handlers at Start, and each handler passes its link field
 * to the desktop to open. Settings_AboutUsGo instead asks the settings menu to show the about
 * page.
 */
#include "game/shell/menus/AboutVelmora_Master.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/platform/DesktopHandler.h"
#include "game/shell/settings/Settings_Master.h"
#include "game/shell/ui/Shared_Ui_Master.h"

namespace velmora {

VELMORA_COMPONENT(AboutVelmora_Master);

void AboutVelmora_Master::Start() {
  // Each row pairs a button field with the method its click runs, so another link needs one more
  // row.
  const std::pair<Ref<Button>*, void (AboutVelmora_Master::*)()> links[] = {
      {&Youtube, &AboutVelmora_Master::GoTo_Youtube},
      {&Facebook, &AboutVelmora_Master::GoTo_Facebook},
      {&Instagram, &AboutVelmora_Master::GoTo_Instagram},
      {&Website, &AboutVelmora_Master::GoTo_Website},
  };
  for (const auto& [button, go] : links) {
    // A button that is not assigned is skipped and the rest are still wired.
    if (!*button) continue;
    (*button)->onClick.RemoveAllListeners();
    (*button)->onClick.AddListener([self = Ref<AboutVelmora_Master>(this), go = go] {
      // The listener holds a Ref and tests it, so a click does nothing once that Ref is empty.
      if (self) (self.get()->*go)();
    });
  }
}

void AboutVelmora_Master::Settings_AboutUsGo() {
  // Without a shared UI instance the page passed on is null.
  Settings_Master::OpenPage(Shared_Ui_Master::instance ? Shared_Ui_Master::instance->AboutUsMenu.get() : nullptr);
}

void AboutVelmora_Master::GoTo_Youtube() { DesktopHandler::Open(YoutubeLink); }
void AboutVelmora_Master::GoTo_Facebook() { DesktopHandler::Open(FacebookLink); }
void AboutVelmora_Master::GoTo_Instagram() { DesktopHandler::Open(InstagramLink); }
void AboutVelmora_Master::GoTo_Website() { DesktopHandler::Open(WebsiteLink); }

}  // namespace velmora
