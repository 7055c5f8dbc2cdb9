#pragma once
#include "engine/reflect/Record.h"
#include "game/racing/types/RaceTypeComponent.h"

namespace velmora {

// What the drift and time-attack races share: a clock handed over with the race that counts down
// in game time from "GO!", turns red and beats under ten seconds, and a finish that counts only
// with time left on it. The clock at zero ends the race lost.
class TimedRaceComponent : public RaceTypeComponent {
 public:
  static constexpr float kWarningSeconds = 10.0f, kWarningDelay = 1.0f;
  // The beat grows the timer's font to 1.15 times its size and back, 4.5 points a second.
  static constexpr float kBeatScale = 1.15f, kBeatRate = 4.5f;

  bool Racing_Time_is_Up = false;
  float raceTimeFontSize = 0, beatRaceTimeFontSize = 0;
  bool ActiveBeating = false, BeatUp = false, BeatDown = false;
  int WarningManagerIndx = 0;
  bool WarningManagerActive = false;

  void Receive(const RaceHandOff& h) override;
  void Update() override;

 protected:
  void SetupTexts() override;
  void OnGo() override;
  // What the type keeps of the launcher's hand-over: the drift race the player and the gold too.
  virtual void TakeRow(const RaceHandOff& h) { Take(h, true, true); }
  // The type's objective, its clock in the race's definition, and the texts it adds.
  virtual const char* ObjectiveKey() const = 0;
  virtual RaceClock HandedClock(const RacingTypesProfile& race) const = 0;
  virtual void SetupTypeTexts() {}
  // A racing frame's own steps, after the clock.
  virtual void TypeFrame() {}
  // Beyond time left at the finish, what the type asks to win.
  virtual bool GoalReached() const { return true; }
  // The result the results screen shows for the race.
  virtual void PostTypeResult() = 0;

 private:
  void RacingFrame();
  void Warning();
  void Beat();
  void StopBeating();
  void Check();
  void HandOver();
};

}  // namespace velmora
