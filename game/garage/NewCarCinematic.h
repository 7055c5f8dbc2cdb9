#pragma once
#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Record.h"

namespace velmora {

// The new car's moment after a purchase, while its banner is shown: the turntable turns with the
// car on it and the garage camera sweeps round them; the camera's glides wait until it ends.
class NewCarCinematic : public Component {
 public:
  float SpinDegreesPerSecond = 40.0f;
  float OrbitDegreesPerSecond = -20.0f;
  VELMORA_FIELDS(NewCarCinematic, SpinDegreesPerSecond, OrbitDegreesPerSecond)

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  bool running_ = false;
};

}  // namespace velmora
