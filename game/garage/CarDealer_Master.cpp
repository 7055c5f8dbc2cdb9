#include "game/garage/CarDealer_Master.h"

#include "engine/core/ComponentRegistry.h"
#include "game/shell/startup/ScreenFade_Master.h"
#include "game/garage/SystemsHandler_Master.h"
#include "game/world/story/StoryDialogues_Master.h"

namespace velmora {

VELMORA_COMPONENT(CarDealer_Master);

void CarDealer_Master::Awake() {
  if (!instance) instance = this;
}

void CarDealer_Master::Update() { FirstCarVisit(); }

// The first visit, sent here for a first car: the garage's systems on, then the welcome page.
void CarDealer_Master::FirstCarVisit() {
  ScreenFade_Master* fade = ScreenFade_Master::instance.get();
  if (!isGoingToDealer_FirstTime || !fade || fade->FadeValue < 1.0f) return;
  if (SystemsHandler_Master* systems = SystemsHandler_Master::instance.get()) systems->ActivateSystemsNow = true;
  Invoke(kWelcomeDelay, [] {
    if (StoryDialogues_Master* runner = StoryDialogues_Master::instance.get())
      runner->Request(kWelcomePage, kWelcomePage, kWelcomePage);
  });
  isGoingToDealer_FirstTime = false;
}

}  // namespace velmora
