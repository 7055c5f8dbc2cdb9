#pragma once
#include "engine/core/Component.h"
#include "engine/reflect/Record.h"

namespace velmora {

// A world trigger that starts a range of dialogue pages once per scene visit.
class StoryDialogueTrigger : public Component {
 public:
  int StoryDialogues_StartIndx = 0;
  int StoryDialogues_EndIndx = 0;
  bool checkCarUiComponents = false;
  bool activateStoryDialogueNow = false;
  int activateStoryDialogueIndx = 0;  // 1 once used
  VELMORA_FIELDS(StoryDialogueTrigger, StoryDialogues_StartIndx, StoryDialogues_EndIndx, checkCarUiComponents,
                 activateStoryDialogueNow, activateStoryDialogueIndx)

  void Update() override;
};

}  // namespace velmora
