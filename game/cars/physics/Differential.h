#pragma once

namespace velmora {

// Splits a drive torque between two outputs with a limited-slip lock and a preload.
class Differential {
 public:
  float finalDrive = 4.1f;
  float powerRatio = 0.0f;
  float coastRatio = 0.0f;
  float preloadTorque = 0.0f;
  float torqueSplit = 0.0f;
  float speed1 = 0.0f, speed2 = 0.0f;
  float torque1 = 0.0f, torque2 = 0.0f;

  void CalcTorque(float torque);
  float CalcSpeed(float first, float second);
};

}  // namespace velmora
