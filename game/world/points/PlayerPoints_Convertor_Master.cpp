/*
 * Takes a finished run through three flag-driven steps, each picked up by Update and cleared once
 * done. Raising Convert_XP_Points turns New_Points into XP, money and skill points and posts them
 * to the wallet. After kReleaseDelay the collector's hand-over fields are reset, and after a
 * further kResetDelay the run's own totals return to zero. The two factors stay at zero until the
 * setup step has run, which holds conversion back until then.
 */
#include "game/world/points/PlayerPoints_Convertor_Master.h"

#include <climits>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "game/cars/mechanics/Car_Skills.h"
#include "game/shell/saves/Wallet.h"
#include "game/shell/saves/WalletFold.h"
#include "game/world/points/PlayerPointsCollector_Master.h"
#include "game/world/start/Gameplay_Master.h"

namespace velmora {

VELMORA_COMPONENT(PlayerPoints_Convertor_Master);

namespace {
// A whole number of the int range, whatever the float holds.
int Whole(float value) {
  // The negated test also catches NaN, which fails every comparison. The upper check comes before
  // the cast because converting an out-of-range float to int is undefined.
  if (!(value > 0.0f)) return 0;
  return value >= static_cast<float>(INT_MAX) ? INT_MAX : static_cast<int>(value);
}
}  // namespace

void PlayerPoints_Convertor_Master::Awake() {
  if (!instance) instance = this;
}

void PlayerPoints_Convertor_Master::Start() { Setup = true; }

void PlayerPoints_Convertor_Master::Update() {
  PPCM_Setup();
  PPCM_Convert_XP_Points();
  PPCM_SetNewPlayerData();
  PPCM_ResetDataValues();
}

void PlayerPoints_Convertor_Master::PPCM_Setup() {
  if (!Setup) return;
  Setup = false;
  _CreditsFactor = kCreditsFactor;
  _SkillsPointsFactor = kSkillsPointsFactor;
}

// The run waits for the map's car, whose first skill may multiply it. The changes go to the fold at
// once, so a run is kept as soon as it is converted.
void PlayerPoints_Convertor_Master::PPCM_Convert_XP_Points() {
  const Gameplay_Master* map = Gameplay_Master::instance.get();
  // The request flag is left raised on this return, so conversion is tried again each frame until
  // the map has its car.
  if (!Convert_XP_Points || !map || !map->Player || _CreditsFactor <= 0.0f || _SkillsPointsFactor <= 0) return;
  const Car_Skills* skills = map->Player->GetComponentInChildren<Car_Skills>(true);
  const int factor = skills ? skills->FirstSkillFactor(StaticSkills::NewPointsMultiplier) : 1;
  _XP_Points += New_Points * static_cast<float>(factor);
  const int xp = Whole(_XP_Points);
  Current_XP_Points = WalletFold::Add(Current_XP_Points, xp);
  // With 3,000 points and a factor of 2, a fresh run gives 6,000 XP, 240 money and, by integer
  // division, 0 skill points.
  _SkillsPoints = Current_XP_Points / _SkillsPointsFactor;
  _Credits = static_cast<float>(Current_XP_Points) / _CreditsFactor;
  Wallet::Post({.money = Whole(_Credits), .xp = xp, .skillsPoints = _SkillsPoints});
  Invoke(kReleaseDelay, [this] { setNewPlayerData = true; });
  Convert_XP_Points = false;
}

void PlayerPoints_Convertor_Master::PPCM_SetNewPlayerData() {
  if (!setNewPlayerData) return;
  setNewPlayerData = false;
  if (PlayerPointsCollector_Master* collector = PlayerPointsCollector_Master::instance.get()) {
    collector->Convert_XP_PointsIndx = 0;
    collector->Show_Skills_OnHold = false;
  }
  Invoke(kResetDelay, [this] { Reset_NewDataValuesNow = true; });
}

void PlayerPoints_Convertor_Master::PPCM_ResetDataValues() {
  if (!Reset_NewDataValuesNow) return;
  Reset_NewDataValuesNow = false;
  New_Points = _XP_Points = 0.0f;
  Current_XP_Points = 0;
}

}  // namespace velmora
