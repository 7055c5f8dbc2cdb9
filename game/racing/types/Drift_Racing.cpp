#include "game/racing/types/Drift_Racing.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(Drift_Racing);

void Drift_Racing::Receive(const RaceHandOff& h) {
  Take(h, true, true);
  if (h.definition) {
    const RacingTypes_DriftProfile& drift = h.definition->DriftProfile;
    Clock = {drift.Minutes, drift.Seconds, drift.Milliseconds};
    RequiredDriftPoints = static_cast<float>(drift.DriftPoints);
  }
  Active_Counting_To_Start = true;
}

void Drift_Racing::Update() {
  ScreenSetup();
  BeginScreenCountdown();
  CountDown();
}

}  // namespace velmora
