#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Record.h"
#include "game/racing/records/RacingTypesProfile.h"
#include "game/racing/types/RaceClock.h"

namespace velmora {

class RacingPositionManager;
class RacingSetupManager;
class SplineInfo;

// What the launcher hands a race type once the grid is ready; each type takes the values of its
// own row and reads its sub-record from the race's definition.
struct RaceHandOff {
  GameObject* Player = nullptr;
  int RaceReward_Money = 0, RaceReward_XP_Points = 0, RaceReward_Golds = 0;
  float Distance = 0;
  const RacingTypesProfile* definition = nullptr;
};

// What the eight race-type components share: each runs one race of its type from the template's
// root, from the countdown to the result it hands to the race end. Two families count down
// differently: sprint, drag, drift and time attack on the shared race counter, the others on a
// text of their template. Both release the player and the AI at the start signal, and every
// clock counts game time.
class RaceTypeComponent : public Component {
 public:
  static constexpr float kCounterStart = 4.0f;
  static constexpr float kFadeOutDelay = 1.0f, kCounterShowDelay = 2.0f, kCounterHideDelay = 1.0f;
  static constexpr const char* kGoKey = "Race_Go";
  static constexpr const char* kTemplateGo = "Go !";
  static constexpr const char* kWinFirstPlaceKey = "Race_WinFirstPlace";

  virtual RacingTypesProfile::RacingTypes type() const = 0;
  // Sprint, drag, drift and time attack count down on the shared race counter.
  bool ScreenCountdown() const;
  // The launcher's hand-over; each type keeps what its row lists and raises its start.
  virtual void Receive(const RaceHandOff& h) = 0;

  Ref<GameObject> Player;
  int RaceReward_Money = 0, RaceReward_XP_Points = 0, RaceReward_Golds = 0;
  float Distance = 0;
  int Position = 0;
  // Cars in the order they crossed the finish line; written by the car triggers.
  std::vector<Ref<GameObject>> CarsOnFinishLine;
  // The race runs: the clock and the HUD's texts follow it.
  bool ActiveRacing = false;
  RaceClock Clock;
  float MillisecondsFactor = 0;
  std::string Timer;
  Ref<SplineInfo> splineInfo;
  float RaceProgress = 0;
  // Request (the finish, or the race's own clock): decide win or loss now; 1 win, 0 loss.
  bool Racing_Check = false;
  int Racing_Status = 0;
  bool Active_Counting_To_Start = false;
  bool Start_Counting = false;
  bool Setup = false;
  float Counter = kCounterStart;
  bool Active_Win_Lose = false;
  VELMORA_FIELDS(RaceTypeComponent, RaceReward_Money, RaceReward_XP_Points, RaceReward_Golds, Distance, Position,
                 ActiveRacing, Clock, MillisecondsFactor, Timer, RaceProgress, Racing_Check, Racing_Status,
                 Active_Counting_To_Start, Start_Counting, Setup, Counter, Active_Win_Lose)

  // The live race-type component of a type name, the first in creation order; one race runs at
  // a time. None for a name that is no type.
  static RaceTypeComponent* Running(const std::string& typeName);

  // The template's grid and ranking, beside this component.
  RacingSetupManager* Grid() const;
  RacingPositionManager* Positions() const;

 protected:
  // Screen-countdown family: the start request, the next frame's set-up, the counting frames.
  void BeginScreenCountdown();
  void ScreenSetup();
  void CountDown();
  // Template-countdown family: counting on the template's text, then the race.
  void TemplateCountdown();
  // The set-up's HUD texts and containers of the type.
  virtual void SetupTexts() {}
  // Steps a type adds at the start request, at each counting frame and at the start signal.
  virtual void OnStartRequest() {}
  virtual void OnCounting() {}
  virtual void OnGo() {}
  // Sprint, drag and time attack switch the player's car and the AI on during the count.
  virtual bool WarmsUp() const { return true; }
  // The step of the clock in this frame: the launcher's factor in hundredths per second of game
  // time; none while the game is paused.
  float ClockStep() const;
  void CountClockUp();
  // Timer rebuilt from the clock and shown on the race HUD.
  void ShowClock();
  // RaceProgress on the race HUD; following the progress runner first.
  void ShowProgress() const;
  void FollowProgress();
  // The player's place in the crossing order, 1 first; 0 when the player has not crossed.
  int PlaceOnFinishLine() const;
  // Sprint and drag: their set-up texts, their racing frame (clock, place, progress) and their
  // finish, decided from the crossing order (only the first over the line wins).
  void PlaceRaceTexts();
  void PlaceRaceFrame();
  void DecideByCrossing();
  // The result fields every type writes, then the request to book them.
  void PostResult(int status, bool positionToo, bool goldToo);
  // The template types' hand-over: the status and the rewards, once the race is decided.
  void HandOverStatus();
  void Take(const RaceHandOff& h, bool playerToo, bool goldAndDistanceToo);

  // The counter's whole part on the shared race counter.
  void ShowCounter() const;

  // A race is decided once: a check raised again afterwards (the line reached after the clock
  // ran out) would hand a second result over.
  bool decided_ = false;
};

}  // namespace velmora
