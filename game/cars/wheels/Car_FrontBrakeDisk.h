#pragma once
#include "engine/core/Component.h"
#include "engine/reflect/Record.h"

namespace velmora {

// A front brake disc that glows while the car brakes hard and cools down afterwards; the glow is
// the emission of the disc's second material.
class Car_FrontBrakeDisk : public Component {
 public:
  static constexpr float kWarmUp = 1.0f;

  float x = 0.5f, y = 0.5f, z = 0.5f;
  float BaseHitBrakePower = 7.5f, HitBrakePower = 0.0f;
  // Heat per second while braking hard, and cooling per second after.
  float BrakeHeatIncrease = 1.5f, BrakeHeatReduce = 1.0f;
  // Written by the car's brake assistant.
  bool HitBrake = false;
  bool BrakeDiskActive = false;

  VELMORA_FIELDS(Car_FrontBrakeDisk, x, y, z, BaseHitBrakePower, BrakeHeatIncrease, BrakeHeatReduce)

  void Start() override;
  void Update() override;

 private:
  void Glow();
};

}  // namespace velmora
