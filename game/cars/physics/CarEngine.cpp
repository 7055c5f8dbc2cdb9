/*
 * Works out the crank's torque and advances its speed in four Runge-Kutta stages. Integrate leaves
 * the net torque in totalTorque and each RKStep turns that into a speed change, so every stage
 * needs a fresh Integrate before it. Integrate may also raise or cut throttle in place, and that
 * changed value carries over to the next call unless the owner sets it again.
 */
#include "game/cars/physics/CarEngine.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/cars/physics/CarMath.h"

namespace velmora {

// startRPM is declared before vel, so its default is already in place here: 2000 rpm becomes about
// 209.4 rad/s.
CarEngine::CarEngine() : vel(startRPM * kPi / 30.0f) {}

void CarEngine::LoadCurveData(const std::vector<glm::vec3>& curve) {
  engineData.resize(curve.size());
  for (size_t i = 0; i < curve.size(); ++i) {
    const glm::vec3& p = curve[i];
    // Torque times rpm over 9.5488 is watts, so 240 Nm at 5000 rpm stores about 125.7 kW.
    engineData[i] = {p.x, p.y, p.z, p.z * p.x / 9.5488f / 1000.0f};
  }
  engineDataLen = static_cast<int>(curve.size());
}

// Gives the first row above rpm: 0 means below the table, engineDataLen at or past its last row.
// This relies on rows in rising rpm order.
int CarEngine::FindPoint(float rpm) const {
  if (engineDataLen == 0) return 0;
  for (int i = 0; i < engineDataLen; ++i)
    if (engineData[static_cast<size_t>(i)].rpm > rpm) return i;
  return engineDataLen;
}

float CarEngine::Evaluate(float rpm, float EngineDataRow::*value) const {
  const int i = FindPoint(rpm);
  // Outside the table both torque and drag are 0, and the test also keeps i - 1 and i within the
  // rows.
  if (engineDataLen == 0 || i == 0 || i == engineDataLen) return 0.0f;
  const EngineDataRow& p0 = engineData[static_cast<size_t>(i - 1)];
  const EngineDataRow& p1 = engineData[static_cast<size_t>(i)];
  const float span = p0.rpm - p1.rpm;
  // Straight line between two rows: torques of 230 at 4000 rpm and 240 at 5000 give 235 at 4500.
  return p0.*value * (rpm - p1.rpm) / span - (rpm - p0.rpm) / span * p1.*value;
}

float CarEngine::EvaluateTorqueCurve(float rpm) const { return Evaluate(rpm, &EngineDataRow::torque); }
float CarEngine::EvaluateDragCurve(float rpm) const { return Evaluate(rpm, &EngineDataRow::drag); }

float CarEngine::CalcTorque(float rpm) const {
  float T;
  if (rpm < torqueRPM) {
    // The parabola rises from 0 at standstill to maxTorque at torqueRPM; with the defaults half
    // that speed gives 75 percent, about 220.7 Nm.
    const float r = rpm / torqueRPM - 1.0f;
    T = maxTorque * (1.0f - r * r);
  } else {
    // Torque implied by the rated power: 255 hp at 6500 rpm is about 279.4 Nm, which the second
    // parabola meets at powerRPM.
    const float Tp = maxHP * 745.7f / (powerRPM * 2.0f * kPi / 60.0f);
    const float r = (rpm - torqueRPM) / (powerRPM - torqueRPM);
    T = maxTorque - (maxTorque - Tp) * r * r;
    // Equal torque and power speeds divide by zero; such ratings give no torque past the peak.
    if (!(T > 0.0f) || !std::isfinite(T)) T = 0.0f;
  }
  // Fades torque by 0.6 percent per rpm over the limit: 40 percent is left at 100 rpm over,
  // nothing from about 167.
  if (rpm > limitRPM) T = std::max(0.0f, T * (1.0f - 0.006f * (rpm - limitRPM)));
  return (rpm < 0.0f ? 0.0f : T) * throttle;
}

float CarEngine::Integrate(float clutchDrag, float clutchVelo) {
  const float dt = Time::fixedDeltaTime();
  // The torque that would bring the crank to the clutch's speed within one step. Capping the
  // reaction there stops it from throwing the crank past that speed. With inertia 0.3, a gap of 10
  // rad/s and a 0.02 s step, the cap is 150 Nm.
  const float limit = (vel - clutchVelo) * inertia / dt;
  if ((clutchDrag > 0.0f && limit < clutchDrag) || (clutchDrag < 0.0f && limit > clutchDrag)) clutchDrag = limit;
  if (vel < 0.0f) vel = -vel;
  const float rpm = vel * 30.0f / kPi;
  rpm_ = rpm;
  stalled = rpm < stallRPM;
  // The flag rises above limitRPM and clears only limitRPMlogic lower: with the defaults above
  // 7300 and at 7200.
  revLimitExceeded = rpm > (revLimitExceeded ? limitRPM - limitRPMlogic : limitRPM);
  if (rpm >= stallRPM && rpm < idleRPM) throttle = std::max(throttle, idleThrottle);
  if (rpm < stallRPM || rpm > limitRPM) throttle = 0.0f;
  if (useCurve) {
    rawTorque = EvaluateTorqueCurve(rpm) * torqueMult;
    torque = throttle * rawTorque + inputTorque;
    // Closing the throttle takes away the input torque as well, and the negative drag values add
    // to the friction.
    frictionTorque = (1.0f - throttle) * (inputTorque - torqueMult * EvaluateDragCurve(rpm));
  } else {
    torque = CalcTorque(rpm) * torqueMult + inputTorque;
    frictionTorque = (1.0f - throttle) * (inputTorque + torqueMult * rpm * brakingCoef / 60.0f);
  }
  totalTorque = torque - frictionTorque - clutchDrag;
  powerKW = rpm * torque / 9.5488f / 1000.0f;
  if (powerKW > peakPowerKW) {
    peakPowerKW = powerKW;
    peakPowerKWRpm = rpm;
  }
  if (totalTorque > peakTorque) {
    peakTorque = totalTorque;
    peakTorqueRpm = rpm;
  }
  DoBackfire();
  return clutchDrag;
}

// Can start one only above idle, when friction outweighs the net torque and the random draws allow
// it; a backfireFactor of 0 never does. It ends after about 0.1 s of step time, counted on each
// call, so calling Integrate more often shortens it.
void CarEngine::DoBackfire() {
  if (rpm_ > idleRPM) {
    const float f = std::max(frictionTorque, 0.0f);
    const float r = Random::value();
    if (std::fabs(rpm_ / limitRPM * backfireFactor * r * f) > std::fabs(totalTorque) &&
        std::fabs(f) > std::fabs(totalTorque))
      backfire = Random::value() > backfireFactor;
  }
  if (backfire) backfireTime += 10.0f * Time::fixedDeltaTime();
  if (backfireTime > 1.0f) {
    backfire = false;
    backfireTime = 0.0f;
  }
}

float CarEngine::Acceleration() const { return totalTorque / inertia; }

void CarEngine::RKInit() { vel0 = vel; }

// vel1 keeps the speed at the start of the step, from which the later stages all set out.
void CarEngine::RKStep1() {
  vel1 = vel;
  acc1 = Time::fixedDeltaTime() / 2.0f * Acceleration();
  vel = vel1 + acc1;
}

void CarEngine::RKStep2() {
  vel2 = vel;
  acc2 = Time::fixedDeltaTime() / 2.0f * Acceleration();
  vel = vel1 + acc2;
}

void CarEngine::RKStep3() {
  vel3 = vel;
  acc3 = Time::fixedDeltaTime() * Acceleration();
  vel = vel1 + acc3;
}

void CarEngine::RKStep4() {
  acc4 = Time::fixedDeltaTime() / 2.0f * Acceleration();
  // acc1, acc2 and acc4 already hold half steps and acc3 a full one, so these weights equal the
  // usual 1, 2, 2, 1 over 6.
  vel = vel1 + (acc1 + 2.0f * acc2 + acc3 + acc4) / 3.0f;
}

void CarEngine::StartEngine() { vel = startRPM * kPi / 30.0f; }

float CarEngine::GetRPM() const { return vel * 30.0f / kPi; }

float CarEngine::GetPower(float rpm, float t) { return rpm * t / 9.5488f / 1000.0f; }

// Horsepower, where GetPower gives kilowatts: 240 Nm at 5000 rpm is about 168.5.
float CarEngine::CalcPower(float rpm, float t) { return rpm * t / 7120.8f; }

float CarEngine::GetTorque(float th, float rpm) {
  rawTorque = EvaluateTorqueCurve(rpm) * torqueMult;
  return rawTorque * th;
}

float CarEngine::GetDrag(float th, float rpm) {
  frictionTorque = (1.0f - th) * EvaluateDragCurve(rpm) * torqueMult;
  return -frictionTorque;
}

void CarEngine::GetPeakPower(float powerIn, float rpm) {
  if (powerIn > peakPowerKW) {
    peakPowerKW = powerIn;
    peakPowerKWRpm = rpm;
  }
}

void CarEngine::GetPeakTorque(float torqueIn, float rpm) {
  if (torqueIn > peakTorque) {
    peakTorque = torqueIn;
    peakTorqueRpm = rpm;
  }
}

// Line through (a, c) and (b, d), read at f; a and b must differ.
float CarEngine::Interpolate(float f, float a, float b, float c, float d) {
  return (f - b) / (a - b) * c - (f - a) / (a - b) * d;
}

}  // namespace velmora
