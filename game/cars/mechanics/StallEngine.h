#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Record.h"

namespace velmora {

class Car;
class CarController;

// Keeps the map player's engine running: at 300 rpm or below it is started again. Acts only
// where the scene sets DontStallEngine.
class StallEngine : public Component {
 public:
  float rpm = 0.0f;
  bool DontStallEngine = false;
  Ref<Car> _Car;
  Ref<CarController> _CarController;
  bool StallEngine_Active = false;
  VELMORA_FIELDS(StallEngine, DontStallEngine, StallEngine_Active)

  void Awake() override;
  void Update() override;
};

}  // namespace velmora
