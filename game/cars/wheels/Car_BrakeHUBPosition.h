#pragma once
#include "engine/core/Component.h"

namespace velmora {

// Where a rim wants the brake, or where a hub holds it. Its mesh only helps placing it on the
// template, so it is hidden when the car comes alive.
class Car_BrakeHUBPosition : public Component {
 public:
  void Start() override;
};

}  // namespace velmora
