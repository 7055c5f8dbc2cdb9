#pragma once
#include <string>

#include "game/racing/types/RaceTypeComponent.h"

namespace velmora {

class ButtonSwitcher;

// A straight-line race in lanes: the player's car runs a manual gearbox with traction control
// and is steered along its lane, the player works throttle, gears and nitrous on the drag
// gauge. The first race of a new player halts the count for a tip on revving and shows one on
// shifting.
class Drag_Racing : public RaceTypeComponent {
 public:
  static constexpr float kSetGearboxDelay = 2.5f, kGasTipDelay = 0.1f, kShiftTipDelay = 0.25f;
  static constexpr const char* kGasTipKey = "Drag_TipGas";
  static constexpr const char* kShiftTipKey = "Drag_TipShift";
  static constexpr int kGuideProfile = 2;

  bool ResetGearboxNow = false, SetGearboxNow = false, Disable_PointsCollector_InThisRace = false;
  bool HitGasTutorial = false;
  int HitGasTutorialIndx = 0;
  bool DetectGasButton = false, DetectCarRPM = false, DetectCarShifting = false;
  VELMORA_FIELDS(Drag_Racing, RaceReward_Money, RaceReward_XP_Points, RaceReward_Golds, Distance, Position,
                 ActiveRacing, Clock, Timer, RaceProgress, Racing_Check, Racing_Status, Active_Counting_To_Start,
                 Start_Counting, Setup, Counter, Active_Win_Lose, ResetGearboxNow, SetGearboxNow,
                 Disable_PointsCollector_InThisRace, HitGasTutorial, HitGasTutorialIndx, DetectGasButton,
                 DetectCarRPM, DetectCarShifting)

  RacingTypesProfile::RacingTypes type() const override { return RacingTypesProfile::RacingTypes::Drag; }
  void Receive(const RaceHandOff& h) override;
  void Update() override;

 protected:
  void OnStartRequest() override;
  void SetupTexts() override;
  void OnCounting() override;
  void OnGo() override;

 private:
  void ResetGearboxStep();
  void PointsCollectorStep();
  void HandOver();
  void FirstRaceTips();
  void ShowGuide(const std::string& key);
  static ButtonSwitcher* SwitcherOf(const Ref<GameObject>& button);
  static bool ThrottleHeld();
  int tipGear_ = 0;
};

}  // namespace velmora
