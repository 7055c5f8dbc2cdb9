/*
 * Acts on a raised ActivateObjective in the next Update: the enable options go first, and the
 * disable option is only looked at when both are off.
 */
#include "game/world/story/ObjectivesTrigger.h"

#include "engine/core/ComponentRegistry.h"
#include "game/world/pause/Gameplay_Time_Master.h"
#include "game/world/story/Objectives_Master.h"

namespace velmora {

VELMORA_COMPONENT(ObjectivesTrigger);

namespace {
void SlowMotion(bool on) {
  if (Gameplay_Time_Master* time = Gameplay_Time_Master::instance.get()) time->EnableSlowMotion = on;
}
}  // namespace

// A trigger with no option left keeps the entry pending.
void ObjectivesTrigger::Update() {
  if (!ActivateObjective) return;
  if (EnableObjective || EnableSlowMotion) {
    if (EnableObjective) {
      Objectives_Master::Show(ObjectiveMessage);
      // Passes the option itself, so a message without slow motion also turns off any that is
      // running.
      SlowMotion(EnableSlowMotion);
    } else {
      SlowMotion(true);
    }
    ActivateObjective = EnableSlowMotion = EnableObjective = false;
  } else if (DisableObjective) {
    Objectives_Master::Hide();
    DisableObjective = ActivateObjective = false;
  }
}

}  // namespace velmora
