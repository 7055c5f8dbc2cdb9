#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/reflect/Record.h"

namespace velmora {

class Collider;

// Lap and sector timing of one car, driven by the track's finish and sector trigger volumes.
class CompetitorTrigger : public Component {
 public:
  bool useSectors = false;
  bool timerStarted = false;
  bool lastLapStored = false;
  bool bestLapStored = false;
  bool preRace = true;
  bool running = false;
  bool sector1complete = false;
  bool sector2complete = false;
  bool bestLap = false;
  float startTime = 0.0f, ellapsedTime = 0.0f, totalTime = 0.0f, lastTime = 0.0f, bestTime = 0.0f;
  float sector1Time = 0.0f, sector2Time = 0.0f, sector1LastTime = 0.0f, sector2LastTime = 0.0f;
  int lap = 0;
  int maxLap = -1;
  int lastCount = 0;

  VELMORA_FIELDS(CompetitorTrigger, useSectors, maxLap)

  void Update() override;
  void OnTriggerEnter(Collider* other) override;

  std::string GetRaceTime() const { return FormatTime(totalTime + ellapsedTime); }
  std::string GetLapTime() const { return FormatTime(ellapsedTime); }
  std::string GetLastTime() const { return FormatTime(lastTime); }
  std::string GetBestTime() const { return FormatTime(bestTime); }
  std::string GetSect1Time() const { return FormatTime(sector1Time); }
  std::string GetSect2Time() const { return FormatTime(sector2Time); }
  int GetRaceLap() const { return lap; }
  int GetMaxLap() const { return maxLap; }
  void SetMaxLaps(int laps) { maxLap = laps; }
  void TimerStart();

  // Seconds as "mm:ss.fff"; each part keeps its last digits, so 100 minutes read as "00".
  static std::string FormatTime(float t);

 private:
  void CrossFinish();
  void CrossSector(int sector);
};

}  // namespace velmora
