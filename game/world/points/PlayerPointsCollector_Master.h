#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Fields.h"

namespace velmora {

// The map's in-drive points collector: the skill points the player's car earns while driving,
// the queue of feat names to show and the flags the car's skill detector drives.
class PlayerPointsCollector_Master : public Component {
 public:
  // The map's points lesson ends at this many points collected since it began.
  static constexpr int kLessonPoints = 10000;
  static constexpr float kSkipDelay = 1.0f;
  static constexpr float kLessonEndCheckDelay = 2.0f;

  static inline Ref<PlayerPointsCollector_Master> instance;

  std::vector<std::string> SkillTags_OnHold;
  std::string Current_SkillTag;
  int TotalSkillPoints = 0;
  int TotalSkillPointsInSession = 0;
  int SkillsCount = 0;
  int SkillsIndx = 0;
  bool Show_Skills_Now = false;
  float PointsMultiplier = 1.0f;
  bool CalculatePoiontsNow = false;
  bool CalculatePointsMultiplierNow = false;
  bool DecreasePointsMultiplierNow = false;
  bool Calculate_Reset_Points = false;
  bool ActivatePointsCollector = false;
  bool DisablePointsCollector = false;
  VELMORA_FIELDS(PlayerPointsCollector_Master, SkillTags_OnHold, Current_SkillTag, TotalSkillPoints,
                 TotalSkillPointsInSession, SkillsCount, SkillsIndx, Show_Skills_Now, PointsMultiplier,
                 CalculatePoiontsNow, CalculatePointsMultiplierNow, DecreasePointsMultiplierNow,
                 Calculate_Reset_Points, ActivatePointsCollector, DisablePointsCollector)

  void add_Drifting(int amount) { Add("Drifting", amount); }
  void add_Airborne(int amount) { Add("Airborne", amount); }
  void add_CloseCalls(int amount) { Add("CloseCalls", amount); }
  void add_HighSpeed(int amount) { Add("HighSpeed", amount); }
  void add_TopSpeed(int amount) { Add("TopSpeed", amount); }
  void add_Wreckage(int amount) { Add("Wreckage", amount); }

  // The points lesson's skip button.
  void Skip_XPPointsCollectingTutorial();
  VELMORA_ACTIONS(PlayerPointsCollector_Master, Skip_XPPointsCollectingTutorial)

  void Awake() override;
  void Update() override;

 private:
  void CollectingTutorial();
  void Tutorial_Activate_XP_Points_CollectingComplete_NewTutorial();
  // Adds the points and queues the feat's name unless it is the one shown or last queued.
  void Add(const char* tag, int amount);
};

}  // namespace velmora
