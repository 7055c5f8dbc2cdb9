/*
 * Moves the engine's time scale into and out of slow motion, one step a frame. Requests arrive as
 * EnableSlowMotion and DisableSlowMotion, and a step lowers its own flag once it reaches its
 * target. Entry runs before leaving.
 */
#include "game/world/pause/Gameplay_Time_Master.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "game/shell/controls/General_Controllers_Master.h"
#include "game/world/pause/GameplayPause_Master.h"

namespace velmora {

VELMORA_COMPONENT(Gameplay_Time_Master);

void Gameplay_Time_Master::Awake() {
  if (!instance) instance = this;
}

void Gameplay_Time_Master::Start() { InputTransitionFactor = 0.0125f; }

void Gameplay_Time_Master::Update() { GPTM_Enable_Disable_SlowMotion(); }

void Gameplay_Time_Master::GPTM_Enable_Disable_SlowMotion() {
  EnterStep();
  LeaveStep();
}

void Gameplay_Time_Master::EnterStep() {
  if (!EnableSlowMotion) return;
  float t = std::clamp(InputTransitionFactor, 0.0f, 1.0f);
  // From 1.0 with a factor of 0.0125 this gives about 0.988, already above kSlowScale, so entry
  // snaps to 0.05 in one frame.
  float scale = Time::timeScale() + (0.01f - Time::timeScale()) * t;
  if (scale >= kSlowScale) {
    scale = kSlowScale;
    EnableSlowMotion = false;
    isSlowMotionActicve = true;
  }
  Time::SetTimeScale(scale);
}

void Gameplay_Time_Master::LeaveStep() {
  General_Controllers_Master* controls = General_Controllers_Master::instance.get();
  bool controlPressed = controls && controls->isPlayerInput_DisableSlowMotion;
  if (!DisableSlowMotion && !controlPressed) return;
  // Behind the pause menu time holds at the pause's scale; the glide goes on once it closes.
  if (GameplayPause_Master* pause = GameplayPause_Master::instance.get(); pause && pause->isPause) return;
  // With t at 0.03125 the gap to 1 shrinks by about 3% a frame. From 0.05 it takes some 122 frames
  // to pass 0.98, so the glide's length follows the frame rate.
  float t = std::clamp(2.5f * InputTransitionFactor, 0.0f, 1.0f);
  float scale = Time::timeScale() + (1.0f - Time::timeScale()) * t;
  if (scale >= 0.98f) {
    scale = 1.0f;
    DisableSlowMotion = false;
    isSlowMotionActicve = false;
    // Left raised, the player's flag would pull the next slow motion straight back out.
    if (controls) controls->isPlayerInput_DisableSlowMotion = false;
  }
  Time::SetTimeScale(scale);
}

}  // namespace velmora
