#pragma once
#include <glm/glm.hpp>

#include <vector>

#include "game/cars/physics/Drive.h"

namespace velmora {

// The tuning values every tuning record holds under the same names and defaults: the stock and
// drift builds and the self-contained flat tuning. Each record lists them in its own field list,
// in its own order, so what is stored and authored reads the same.
struct TuningFields {
  glm::vec3 CameraOffset{0.0f};
  float Weight = 0;
  float HorsePower = 0, Torque = 0, RPM = 0, PowerRPM = 0, TorqueRPM = 0;
  float StallRPM = -250000;
  float TorqueScale = 0;
  float CGHeight = 0, CGRearWeight = 0;
  velmora::Drive Drive = velmora::Drive::FWD;
  float TurboSpoolUp = 0, TurboSpoolDn = 0, TurboMaxBoost = 0, TurboReferenceRPM = 0;
  bool TCS = false, ABS = false;
  std::vector<float> GearRatios;
  float FinalDriveRatio = 0;
  float ShiftUpRate = 0.84f;
  float fwCord = 0, fwSpan = 0, fwAngle = 0, fwAngleOffset = 0, fwDrag = 0, fwLift = 0;
  glm::vec3 fwCenter{0.0f};
  float rwCord = 0, rwSpan = 0, rwAngle = 0, rwAngleOffset = 0, rwDrag = 0, rwLift = 0;
  glm::vec3 rwCenter{0.0f};
  float DifferentialPower = 0, DifferentialCoast = 0;
  float BackfireFactor = 0;
  float BrakeBais = 0.4f, BrakePressure = 0.85f, HandbrakePressure = 1;
  float Ackerman = 0;
  float FrontWheelsRadius = 0, RearWheelsRadius = 0;
  float FrontWheelsCambers = 0, RearWheelsCambers = 0;
  float RideFrontSprings = 0, RideRearSprings = 0;
  float RideFrontHeight = 0, RideRearHeight = 0;
  float FrontWheelsBrakes = 0, RearWheelsBrakes = 0;
  float FrontWheelsGrip = 0, RearWheelsGrip = 0;
  bool SteerSpeedAssist = false;
};

}  // namespace velmora
