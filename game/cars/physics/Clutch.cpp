/*
 * Turns the speed difference across the plate into a torque, with capacity times position as both
 * slope and limit, so it saturates beyond one rad/s of slip.
 */
#include "game/cars/physics/Clutch.h"

namespace velmora {

float Clutch::GetTorque(float engineSpeed, float driveSpeed) {
  const float c = torqueCapacity * position;
  float T = (engineSpeed - driveSpeed) * c;
  if (T > c) {
    T = c;
    disengaged = true;
  } else if (T < -c) {
    T = -c;
    disengaged = true;
  } else {
    disengaged = false;
  }
  engaged = position == 1.0f;
  return T;
}

}  // namespace velmora
