#pragma once

namespace velmora {

// The clutch plate: its torque capacity (also the torque per rad/s of slip) and position.
class Clutch {
 public:
  float torqueCapacity = 300.0f;
  float inertia = 0.03f;
  float position = 0.0f;
  bool disengaged = false;
  bool engaged = false;

  float GetTorque(float engineSpeed, float driveSpeed);
};

}  // namespace velmora
