/*
 * Copies groups of shared tuning fields onto a car, one group per call. Weight goes to the rigid
 * body and the other steps to the Car simulation. The steps keep no state and check no values, so
 * bounds must be applied beforehand, as TuningRanges does.
 */
#include "game/cars/profiles/TuningSteps.h"

#include "engine/core/GameObject.h"
#include "engine/physics/RigidBody.h"
#include "game/cars/physics/Car.h"
#include "game/cars/profiles/TuningFields.h"

namespace velmora {

void TuningSteps::Weight(GameObject& car, const TuningFields& t) {
  // A car without a body is skipped silently. The mass comes from the shared Weight, not from the
  // CarWeight of a stock record.
  if (auto* body = car.GetComponent<RigidBody>()) body->mass = t.Weight;
}

void TuningSteps::Engine(Car& car, const TuningFields& t) {
  car.maxHP = t.HorsePower;
  car.maxTorque = t.Torque;
  car.limitRPM = t.RPM;
  car.powerRPM = t.PowerRPM;
  car.torqueRPM = t.TorqueRPM;
  car.stallRPM = t.StallRPM;
  car.torqueScale = t.TorqueScale;
}

void TuningSteps::Turbo(Car& car, const TuningFields& t) {
  car.turboSpoolUp = t.TurboSpoolUp;
  car.turboSpoolDn = t.TurboSpoolDn;
  car.turboMaxBoost = t.TurboMaxBoost;
  car.turboReferenceRpm = t.TurboReferenceRPM;
}

void TuningSteps::StabilityControls(Car& car, const TuningFields& t) {
  car.TCS = t.TCS;
  car.ABS = t.ABS;
}

void TuningSteps::Gearbox(Car& car, const TuningFields& t) {
  // The order carries over: CheckGears expects reverse first, then the forward gears.
  car.gearRatios = t.GearRatios;
  car.finalDriveRatio = t.FinalDriveRatio;
  car.shiftUpRate = t.ShiftUpRate;
}

void TuningSteps::Differential(Car& car, const TuningFields& t) {
  car.differentialPowerRatio = t.DifferentialPower;
  car.differentialCoastRatio = t.DifferentialCoast;
}

void TuningSteps::Backfires(Car& car, const TuningFields& t) { car.SetBackfirefactor(t.BackfireFactor); }

void TuningSteps::Brakes(Car& car, const TuningFields& t) {
  car.brakeBias = t.BrakeBais;
  car.brakePressure = t.BrakePressure;
  car.handbrakePressure = t.HandbrakePressure;
}

}  // namespace velmora
