/*
 * Adds drift points to the timed race. Receive takes the target and the clock from the
 * definition's drift profile, OnGo starts the car's own counter from zero, and TypeFrame copies
 * that counter into TotalDriftingPoints and refreshes the display. The same total decides
 * GoalReached and is posted as the player's result.
 */
#include "game/racing/types/Drift_Racing.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/text/NumberFormat.h"
#include "game/cars/mechanics/Car_DriftingProfile.h"
#include "game/racing/results/GamePlay_RacingStatus_Master.h"
#include "game/shell/settings/OptionLists.h"
#include "game/shell/ui/Shared_Ui_Master.h"

namespace velmora {

VELMORA_COMPONENT(Drift_Racing);

namespace {

Car_DriftingProfile* DriftOf(GameObject* car) { return car ? car->GetComponentInChildren<Car_DriftingProfile>(true) : nullptr; }

}  // namespace

void Drift_Racing::Receive(const RaceHandOff& h) {
  TimedRaceComponent::Receive(h);
  // Without a definition the target keeps its earlier value.
  if (h.definition) RequiredDriftPoints = static_cast<float>(h.definition->DriftProfile.DriftPoints);
}

RaceClock Drift_Racing::HandedClock(const RacingTypesProfile& race) const {
  const RacingTypes_DriftProfile& drift = race.DriftProfile;
  return {drift.Minutes, drift.Seconds, drift.Milliseconds};
}

void Drift_Racing::ShowPoints() const {
  Shared_Ui_Master* ui = Shared_Ui_Master::instance.get();
  if (!ui) return;
  // Fractions are cut off, and only the player's total gets a thousands separator: 12500 shows as
  // 12500 for the target and 12,500 for the player.
  OptionLists::ShowPlain(ui->Drifting_TargetedDriftPoints, NumberFormat::Format(static_cast<int64_t>(RequiredDriftPoints), "0"));
  OptionLists::ShowPlain(ui->Drifting_PlayerDriftPoints, NumberFormat::Format(static_cast<int64_t>(TotalDriftingPoints), "#,##0"));
}

void Drift_Racing::SetupTypeTexts() {
  TotalDriftingPoints = 0;
  ShowPoints();
  if (Shared_Ui_Master* ui = Shared_Ui_Master::instance.get()) SetActive(ui->DriftingContainer, true);
}

// The car counts its drift points for the race from "GO!" on.
void Drift_Racing::OnGo() {
  TimedRaceComponent::OnGo();
  if (Car_DriftingProfile* drift = DriftOf(Player.get())) {
    // Clears points the car gathered before the start, which TypeFrame would otherwise copy into
    // the race.
    drift->TotalDriftingPoints = 0;
    drift->DriftProfileActive = true;
  }
}

void Drift_Racing::TypeFrame() {
  // A car without a drifting profile leaves the last total standing.
  if (const Car_DriftingProfile* drift = DriftOf(Player.get())) TotalDriftingPoints = static_cast<float>(drift->TotalDriftingPoints);
  ShowPoints();
}

void Drift_Racing::PostTypeResult() {
  if (GamePlay_RacingStatus_Master* results = GamePlay_RacingStatus_Master::instance.get()) {
    // Posted as plain digits without a separator; isDriftData marks the text as points.
    results->PlayerRaceData = std::to_string(static_cast<int64_t>(TotalDriftingPoints));
    results->isDriftData = true;
  }
}

}  // namespace velmora
