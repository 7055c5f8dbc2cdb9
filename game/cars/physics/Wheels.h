/*
 * Holds the default geometry, spring, damper, brake and grip values of an axle, and lists them for
 * the field macro.
 */
#pragma once
#include "engine/reflect/Record.h"

namespace velmora {

// Parameters of one axle, copied into both of its wheels every physics step.
struct Wheels {
  float maxSteer = 30.0f;
  float radius = 0.3f;
  float inertia = 1.5f;
  float mass = 20.0f;
  float ackerman = 1.2f;
  float camber = 0.0f;
  float toe = 0.0f;
  float caster = 0.0f;
  float rollingResistance = 0.015f;
  // Travel is bumpTravel minus reboundTravel, here -0.02 + 0.2 = 0.18. Keep bump above rebound, or
  // Suspension finds no travel and a grounded wheel counts as fully compressed.
  float bumpTravel = -0.02f;
  float reboundTravel = -0.2f;
  float bumpstopDistance = 0.025f;
  float bumpstopK = 129000.0f;
  float bumpstopDamper = 1050.0f;
  // Damper speed where the slow rate hands over to the fast one; at 0.05 with slowBump 2000 the
  // force is 100.
  float bumpStage2 = 0.05f;
  float reboundStage2 = 0.05f;
  float packers = 0.0f;
  float antirollK = 60000.0f;
  float springK = 40000.0f;
  float rideHeight = 0.11f;
  float damperOscillation = 0.5f;
  float slowBump = 2000.0f;
  float fastBump = 1500.0f;
  float slowRebound = 4000.0f;
  float fastRebound = 2000.0f;
  float brakeTq = 2000.0f;
  float frictionTq = 10.0f;
  bool usePresetTireData = false;
  float grip = 1.0f;

  // Repeats each field above, so a field that is added or renamed has to change here too.
  VELMORA_FIELDS(Wheels, maxSteer, radius, inertia, mass, ackerman, camber, toe, caster, rollingResistance,
                 bumpTravel, reboundTravel, bumpstopDistance, bumpstopK, bumpstopDamper, bumpStage2,
                 reboundStage2, packers, antirollK, springK, rideHeight, damperOscillation, slowBump,
                 fastBump, slowRebound, fastRebound, brakeTq, frictionTq, usePresetTireData, grip)
};

}  // namespace velmora
