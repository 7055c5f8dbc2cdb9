/*
 * Keeps one crank's ratings, speed and latest torques in public fields that the owner sets and
 * reads directly. The owner writes throttle and inputTorque, calls Integrate and then a
 * Runge-Kutta stage; Car's read-outs take power and torque from what remains.
 */
#pragma once
#include <glm/glm.hpp>

#include <vector>

namespace velmora {

// The crank of one car: torque from a curve or from two parabolas of the ratings, idle and
// fuel-cut rules, drag, turbo torque and the clutch reaction, integrated in four stages.
class CarEngine {
 public:
  struct EngineDataRow {
    float rpm, drag, torque, power;
  };

  bool useCurve = false;
  float torqueMult = 1.0f;
  float idleThrottle = 0.5f;
  float stallRPM = 300.0f;
  float startRPM = 2000.0f;
  float idleRPM = 800.0f;
  float limitRPM = 7300.0f;
  float limitRPMlogic = 100.0f;
  float inertia = 0.3f;
  float brakingCoef = 0.5f;
  float maxTorque = 294.21f;
  float torqueRPM = 5000.0f;
  float maxHP = 255.0f;
  float powerRPM = 6500.0f;
  // Both an input and a result: Integrate lifts it to idleThrottle between stall and idle speed
  // and zeroes it below stall or above limitRPM.
  float throttle = 0.0f;
  bool stalled = false;
  float powerKW = 0.0f;
  float torque = 0.0f;
  float inputTorque = 0.0f;
  float rawTorque = 0.0f;
  float totalTorque = 0.0f;
  float frictionTorque = 0.0f;
  // Peaks only grow, so they cover the engine's whole life unless the owner clears them.
  float peakPowerKW = 0.0f, peakPowerKWRpm = 0.0f;
  float peakTorque = 0.0f, peakTorqueRpm = 0.0f;
  bool backfire = false;
  float backfireFactor = 0.0f;
  float backfireTime = 0.0f;
  bool revLimitExceeded = false;
  int engineDataLen = 0;
  std::vector<EngineDataRow> engineData;
  // Crank speed in rad/s, set by the constructor from startRPM.
  float vel;
  float vel0 = 0.0f, vel1 = 0.0f, vel2 = 0.0f, vel3 = 0.0f;
  float acc1 = 0.0f, acc2 = 0.0f, acc3 = 0.0f, acc4 = 0.0f;

  CarEngine();

  // Returns the clutch torque really applied, which may be less than asked, so the caller can use
  // the same value on the clutch side.
  float Integrate(float clutchDrag, float clutchVelo);
  void LoadCurveData(const std::vector<glm::vec3>& curve);
  int FindPoint(float rpm) const;
  float EvaluateTorqueCurve(float rpm) const;
  float EvaluateDragCurve(float rpm) const;
  float CalcTorque(float rpm) const;
  void DoBackfire();

  void RKInit();
  void RKStep1();
  void RKStep2();
  void RKStep3();
  void RKStep4();

  void StartEngine();
  float GetRPM() const;
  float GetAngularVel() const { return vel; }

  static float GetPower(float rpm, float torque);
  static float CalcPower(float rpm, float torque);
  float GetTorque(float throttle, float rpm);
  float GetDrag(float throttle, float rpm);
  void GetPeakPower(float powerIn, float rpm);
  void GetPeakTorque(float torqueIn, float rpm);
  static float Interpolate(float f, float a, float b, float c, float d);
  static float Sqr(float x) { return x * x; }

 private:
  float Acceleration() const;
  // The member pointer picks the column, so torque and drag share one lookup.
  float Evaluate(float rpm, float EngineDataRow::*value) const;
  float rpm_ = 0.0f;
};

}  // namespace velmora
