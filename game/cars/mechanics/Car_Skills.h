#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Record.h"
#include "game/cars/mechanics/SkillsProfile.h"
#include "game/cars/mechanics/CarSkills_Database.h"

namespace velmora {

class Car;

// The player's car's feats on the map turned into in-drive points: drifting, time in the air,
// high speed, top speed, close calls past traffic and wrecking obstacles; a bought skill
// multiplies its feat's points. While no feat runs it lets the collector's multiplier fall and
// asks it to bank the points. It also holds which of the car's skills are unlocked and bought.
class Car_Skills : public Component {
 public:
  Ref<Car> _Car;
  std::vector<SkillsProfile> Skills;
  std::vector<int> isSkillUnlocked, isSkillPurchased;
  // The skills part of the car's customisation record, handed over by the customisation.
  CarSkills_Database carSkills_Database;
  int Skill_FixedMultiplier = 4;
  int CloseCalls_FixedMultiplier = 100;
  int Wreckage_FixedMultiplier = 50;
  float DelayTime = 0.025f;
  bool Enable_CarsSkills = false;
  bool getOtherCars = false;
  // The road-traffic cars' managers, inactive ones included.
  std::vector<Ref<Component>> OtherCars;
  float Speed = 0.0f, Throttle = 0.0f, RearWheels_SlipRatio = 0.0f;
  bool isOnGround = false;
  float _DriftingTimer = 0, _AirborneTimer = 0, _HighSpeedTimer = 0, _TopSpeedTimer = 0, _CloseCallsTimer = 0;
  bool isDrifting = false, isAirborne = false, isHighSpeed = false, isTopSpeed = false, isCloseCalls = false;
  float _CloseCallsDistance = 0.0f;
  bool isWreckage = false;
  float savingTimer = 0.0f;
  bool IsReadyToSave = false;
  int IsReadyToSaveIndx = 0, Activate_FadeOut_ResetIndx = 0;
  bool SkillsFileSearching = false, GetCarSkillsDataNow = false, ApplyNew_Skills = false;
  VELMORA_FIELDS(Car_Skills, Skills, isSkillUnlocked, isSkillPurchased, Enable_CarsSkills, getOtherCars, isDrifting,
                 isAirborne, isHighSpeed, isTopSpeed, isCloseCalls, isWreckage, SkillsFileSearching, ApplyNew_Skills)

  void Update() override;

  // The reward multiplier of the list: the whole SkillPoints of the first skill when it is of this
  // kind and bought, else 1. Only the first skill's multiplier ever counts.
  int FirstSkillFactor(StaticSkills kind) const;
  // Takes the stored skills part in: its flags fitted to the list, 0 or 1 each; without stored
  // flags the first skill opens and the part is stored back. The car's record calls it when it
  // hands the part over, so a car whose detector is off (a garage car) knows its skills too.
  void UseStoredSkills();

 private:
  void Setup();
  void Detection();
  void ReadInputs();
  void CollectTrafficCars();
  void Drifting(float t);
  void Airborne(float t);
  void HighSpeed(float t);
  void TopSpeed(float t);
  void CloseCalls(float t);
  void Wreckage();
  void QuietCheck();
  void FadeOutReset(float delay);
  void Save();
  void Load();
  // Walks the skill list once, adding the feat's base points (times its skill's points when
  // bought) through the collector method for each entry.
  void Award(StaticSkills feat, int base);
  bool AnyFeat() const { return isDrifting || isAirborne || isHighSpeed || isTopSpeed || isCloseCalls; }
  bool Bought(size_t entry) const;

  bool setUp_ = false;
};

}  // namespace velmora
