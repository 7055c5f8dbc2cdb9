#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace velmora {

// The map's points collector as the car sees it: the car's feats add their points here, and the
// car reads the multiplier and raises the collector's requests. The collector derives from it.
class MapPoints : public Component {
 public:
  // The map's collector while it lives; none at home.
  static inline Ref<MapPoints> current;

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
  std::string New_Drift_Skill_Name, New_Airborne_Skill_Name, New_CloseCalls_Skill_Name, New_HighSpeed_Skill_Name,
      New_TopSpeed_Skill_Name, New_Wreckage_Skill_Name;

  void add_Drifting(int amount) { Add("Drifting", New_Drift_Skill_Name, amount); }
  void add_Airborne(int amount) { Add("Airborne", New_Airborne_Skill_Name, amount); }
  void add_CloseCalls(int amount) { Add("CloseCalls", New_CloseCalls_Skill_Name, amount); }
  void add_HighSpeed(int amount) { Add("HighSpeed", New_HighSpeed_Skill_Name, amount); }
  void add_TopSpeed(int amount) { Add("TopSpeed", New_TopSpeed_Skill_Name, amount); }
  void add_Wreckage(int amount) { Add("Wreckage", New_Wreckage_Skill_Name, amount); }

 private:
  // Adds the points and queues the feat's name unless it is the one shown or last queued.
  void Add(const char* tag, std::string& nameField, int amount);
};

}  // namespace velmora
