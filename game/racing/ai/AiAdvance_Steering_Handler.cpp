#include "game/racing/ai/AiAdvance_Steering_Handler.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "game/racing/ai/AiAdvance_Steering_Manager.h"

namespace velmora {

VELMORA_COMPONENT(AiAdvance_Steering_Handler);

namespace {
constexpr float kHold = 0.01f;
}  // namespace

// Held to the axis at once: a step past full lock would leave the axis beyond it for a frame.
float AiAdvance_Steering_Handler::StepTowards(float axis, bool right, float factor) {
  return std::clamp(right ? axis + factor : axis - factor, -1.0f, 1.0f);
}

void AiAdvance_Steering_Handler::Update() {
  const auto* fan = gameObject()->GetComponent<AiAdvance_Steering_Manager>();
  if (!fan) return;
  IsSteerRight = fan->SteerToRight;
  IsSteerLeft = fan->SteerToLeft;
  if (OnHold || !(IsSteerRight || IsSteerLeft)) return;
  SteeringAxis = StepTowards(SteeringAxis, IsSteerRight, SteerFactor);
  OnHold = true;
  Invoke(kHold, [this] { OnHold = false; });
}

}  // namespace velmora
