/*
 * Turns a wheel's distance to the ground into compression from 0 to 1, then into a spring, damper
 * and anti-roll force. Update has to set maxTravel and compression before CalcForce reads them.
 * Velocity and the anti-roll input are read here but set from outside.
 */
#include "game/cars/physics/Suspension.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

namespace velmora {

void Suspension::Update(bool onGround, float radius, float hitDistance) {
  travelUp = rideHeight + bumpTravel;
  travelDown = rideHeight + reboundTravel;
  maxTravel = travelUp - travelDown;
  if (onGround) {
    // No travel (bad axle values) would divide by zero: such a wheel sits fully compressed.
    const float ratio = maxTravel > 0.0f ? (hitDistance - radius) / maxTravel : 0.0f;
    // With the default 0.18 of travel, a hit 0.045 beyond the radius gives a ratio of 0.25 and a
    // compression of 0.75.
    compression = std::clamp(1.0f - ratio, 0.0f, 1.0f);
    force = CalcForce();
  } else {
    compression = std::clamp(compression - Time::fixedDeltaTime(), 0.0f, 1.0f);
    force = 0.0f;
  }
  displacement = (compression - 1.0f) * maxTravel;
}

float Suspension::CalcForce() {
  const float input = velocity * ((compression - 1.0f) * std::clamp(damperOscillation, 0.0f, 1.0f) + 1.0f);
  const float damper = CalcDamper(input);
  const float spring = springK * compression * maxTravel;
  load = spring + mass * std::fabs(gravity);
  const float limit = std::fabs(spring);
  // Capped at the spring's own force, so anti-roll can at most cancel or double it.
  const float antiRoll = std::clamp(antiRollInput * antiRollK, -limit, limit);
  return spring + damper + antiRoll;
}

float Suspension::CalcDamper(float v) const {
  const bool bump = v > 0.0f;
  const float slow = bump ? bumpRateSlow : reboundRateSlow;
  const float fast = bump ? bumpRateFast : reboundRateFast;
  const float stage2 = bump ? bumpStage2 : reboundStage2;
  const float speed = std::fabs(v);
  // The offset makes both slopes meet at the threshold: default bump rates give 2000 at speed 0.5
  // either way.
  const float magnitude = speed < stage2 ? speed * slow : (slow - fast) * stage2 + speed * fast;
  return v >= 0.0f ? -magnitude : magnitude;
}

float Suspension::CalcBumpStop() const {
  if (compression < bumpStopDistance - packers)
    return bumpStopDamper * velocity - bumpStopK * (maxTravel - compression - rideHeight);
  return 0.0f;
}

}  // namespace velmora
