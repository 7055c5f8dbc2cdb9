#pragma once

namespace velmora {

class CarEngine;

// Boost from throttle and rpm, handed to the engine as an extra torque.
class Turbo {
 public:
  float spoolUpSpeed = 0.95f;
  float spoolDnSpeed = 0.8f;
  float maxBoost = 1.0f;
  float referenceRpm = 3000.0f;
  float maxRpm = 22000.0f;
  float efficiency = 1.0f;
  CarEngine* engine = nullptr;
  float boost = 0.0f;
  float spool = 0.0f;
  float torque = 0.0f;
  float boostPSI = 0.0f;
  bool bov = false;
  float psi = 14.7f;

  void CalcBoost();
};

}  // namespace velmora
