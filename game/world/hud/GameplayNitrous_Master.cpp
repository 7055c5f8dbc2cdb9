/*
 * Each frame copies the jar levels of the driven car into the HUD's fill bars and, on request,
 * pours leftover nitrous towards the upper jars. A timer started in Start asks for set-up after 3
 * seconds; set-up takes the player from the gameplay master and counts the jars, and the widgets,
 * bars and pour depend on it. The jars are the car's own vector, so a pour changes the car's
 * nitrous and not a copy.
 */
#include "game/world/hud/GameplayNitrous_Master.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "game/cars/mechanics/Car_Nitrous.h"
#include "game/shell/settings/GameThemes_Master.h"
#include "game/world/start/Gameplay_Master.h"

namespace velmora {

VELMORA_COMPONENT(GameplayNitrous_Master);

void GameplayNitrous_Master::Awake() {
  if (!instance) {
    instance = this;
    current = this;
  }
}

void GameplayNitrous_Master::Start() { Trigger_NitrousData(3.0f); }

void GameplayNitrous_Master::Update() { SetNewNitrousJars(); }

void GameplayNitrous_Master::Trigger_NitrousData(float seconds) {
  Invoke(seconds, [this] { SetupNitrousJarsNow = true; });
}

void GameplayNitrous_Master::Disable_NitrousData(float seconds) {
  Invoke(seconds, [this] {
    SetupNitrousJarsNow = false;
    SetupNitrousJarsIndx = 0;
  });
}

// Looked up anew at each call, inactive children included; null without a player or a nitrous
// component, so callers must test it.
std::vector<float>* GameplayNitrous_Master::Jars() const {
  auto* nitrous = Player ? Player->GetComponentInChildren<Car_Nitrous>(true) : nullptr;
  return nitrous ? &nitrous->Nitrous_Jars : nullptr;
}

void GameplayNitrous_Master::SetNewNitrousJars() {
  SetupJars();
  if (!Player) return;
  ShowJarWidgets();
  RefreshBars();
  PourJars();
  if (NitrousJarsCount == 0) {
    // A car without jars, or none yet: set-up is tried again.
    SetNewNitrousJarsNow = false;
    isCarNitrousReady = false;
    SetupNitrousJarsNow = true;
  }
}

void GameplayNitrous_Master::SetupJars() {
  // The index is a latch: set-up leaves it at 1 and the delayed reset brings it back to 0 a second
  // later, so a car without jars is looked at about once a second. Without a player the latch
  // stays open and the next frame tries again.
  if (!SetupNitrousJarsNow || SetupNitrousJarsIndx != 0) return;
  SetNewNitrousJarsNow = false;
  isCarNitrousReady = false;
  Gameplay_Master* driver = Gameplay_Master::instance.get();
  Player = driver ? driver->Player : nullptr;
  if (!Player) return;
  std::vector<float>* jars = Jars();
  NitrousJarsCount = jars ? static_cast<int>(jars->size()) : 0;
  Disable_NitrousData(1.0f);
  SetupNitrousJarsNow = false;
  SetNewNitrousJarsNow = true;
  isCarNitrousReady = true;
  SetupNitrousJarsIndx = 1;
}

void GameplayNitrous_Master::ShowJarWidgets() {
  if (!SetNewNitrousJarsNow || NitrousJarsCount < 1) return;
  const size_t n = std::min(static_cast<size_t>(NitrousJarsCount), NitrousJarsObjects.size());
  for (size_t i = 0; i < n; ++i)
    if (NitrousJarsObjects[i]) NitrousJarsObjects[i]->SetActive(true);
  SetNewNitrousJarsNow = false;
}

void GameplayNitrous_Master::RefreshBars() {
  std::vector<float>* jars = Jars();
  if (!isCarNitrousReady || !jars) return;
  GameThemes_Master* theme = GameThemes_Master::instance.get();
  const size_t n = std::min(jars->size(), NitrousJarsBars.size());
  for (size_t i = 0; i < n; ++i) {
    Image* bar = NitrousJarsBars[i].get();
    if (!bar) continue;
    bar->fillAmount = (*jars)[i] / kJarSize;
    // The colour is left alone while nitrous is burning; otherwise a full jar takes the theme
    // colour.
    if (!isCarNitrousActive && theme) bar->color = bar->fillAmount >= 1.0f ? theme->ThemeColor : theme->WhiteColor;
  }
}

bool GameplayNitrous_Master::Pour(std::vector<float>& jars) {
  bool poured = false;
  // {30, 50, 80} becomes {0, 80, 80}, then {0, 60, 100}, and the pass ends. {70, 60, 100}
  // overflows at once to {30, 100, 100} and asks for another pass. Writing i + 1 < size keeps an
  // empty list from wrapping round.
  for (size_t i = 0; i + 1 < jars.size(); ++i) {
    float& lower = jars[i];
    float& upper = jars[i + 1];
    if (upper >= kJarSize) continue;
    const float total = lower + upper;
    if (total > kJarSize) {
      lower = std::trunc(total - kJarSize);
      upper = kJarSize;
      return i == 0 && !poured;
    }
    lower = 0.0f;
    upper = std::trunc(total);
    poured = true;
  }
  return false;
}

void GameplayNitrous_Master::PourJars() {
  if (!ReCalculate_NitrousJarsNow) return;
  // While passes go on the car stays not ready, which holds the bars still until the pour is done.
  isCarNitrousReady = false;
  std::vector<float>* jars = Jars();
  if (!jars || jars->size() < 2 || !Pour(*jars)) {
    isCarNitrousReady = true;
    ReCalculate_NitrousJarsNow = false;
  }
}

}  // namespace velmora
