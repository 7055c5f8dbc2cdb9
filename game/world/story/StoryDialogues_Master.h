#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentAction.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Record.h"
#include "game/shell/session/DialogueRunner.h"
#include "game/world/story/DialogueProfile.h"

namespace velmora {

// The scene's dialogue runner: shows a range of the scene's pages in the dialogue box or the
// guide box, one page per press of the shared continue button, and on the last page's press
// ends the range and fires that page's end event.
class StoryDialogues_Master : public DialogueRunner {
 public:
  static constexpr float kSetupDelay = 2.0f;

  static inline Ref<StoryDialogues_Master> instance;

  std::vector<DialogueProfile> DialogueProfiles;

  int StoryDialogueIndx = 0;
  int StoryDialogues_StartIndx = 0;
  int StoryDialogues_EndIndx = 0;
  bool setupStoryDialogueNow = false;
  bool activateStoryDialogueNow = false;
  bool disableStoryDialogueNow = false;
  // Hold the player's car while the range shows; an option of one range, cleared when it ends.
  bool checkCarUiComponents = false;

  VELMORA_FIELDS(StoryDialogues_Master, DialogueProfiles, StoryDialogueIndx, StoryDialogues_StartIndx,
                 StoryDialogues_EndIndx, activateStoryDialogueNow, checkCarUiComponents, isGameDialogeActive,
                 isGameGuideActive)

  // The continue button's action.
  void StoryDialogues_GetNextStoryDialogue();
  VELMORA_ACTIONS(StoryDialogues_Master, StoryDialogues_GetNextStoryDialogue)

  // Hands a range over as callers do by hand: first page, range, hold, then the request.
  void Request(int first, int start, int end, bool holdCar = false);
  // Whether the range's pages exist and the first lies inside it.
  bool IsAuthored(int first, int start, int end) const;
  // A range is showing (from its first page until continue on its last).
  bool isRangeUp() const { return rangeUp_; }
  // Ends the range without its end event (a skipped lesson): boxes hidden, the car given back.
  void CloseRange();


  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void SetupStoryDialogue();
  void DisableStoryDialogue();
  void ActivateStoryDialogue();
  void EndShowing();
  void HoldCar();
  void GiveCarBack();

  int continueListener_ = 0;
  bool rangeUp_ = false;
  int endingPage_ = -1;  // the page whose range ended with the last press
  Ref<GameObject> heldCar_;
};

}  // namespace velmora
