/*
 * Times a car's laps and sectors from the trigger volumes it enters. OnTriggerEnter sorts gates by
 * tag into CrossFinish and CrossSector, while Update keeps the current lap time running. The first
 * finish crossing starts the clock, and later ones close a lap if its sectors are complete.
 * Completed laps also pay the track's credits into the shared bank.
 */
#include "game/demo/CompetitorTrigger.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/demo/GameData.h"
#include "game/demo/ReplayManager.h"
#include "game/demo/Track.h"

namespace velmora {
namespace {

// Pads with zeros on the left, then keeps the last digits: 7 at width 2 gives "07" and 100 gives
// "00".
std::string Digits(int value, size_t width) {
  std::string s = std::to_string(value);
  if (s.size() < width) s.insert(0, width - s.size(), '0');
  return s.substr(s.size() - width);
}

}  // namespace

VELMORA_COMPONENT(CompetitorTrigger);

// Each part is floored separately, so nothing rounds up into the next one: 83.5 gives 1, 23 and
// 500, read as "01:23.500".
std::string CompetitorTrigger::FormatTime(float t) {
  const float minutes = std::floor(t / 60.0f);
  const float seconds = std::floor(t - 60.0f * minutes);
  const float thousandths = std::floor((t - std::floor(t)) * 1000.0f);
  return Digits(static_cast<int>(minutes), 2) + ":" + Digits(static_cast<int>(seconds), 2) + "." +
         Digits(static_cast<int>(thousandths), 3);
}

void CompetitorTrigger::TimerStart() { startTime = Time::time(); }

void CompetitorTrigger::Update() {
  // Until the first finish crossing sets running, the lap time stays where it is.
  if (running) ellapsedTime = Time::time() - startTime;
}

void CompetitorTrigger::OnTriggerEnter(Collider* other) {
  if (!other) return;
  // A replayed drive crosses the gates again; it must not count laps or win credits twice.
  if (ReplayManager* replay = ReplayManager::instance.get(); replay && replay->replayState == ReplayState::Playing)
    return;
  const GameObject* o = other->gameObject();
  if (o->CompareTag("xFinish")) CrossFinish();
  else if (o->CompareTag("xSector1")) CrossSector(1);
  else if (o->CompareTag("xSector2")) CrossSector(2);
}

// The first crossing skips the lap block, starts the clock and sets lap to 1, so lap is the number
// of the lap being driven. The next crossing clears preRace, and a completed lap then raises it to
// 2.
void CompetitorTrigger::CrossFinish() {
  Log::Info("Race: Start!");
  if (running) {
    preRace = false;
    if (!useSectors) {
      sector1complete = true;
      sector2complete = true;
    } else if (!sector1complete) {
      // Passing only the second gate is not enough for a lap; without this the test below would
      // accept it.
      sector2complete = false;
    }
    if (sector2complete) {
      lap += 1;
      if (Track* track = Track::instance.get()) GameData::bank += track->winCredits;
      timerStarted = true;
      lastTime = ellapsedTime;
      if (lastTime > 0.0f) {
        lastLapStored = true;
        lastCount += 1;
      } else if (lastLapStored) {
        lastCount += 1;
      }
      // The first completed lap becomes the best one as it stands. bestLapStored is set only when
      // a later lap beats it.
      if (!bestLap) {
        bestTime = lastTime;
        bestLap = true;
      } else if (lastTime < bestTime) {
        bestTime = lastTime;
        bestLapStored = true;
      }
      sector1complete = false;
      sector2complete = false;
      // Restarted only after a counted lap. An incomplete one keeps its clock running through the
      // line.
      startTime = Time::time();
      totalTime += lastTime;
    }
  }
  if (preRace) {
    startTime = Time::time();
    lap += 1;
  }
  running = true;
}

void CompetitorTrigger::CrossSector(int sector) {
  float& time = sector == 1 ? sector1Time : sector2Time;
  float& previous = sector == 1 ? sector1LastTime : sector2LastTime;
  (sector == 1 ? sector1complete : sector2complete) = true;
  // Both sector times are measured from the start of the lap, so the second includes the first.
  time = ellapsedTime;
  const char* name = sector == 1 ? "Sector1" : "Sector2";
  Log::Info("Race: ", name, time < previous ? " faster! " : " slower! ", FormatTime(previous - time));
  previous = time;
}

}  // namespace velmora
