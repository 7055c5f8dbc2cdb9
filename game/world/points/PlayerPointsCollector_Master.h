#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentAction.h"
#include "engine/core/DocumentContext.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Record.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/cars/session/MapPoints.h"

namespace velmora {

class CarController;

// The map's in-drive points collector: the skill points the player's car earns while driving, a
// multiplier that grows while points keep coming and decays when they stop, the queue of feat names
// shown as fading tags over a line of points and multiplier, and, at the end of a run, the hand-over
// of the multiplied total to the points convertor. It also carries the points lesson.
class PlayerPointsCollector_Master : public MapPoints {
 public:
  // The map's points lesson ends at this many points collected since it began.
  static constexpr int kLessonPoints = 10000;
  static constexpr float kSkipDelay = 1.0f;
  static constexpr float kLessonEndCheckDelay = 2.0f;
  static constexpr float kResetDelay = 2.0f, kQuickResetDelay = 0.35f, kQuickFadeOutDelay = 0.65f;
  static constexpr float kGrowthThreshold = 0.65f, kDecayThreshold = 1.5f;
  static constexpr float kFadeRate = 50.0f, kFadeInShare = 0.175f, kFadeOutShare = 0.1f;
  static constexpr float kTagHold = 0.25f, kWholeFadeEnd = 0.15f;

  static inline Ref<PlayerPointsCollector_Master> instance;

  Ref<Text> SkillTag;
  Ref<Text> SkillPoints;
  Ref<Image> SkillPointsBackground;
  bool Show_Skills_OnHold = false;
  bool Activate_Show_Skills_Now = false;
  float PointsMultiplierFactor = 0.05f;
  float PointsMultiplierFactorTimer = 0.0f;
  float PointsMultiplierFactorTimerFactor = 0.25f;
  float DecreasePointsMultiplierFactorTimer = 0.0f;
  float DecreasePointsMultiplierFactorTimerFactor = 0.5f;
  bool Quick_Calculate_Reset_Points = false;
  int Convert_XP_PointsIndx = 0;
  bool FadingActive = false;
  bool isFadeAllStage = false;
  bool FadeIn = false;
  bool isFadingStage = false;
  bool FadeOut = false;
  bool FadeAll = false;
  float FadeValue = 0.0f;
  bool isPointsCollectorActive = false;
  int ActivatePointsCollectorIndx = 0;
  int DisablePointsCollectorIndx = 0;
  Ref<CarController> _CarController;
  VELMORA_FIELDS(PlayerPointsCollector_Master, SkillTag, SkillPoints, SkillPointsBackground, SkillTags_OnHold,
                 Current_SkillTag, TotalSkillPoints, TotalSkillPointsInSession, SkillsCount, SkillsIndx,
                 Show_Skills_OnHold, Show_Skills_Now, Activate_Show_Skills_Now, PointsMultiplier,
                 CalculatePoiontsNow, CalculatePointsMultiplierNow, DecreasePointsMultiplierNow,
                 Calculate_Reset_Points, Quick_Calculate_Reset_Points, Convert_XP_PointsIndx, FadeOut, FadeAll,
                 FadeValue, isPointsCollectorActive, ActivatePointsCollector, DisablePointsCollector)


  // The points lesson's skip button.
  void Skip_XPPointsCollectingTutorial();
  VELMORA_ACTIONS(PlayerPointsCollector_Master, Skip_XPPointsCollectingTutorial)

  // Switches the per-frame steps of the collector and of the points convertor on or off together.
  static void SwitchPoints(bool on);

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void PointsCollector_CreateSkill();
  void PointsCollector_CalculatePoionts();
  void PointsCollector_Display_Fading_Manager();
  void ResetPoints();
  void Activate_FadeOut_PointsCollector();
  void Activate_NextSkill();
  void ApplyFade();
  void CollectingTutorial();
  void Tutorial_Activate_XP_Points_CollectingComplete_NewTutorial();
  void ShowPointsLine(int points, const char* multiplierFormat);
  bool CollectingLesson() const;
  float TagAlpha() const;

  // The hand-over of the run under way, frozen at its end so that points arriving after it start the
  // next run instead of replacing this one's.
  float runPoints_ = 0.0f;
};

}  // namespace velmora
