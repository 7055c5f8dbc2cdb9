#pragma once
#include "engine/core/Component.h"
#include "engine/reflect/Record.h"

namespace velmora {

// A spinning loading icon: a steady turn, or full turns with a short pause between them.
class SpinUi : public Component {
 public:
  float ZAxis = 0.0f;
  float spinSpeedFactor = 600.0f;
  bool spin360 = false;
  bool spining360Active = false;
  bool activateSpin360 = false;
  VELMORA_FIELDS(SpinUi, ZAxis, spinSpeedFactor, spin360, spining360Active, activateSpin360)

  void Start() override;
  void Update() override;
};

}  // namespace velmora
