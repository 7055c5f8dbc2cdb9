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

  // How far one N m of lock torque held over a physics step closes the gap between the two
  // speeds (set by the car from its wheels). A stiff lock overturns that gap within one step and
  // then chatters between its limits; knowing the response, the lock is taken implicitly. 0
  // leaves it as explicit as its formula.
  float lockResponse = 0.0f;

  void CalcTorque(float torque);
  float CalcSpeed(float first, float second);
  // Once a physics step, before its evaluations: they all start from the lock the last step left.
  void BeginStep();

 private:
  float lock_ = 0.0f, stepLock_ = 0.0f;
};

}  // namespace velmora
