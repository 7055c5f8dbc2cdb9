#pragma once

namespace velmora {

// Spring, two-stage damper and anti-roll share of one wheel.
class Suspension {
 public:
  float bumpTravel = 0.0f;
  float reboundTravel = -0.18f;
  float rideHeight = 0.11f;
  float bumpStopDistance = 0.025f;
  float bumpStopK = 129000.0f;
  float bumpStopDamper = 1050.0f;
  float bumpStage2 = 0.5f;
  float reboundStage2 = 0.5f;
  float packers = 0.0f;
  float antiRollK = 15000.0f;
  float springK = 55000.0f;
  float damperOscillation = 0.5f;
  float bumpRateSlow = 4000.0f;
  float bumpRateFast = 2000.0f;
  float reboundRateSlow = 8000.0f;
  float reboundRateFast = 4000.0f;

  float force = 0.0f;
  float load = 0.0f;
  float mass = 0.0f;
  float compression = 0.0f;
  float displacement = 0.0f;
  float velocity = 0.0f;
  float antiRollInput = 0.0f;
  bool bumpReached = false;
  float maxTravel = 0.0f;
  float travelUp = 0.0f;
  float travelDown = 0.0f;
  float smoothSpringForce = 0.0f;
  // Magnitude of the world's gravity, written by the wheel each step.
  float gravity = 9.81f;

  void Update(bool onGround, float radius, float hitDistance);
  float CalcForce();
  float CalcDamper(float v) const;
  float CalcBumpStop() const;
};

}  // namespace velmora
