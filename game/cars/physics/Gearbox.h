#pragma once
#include <string>
#include <vector>

#include "game/cars/physics/ShiftingState.h"

namespace velmora {

class CarEngine;

// Gear, ratio table and the shift state machine: automatic decisions, launch clutch and the
// timed de-clutch, gear change and re-clutch sequence.
class Gearbox {
 public:
  CarEngine* engine = nullptr;
  std::vector<float> gearRatios{-3.288f, 3.483f, 2.015f, 1.391f, 1.0f, 0.719f};
  float autoClutchRPM = 2000.0f;
  float shiftTime = 0.2f;
  float timeToClutch = 0.25f;
  float timeToDeClutch = 0.25f;
  float shiftUpRPM = 6500.0f, shiftDownRPM = 4500.0f;
  float shiftUpRate = 0.97f;
  float shiftDownRateHighGear = 0.9f, shiftDownRateLowGear = 0.7f;
  float ovalAdjustment = 0.6f;
  float upshiftGripThershold = 0.6f, downshiftGripThresh = 0.4f;
  float throttleInput = 0.0f;
  float speed = 0.0f;
  float slip = 0.0f;
  bool shiftUp = false, shiftDown = false;
  bool resetGearbox = false;
  bool simpleModel = true;
  bool automatic = true;
  bool bybassShift = false;
  bool clutchAssist = true;
  float autoClutch = 0.0f;
  float startClutch = 0.0f;
  float shiftClutch = 0.0f;
  float shiftThrottle = 1.0f;
  bool shifting = false;
  ShiftingState shiftingState = ShiftingState::Default;
  float autoShiftStart = 0.0f;
  int nextGear = 0;
  int maxGears = 0;
  int gear = 0;
  bool restGear = false;
  // Where the crank is heading, written by the car before each step: its rpm one step on with
  // the clutch open, the rpm a fully closed, slipping clutch would take off that within the
  // step, and the clutch's driven side, below which the clutch never pulls the crank. Without a
  // pull the launch clutch reads the crank's rpm as it is.
  float launchFreeRpm = 0.0f, launchClutchRpm = 0.0f, launchFloorRpm = 0.0f;

  float GetGearRatio() const;
  std::string GetGearName(bool titles) const;
  void Update();
  void Shift(int g);

 private:
  float LaunchRpm(float rpm) const;
  bool reverseToggleHeld_ = false;
};

}  // namespace velmora
