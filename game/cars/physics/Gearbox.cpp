#include "game/cars/physics/Gearbox.h"

#include <algorithm>
#include <limits>

#include "engine/core/Time.h"
#include "game/cars/physics/CarEngine.h"
#include "game/cars/physics/CarMath.h"

namespace velmora {
namespace {

// A shift start of 0 means "no shift running", so a shift begun at clock 0 is stamped just after it.
float ShiftStamp() {
  const float now = Time::time();
  return now > 0.0f ? now : std::numeric_limits<float>::min();
}

}  // namespace

float Gearbox::GetGearRatio() const {
  if (gear == 0 || gearRatios.empty()) return 0.0f;
  if (gear < 0) return gearRatios[0];
  // A table shortened under the current gear falls back to its highest gear.
  const size_t i = std::min(static_cast<size_t>(gear), gearRatios.size() - 1);
  return gearRatios[i];
}

std::string Gearbox::GetGearName(bool titles) const {
  if (gear < 0) return "R";
  if (gear == 0) return "N";
  const std::string n = std::to_string(gear);
  if (!titles) return n;
  switch (gear) {
    case 1: return "1st";
    case 2: return "2nd";
    case 3: return "3rd";
    default: return n + "th";
  }
}

void Gearbox::Update() {
  const float rpm = engine ? engine->vel * 30.0f / std::numbers::pi_v<float> : 0.0f;
  const float limitRPM = engine ? engine->limitRPM : 0.0f;
  const float dt = Time::fixedDeltaTime();
  const float now = Time::time();
  maxGears = static_cast<int>(gearRatios.size()) - 1;

  if (automatic) {
    if (simpleModel) {
      timeToClutch = timeToDeClutch = shiftTime / 2.0f;
      if (gear >= 0 && slip < 1.0f - upshiftGripThershold && !bybassShift) shiftUp = rpm >= shiftUpRPM;
      if (gear >= 2 && slip < 1.0f - downshiftGripThresh && !bybassShift) shiftDown = rpm <= shiftDownRPM;
    } else {
      const float rate = gear < 4 ? shiftDownRateLowGear : shiftDownRateHighGear;
      if (gear >= 0 && slip < 1.0f - upshiftGripThershold && !bybassShift) shiftUp = rpm >= shiftUpRate * limitRPM;
      if (gear >= 2 && slip < 1.0f - downshiftGripThresh && !bybassShift)
        shiftDown = rpm <= ovalAdjustment * rate * limitRPM;
    }
    // The driver's pedals change once per frame but this runs per physics step: one toggle per
    // press, or two steps in one frame would toggle straight back.
    if (throttleInput < 0.0f && speed < 1.0f) {
      if (!reverseToggleHeld_) gear = gear == -1 ? 1 : -1;
      reverseToggleHeld_ = true;
    } else if (throttleInput >= 0.0f) {
      reverseToggleHeld_ = false;
    }
  }

  if (clutchAssist) {
    // A launch ramp ending at or below 1500 rpm has no width: the clutch is then open below its end.
    const float width = autoClutchRPM - 1500.0f;
    const float launch = LaunchRpm(rpm);
    if (launch < autoClutchRPM)
      startClutch = width > 0.0f ? Clamp01(1.0f - (launch - 1500.0f) / width) : 1.0f;
    else
      startClutch = 0.0f;
  }

  if (autoShiftStart > 0.0f) {
    const float e = now - autoShiftStart;
    if (gear != nextGear) {
      if (e >= timeToDeClutch) {
        gear = nextGear;
        if (clutchAssist) {
          shiftClutch = 1.0f;
          shiftThrottle = 0.0f;
        }
      } else {
        shifting = true;
        if (clutchAssist) {
          shiftClutch = Clamp01(shiftClutch + dt / timeToDeClutch);
          shiftThrottle = Clamp01(shiftThrottle - dt / timeToDeClutch);
        }
      }
    } else {
      if (e >= timeToClutch + timeToDeClutch) {
        autoShiftStart = 0.0f;
        if (clutchAssist) {
          shiftClutch = 0.0f;
          shiftThrottle = 1.0f;
        }
      } else {
        shifting = false;
        if (clutchAssist) {
          shiftClutch = Clamp01(shiftClutch - dt / timeToClutch);
          shiftThrottle = Clamp01(shiftThrottle + dt / timeToClutch);
        }
      }
    }
  }

  autoClutch = Clamp01(startClutch + shiftClutch);

  if (resetGearbox) {
    resetGearbox = false;
    gear = 1;
    restGear = true;
    Shift(1);
  } else {
    Shift(gear);
  }
}

// The launch ramp closes the clutch as the crank speeds up, and the clutch slows the crank. In
// first gear one step of a closing clutch pulls the crank far below the ramp's start, which opens
// it again: read on the crank's rpm the ramp jerks open and shut every few steps. Read instead on
// the rpm it will leave the crank at by the end of the step, it settles where the engine's torque
// holds the slipping clutch, and the car pulls away, uphill too.
float Gearbox::LaunchRpm(float rpm) const {
  const float width = autoClutchRPM - 1500.0f;
  if (!(launchClutchRpm > 0.0f) || !(width > 0.0f)) return rpm;
  const float open = launchFreeRpm;
  const float floor = std::min(launchFloorRpm, open);
  const float closed = std::max(launchFreeRpm - launchClutchRpm, floor);
  if (open <= 1500.0f) return open;
  if (closed >= autoClutchRPM) return closed;
  // rpm' = open - launchClutchRpm * (rpm' - 1500) / width, the clutch closing along the ramp.
  const float k = launchClutchRpm / width;
  return std::max((open + k * 1500.0f) / (1.0f + k), floor);
}

void Gearbox::Shift(int g) {
  if (autoShiftStart == 0.0f) {
    bool fromReverseUp = false;
    if (shiftUp && maxGears > g) {
      autoShiftStart = ShiftStamp();
      if (g < 0) {
        nextGear = 0;
        fromReverseUp = true;
      } else {
        nextGear = g == 0 ? 1 : g + 1;
      }
    }
    if (!fromReverseUp && g >= 0 && shiftDown) {
      autoShiftStart = ShiftStamp();
      nextGear = g == 0 ? -1 : g - 1;
    }
  }
  if (restGear) {
    nextGear = g == 0 ? -1 : g - 1;
    restGear = false;
  }
}

}  // namespace velmora
