#pragma once
#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/reflect/Record.h"

namespace velmora {

// Turns the older fan's decision into a steering axis of its own, SteerFactor a step with a
// hundredth of a second between steps. The car's steering stays the driver's.
class AiAdvance_Steering_Handler : public Component {
 public:
  float SteeringAxis = 0;
  float SteerFactor = 0.05f;
  bool OnHold = false, IsSteerRight = false, IsSteerLeft = false;
  VELMORA_FIELDS(AiAdvance_Steering_Handler, SteeringAxis, SteerFactor, OnHold, IsSteerRight, IsSteerLeft)

  void Update() override;

  // One step towards a side: the axis moves by factor, held to -1..1.
  static float StepTowards(float axis, bool right, float factor);
};

}  // namespace velmora
