/*
 * Runs the points display of a drive: it shows queued skill names, turns the run's points and
 * multiplier into a result, and fades the panel. Each frame handles names first, then points, then
 * fading, so a fade requested by a new name starts in that same frame. Much of the work is driven
 * by flags that are raised for one step and lowered by the step that serves them, with delayed
 * calls finishing the longer sequences. At the end of a run the result goes to
 * PlayerPoints_Convertor_Master, and a lesson's session total can also move the tutorial on.
 */
#include "game/world/points/PlayerPointsCollector_Master.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/text/NumberFormat.h"
#include "game/cars/mechanics/SmoothedFrameRate.h"
#include "game/cars/physics/CarController.h"
#include "game/shell/ui/Shared_Ui_Master.h"
#include "game/world/pause/GameplayPause_Master.h"
#include "game/world/points/PlayerPoints_Convertor_Master.h"
#include "game/world/start/Gameplay_Master.h"
#include "game/world/story/StoryDialogues_Master.h"
#include "game/world/tutorial/Tutorial_Master.h"

namespace velmora {

VELMORA_COMPONENT(PlayerPointsCollector_Master);

void PlayerPointsCollector_Master::Awake() {
  if (!instance) {
    instance = this;
    current = this;
  }
}

// The rates and steps are the collector's own, whatever the scene holds.
void PlayerPointsCollector_Master::Start() {
  PointsMultiplierFactorTimerFactor = 0.25f;
  DecreasePointsMultiplierFactorTimerFactor = 0.5f;
  PointsMultiplier = 1.0f;
  PointsMultiplierFactor = 0.05f;
}

void PlayerPointsCollector_Master::Update() {
  PointsCollector_CreateSkill();
  PointsCollector_CalculatePoionts();
  PointsCollector_Display_Fading_Manager();
}

// The collector and the convertor are switched together, as the one hands its points to the other.
void PlayerPointsCollector_Master::SwitchPoints(bool on) {
  if (PlayerPointsCollector_Master* collector = instance.get()) collector->SetEnabled(on);
  if (PlayerPoints_Convertor_Master* convertor = PlayerPoints_Convertor_Master::instance.get()) convertor->SetEnabled(on);
}

bool PlayerPointsCollector_Master::CollectingLesson() const {
  const Tutorial_Master* tutorial = Tutorial_Master::instance.get();
  return tutorial && tutorial->isCollectingXP_PointsTutorial;
}

// Without a tag the running fade value stands in for its alpha.
float PlayerPointsCollector_Master::TagAlpha() const { return SkillTag ? SkillTag->color.a : FadeValue; }

// With 1250 points, a multiplier of 1.5 and the format "0.0" the line reads "1,250 X1.5".
void PlayerPointsCollector_Master::ShowPointsLine(int points, const char* multiplierFormat) {
  if (Text* line = SkillPoints.get())
    line->text = NumberFormat::Format(points, "#,##0") + " X" +
                 NumberFormat::Format(static_cast<double>(PointsMultiplier), multiplierFormat);
}

// A new name fades the tag out and the next queued one in; the line shows the points and multiplier.
void PlayerPointsCollector_Master::PointsCollector_CreateSkill() {
  // Clearing the hold here makes it last a single call; after that isFadingStage keeps the next
  // name back while a fade-out and the following fade-in run.
  if (!Activate_Show_Skills_Now || !Show_Skills_Now || Show_Skills_OnHold || isFadeAllStage || SkillsCount < 1) {
    Show_Skills_OnHold = false;
    return;
  }
  // With the queue used up, the last name stays on the tag.
  if (SkillsIndx >= SkillsCount || SkillsIndx >= static_cast<int>(SkillTags_OnHold.size())) {
    if (SkillTag) SkillTag->text = Current_SkillTag;
  } else if (!isFadingStage) {
    const std::string& next = SkillTags_OnHold[static_cast<size_t>(SkillsIndx)];
    // A fully visible tag has to fade out first, and Activate_NextSkill swaps the text while it is
    // invisible. A tag that is not fully visible goes straight to fading in. Storing the name at
    // once keeps the same change from being requested again.
    if (next != Current_SkillTag) {
      (TagAlpha() >= 1.0f ? FadeOut : FadeIn) = true;
      Current_SkillTag = next;
      Show_Skills_OnHold = true;
    } else if (SkillTag) {
      SkillTag->text = next;
    }
  }
  ShowPointsLine(CollectingLesson() ? TotalSkillPointsInSession : TotalSkillPoints, "0.0");
}

// The multiplier grows one step per 2.6 s of frames with points and falls one per 3 s while the car's
// detector holds the decay; single-precision sums, as the worked values expect.
void PlayerPointsCollector_Master::PointsCollector_CalculatePoionts() {
  const float fps = SmoothedFrameRate::fps();
  if (CalculatePoiontsNow) {
    if (CalculatePointsMultiplierNow) {
      DecreasePointsMultiplierFactorTimer = 0.0f;
      // Dividing by the frame rate makes this a rate per second: 0.25 is added each second,
      // whether in 30 steps or 60.
      PointsMultiplierFactorTimer += PointsMultiplierFactorTimerFactor / fps;
      if (PointsMultiplierFactorTimer >= kGrowthThreshold) {
        PointsMultiplierFactorTimer = 0.0f;
        PointsMultiplier += PointsMultiplierFactor;
      }
    }
    // The product replaces runPoints_ instead of adding to it, since TotalSkillPoints already
    // covers the whole run. Fractions are dropped: 137 points at 1.05 give 143.85, stored as 143.
    const float product = PointsMultiplier * static_cast<float>(TotalSkillPoints);
    runPoints_ = std::trunc(product);
    CalculatePoiontsNow = false;
  }
  if (DecreasePointsMultiplierNow) {
    // Growth and decay each reset the other's timer, so a partly filled step is lost when the car
    // switches between them.
    PointsMultiplierFactorTimer = 0.0f;
    DecreasePointsMultiplierFactorTimer += DecreasePointsMultiplierFactorTimerFactor / fps;
    if (DecreasePointsMultiplierFactorTimer >= kDecayThreshold) {
      DecreasePointsMultiplierFactorTimer = 0.0f;
      // The multiplier steps down only from above 1; otherwise it is set to exactly 1.
      PointsMultiplier = PointsMultiplier > 1.0f ? PointsMultiplier - PointsMultiplierFactor : 1.0f;
    }
  }
  // A request raised while an end of run is scheduled waits for it.
  if (Calculate_Reset_Points && Convert_XP_PointsIndx == 0) {
    Invoke(kResetDelay, [this] { ResetPoints(); });
    Calculate_Reset_Points = false;
    Convert_XP_PointsIndx = 1;
  }
  if (Quick_Calculate_Reset_Points && Convert_XP_PointsIndx == 0) {
    Invoke(kQuickResetDelay, [this] { ResetPoints(); });
    // The quick ending also empties the name queue and closes the panel, which the ordinary one
    // leaves open.
    Invoke(kQuickFadeOutDelay, [this] { Activate_FadeOut_PointsCollector(); });
    Quick_Calculate_Reset_Points = false;
    Convert_XP_PointsIndx = 1;
  }
  CollectingTutorial();
}

// Ends the run. runPoints_ is read when the delay expires, so points calculated while waiting
// still count.
void PlayerPointsCollector_Master::ResetPoints() {
  if (PlayerPoints_Convertor_Master* convertor = PlayerPoints_Convertor_Master::instance.get()) {
    // Added, not assigned, so an amount the convertor has not yet taken is kept.
    convertor->New_Points += runPoints_;
    convertor->Convert_XP_Points = true;
  }
  runPoints_ = 0.0f;
  PointsMultiplier = 1.0f;
  TotalSkillPoints = 0;
  if (!CollectingLesson()) ShowPointsLine(0, "0.00");
  Convert_XP_PointsIndx = 0;
  Show_Skills_OnHold = false;
}

// Emptying the queue before the fade matters: when the panel has faded out, Activate_NextSkill
// finds nothing and does not fade the tag back in.
void PlayerPointsCollector_Master::Activate_FadeOut_PointsCollector() {
  SkillsCount = SkillsIndx = 0;
  SkillTags_OnHold.clear();
  DisablePointsCollector = true;
}

void PlayerPointsCollector_Master::Activate_NextSkill() {
  // With both counters at 0 the first test reads 0 > -1, so an empty queue returns here.
  if (SkillsIndx > SkillsCount - 1 || SkillsIndx >= static_cast<int>(SkillTags_OnHold.size())) return;
  if (SkillTag) SkillTag->text = SkillTags_OnHold[static_cast<size_t>(SkillsIndx)];
  Show_Skills_OnHold = false;
  FadeIn = true;
  ++SkillsIndx;
}

// Only the alpha changes: of the tag alone, or of the whole panel while it fades in or out.
void PlayerPointsCollector_Master::ApplyFade() {
  auto alpha = [this](auto& ref) {
    if (auto* c = ref.get()) c->color.a = FadeValue;
  };
  alpha(SkillTag);
  if (!FadeAll) return;
  alpha(SkillPoints);
  alpha(SkillPointsBackground);
  // PointsCollector_CreateSkill needs Activate_Show_Skills_Now, so this delayed call is what lets
  // names through after the panel's fade begins.
  Invoke(kTagHold, [this] {
    FadeAll = false;
    Activate_Show_Skills_Now = true;
  });
}

void PlayerPointsCollector_Master::PointsCollector_Display_Fading_Manager() {
  if (ActivatePointsCollector) {
    // The two Indx fields act as a latch: after one opening, further ones are ignored until a
    // closing has run, and the other way round.
    if (!isFadeAllStage && ActivatePointsCollectorIndx == 0) {
      DisablePointsCollectorIndx = 0;
      FadeOut = false;
      FadeAll = FadeIn = FadingActive = isFadeAllStage = isPointsCollectorActive = true;
      ActivatePointsCollectorIndx = 1;
    }
    // Lowered even when refused, so a request made during a whole-panel fade is dropped and not
    // queued.
    ActivatePointsCollector = false;
  }
  if (DisablePointsCollector) {
    if (!isFadeAllStage && DisablePointsCollectorIndx == 0) {
      // Forgetting the current name lets the same skill count as new when the panel opens again.
      Current_SkillTag.clear();
      if (SkillTag) SkillTag->text.clear();
      if (SkillPoints) SkillPoints->text.clear();
      isFadeAllStage = FadeOut = FadeAll = FadingActive = true;
      FadeIn = isPointsCollectorActive = false;
      ActivatePointsCollectorIndx = 0;
      DisablePointsCollectorIndx = 1;
    }
    DisablePointsCollector = false;
  }
  const float fps = SmoothedFrameRate::fps();
  // Fading in wins if both flags are raised, and it cancels the fade-out.
  if (FadeIn && FadingActive) {
    FadeOut = false;
    if (FadeValue < 1.0f) FadeValue += kFadeRate / fps * kFadeInShare;
    if (FadeValue >= 1.0f) {
      FadeValue = 1.0f;
      // isFadingStage stays raised for kTagHold after full opacity, which gives the name time on
      // screen before the next one may replace it.
      Invoke(kTagHold, [this] { isFadingStage = false; });
      // Until this runs, isFadeAllStage blocks new names as well as opening and closing requests.
      if (isFadeAllStage) Invoke(kWholeFadeEnd, [this] { FadeAll = isFadeAllStage = false; });
      FadeIn = false;
    }
    ApplyFade();
  } else if (FadeOut && FadingActive) {
    FadeIn = false;
    isFadingStage = true;
    if (FadeValue > 0.0f) FadeValue -= kFadeRate / fps * kFadeOutShare;
    if (FadeValue <= 0.0f) {
      FadeValue = 0.0f;
      Invoke(kTagHold, [this] { Activate_NextSkill(); });
      if (isFadeAllStage) Invoke(kWholeFadeEnd, [this] { FadeAll = isFadeAllStage = false; });
      FadeOut = false;
    }
    ApplyFade();
  }
}

// The points lesson ends once its points are in.
void PlayerPointsCollector_Master::CollectingTutorial() {
  Tutorial_Master* tutorial = Tutorial_Master::instance.get();
  // The session total is not cleared by ResetPoints, so the lesson can be completed over several
  // runs.
  if (!tutorial || !tutorial->isCollectingXP_PointsTutorial || TotalSkillPointsInSession < kLessonPoints) return;
  // Near the end of the lesson, while the car is driven, the pause stays out of reach.
  if (!_CarController)
    if (const Gameplay_Master* map = Gameplay_Master::instance.get(); map && map->Player)
      _CarController = map->Player->GetComponent<CarController>();
  const GameplayPause_Master* pause = GameplayPause_Master::instance.get();
  if (_CarController && _CarController->Speed > 5 && TotalSkillPointsInSession > kLessonPoints - 100 &&
      !(pause && pause->isPause))
    if (Shared_Ui_Master* ui = Shared_Ui_Master::instance.get()) SetActive(ui->Pause_Button, false);
  Tutorial_Activate_XP_Points_CollectingComplete_NewTutorial();
  // Lowered after the step above so that the ending runs once per lesson.
  tutorial->isCollectingXP_PointsTutorial = false;
}

// The map's chain moves on to the garage: the closing page with the car held, then the next step.
void PlayerPointsCollector_Master::Tutorial_Activate_XP_Points_CollectingComplete_NewTutorial() {
  // The caller has already checked that the tutorial exists. At any other step the chain is left
  // alone.
  Tutorial_Master* tutorial = Tutorial_Master::instance.get();
  if (tutorial->GameplayTutorialsIndx != Tutorial_Master::kCollectPointsStep) return;
  tutorial->GarageTutorialsIndx = 0;
  tutorial->GameplayTutorialsIndx = Tutorial_Master::kCollectPointsStep + 1;
  tutorial->newTutorialActive = 1;
  if (StoryDialogues_Master* runner = StoryDialogues_Master::instance.get())
    runner->Request(Tutorial_Master::kPointsLessonEndPage, Tutorial_Master::kPointsLessonEndPage,
                    Tutorial_Master::kPointsLessonEndPage, true);
  tutorial->Tutorial_SaveNow = true;
  // The call captures nothing and looks both objects up again, since either may be gone when the
  // delay ends.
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
  // Exactly kLessonPoints passes the test in CollectingTutorial, so a skipped lesson ends by the
  // same path as an earned one.
  Invoke(kSkipDelay, [this] { TotalSkillPointsInSession = kLessonPoints; });
}

}  // namespace velmora
