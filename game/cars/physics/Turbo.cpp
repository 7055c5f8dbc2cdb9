/*
 * Moves spool after the throttle at a limited rate, turns it and the engine's rpm into boost, and
 * writes the resulting extra torque into the engine's inputTorque.
 */
#include "game/cars/physics/Turbo.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "game/cars/physics/CarEngine.h"

namespace velmora {

void Turbo::CalcBoost() {
  if (!engine) return;
  const float dt = Time::fixedDeltaTime();
  const float t = engine->throttle;
  if (t < spool) {
    spool = std::max(spool - dt / spoolDnSpeed, -std::fabs(t));
    bov = true;
  } else if (t > spool) {
    spool = std::min(spool + dt / spoolUpSpeed, std::fabs(t));
    bov = false;
  }
  if (spool <= 0.0f) {
    spool = 0.0f;
    bov = false;
  }
  const float s = std::clamp(spool, 0.0f, 1.0f);
  const float rpm = engine->GetRPM();
  // A rev limit at the reference speed leaves no boost band; without this the ratio is 0/0.
  const float band = engine->limitRPM - referenceRpm;
  const float ratio = band != 0.0f ? (rpm - referenceRpm) / band : 0.0f;
  // Squaring makes a half-spooled turbo weak: spool 0.5 halfway up the rev band gives 0.25 * 0.5,
  // an eighth of maxBoost. Below the reference rpm the ratio turns negative, and the clamp makes
  // that zero boost.
  float b = s * s * maxBoost * ratio;
  if (!std::isfinite(b)) b = 0.0f;
  boost = std::clamp(b, 0.0f, std::max(maxBoost, 0.0f));
  spool = s;
  torque = engine->rawTorque * boost;
  boostPSI = boost * psi;
  engine->inputTorque = torque * efficiency;
}

}  // namespace velmora
