#include "game/world/story/StoryDialogueTrigger.h"

#include "engine/core/ComponentRegistry.h"
#include "game/world/story/StoryDialogues_Master.h"

namespace velmora {

VELMORA_COMPONENT(StoryDialogueTrigger);

// An entry after the first is dropped; one before the scene's runner exists waits for it.
void StoryDialogueTrigger::Update() {
  if (!activateStoryDialogueNow) return;
  if (activateStoryDialogueIndx != 0) {
    activateStoryDialogueNow = false;
    return;
  }
  StoryDialogues_Master* runner = StoryDialogues_Master::instance.get();
  if (!runner) return;
  runner->Request(StoryDialogues_StartIndx, StoryDialogues_StartIndx, StoryDialogues_EndIndx, checkCarUiComponents);
  activateStoryDialogueNow = false;
  activateStoryDialogueIndx = 1;
}

}  // namespace velmora
