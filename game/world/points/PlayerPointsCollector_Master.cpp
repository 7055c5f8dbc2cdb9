#include "game/world/points/PlayerPointsCollector_Master.h"

#include "engine/core/ComponentRegistry.h"
#include "game/shell/ui/Shared_Ui_Master.h"
#include "game/world/story/StoryDialogues_Master.h"
#include "game/world/tutorial/Tutorial_Master.h"

namespace velmora {

VELMORA_COMPONENT(PlayerPointsCollector_Master);

void PlayerPointsCollector_Master::Awake() {
  if (!instance) instance = this;
}

void PlayerPointsCollector_Master::Update() { CollectingTutorial(); }

// The points lesson ends once its points are in.
void PlayerPointsCollector_Master::CollectingTutorial() {
  Tutorial_Master* tutorial = Tutorial_Master::instance.get();
  if (!tutorial || !tutorial->isCollectingXP_PointsTutorial || TotalSkillPointsInSession < kLessonPoints) return;
  Tutorial_Activate_XP_Points_CollectingComplete_NewTutorial();
  tutorial->isCollectingXP_PointsTutorial = false;
}

// The map's chain moves on to the garage: the closing page with the car held, then the next step.
void PlayerPointsCollector_Master::Tutorial_Activate_XP_Points_CollectingComplete_NewTutorial() {
  Tutorial_Master* tutorial = Tutorial_Master::instance.get();
  if (tutorial->GameplayTutorialsIndx != Tutorial_Master::kCollectPointsStep) return;
  tutorial->GarageTutorialsIndx = 0;
  tutorial->GameplayTutorialsIndx = Tutorial_Master::kCollectPointsStep + 1;
  tutorial->newTutorialActive = 1;
  if (StoryDialogues_Master* runner = StoryDialogues_Master::instance.get())
    runner->Request(Tutorial_Master::kPointsLessonEndPage, Tutorial_Master::kPointsLessonEndPage,
                    Tutorial_Master::kPointsLessonEndPage, true);
  tutorial->Tutorial_SaveNow = true;
  Invoke(kLessonEndCheckDelay, [] {
    if (Shared_Ui_Master* ui = Shared_Ui_Master::instance.get()) SetActive(ui->PointsCollectorContainer, false);
    if (Tutorial_Master* t = Tutorial_Master::instance.get()) t->checkTutorialsList = true;
  });
}

// The lesson's pages close and a second later its points count as collected.
void PlayerPointsCollector_Master::Skip_XPPointsCollectingTutorial() {
  if (Shared_Ui_Master* ui = Shared_Ui_Master::instance.get()) {
    SetActive(ui->Pause_Button, false);
    if (ui->DialogueSkipButton) SetActive(ui->DialogueSkipButton->gameObject(), false);
  }
  if (StoryDialogues_Master* runner = StoryDialogues_Master::instance.get()) runner->CloseRange();
  if (Tutorial_Master* tutorial = Tutorial_Master::instance.get()) tutorial->isTutorialsStage = false;
  Invoke(kSkipDelay, [this] { TotalSkillPointsInSession = kLessonPoints; });
}

void PlayerPointsCollector_Master::Add(const char* tag, int amount) {
  TotalSkillPoints += amount;
  TotalSkillPointsInSession += amount;
  if (tag != Current_SkillTag && (SkillTags_OnHold.empty() || SkillTags_OnHold.back() != tag)) {
    SkillTags_OnHold.push_back(tag);
    ++SkillsCount;
  }
  ActivatePointsCollector = Show_Skills_Now = CalculatePoiontsNow = CalculatePointsMultiplierNow = true;
}

}  // namespace velmora
