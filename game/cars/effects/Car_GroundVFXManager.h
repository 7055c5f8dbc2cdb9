#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Record.h"

namespace velmora {

class Car;
class CarWheel;
class Car_Profile;

// Which ground each wheel of the player's car (or of a remote copy) stands on, asphalt or
// dirt, and the switch of the wheel's marks, smoke and slip thresholds when it changes.
// isAsphalt and isDirt follow the last wheel on marked ground.
class Car_GroundVFXManager : public Component {
 public:
  enum Ground { Asphalt = 0, Dirt = 1 };

  Ref<Car> _Car;
  Ref<Car_Profile> _Car_Profile;
  bool isAsphalt = false;
  bool isDirt = false;
  float Asphalt_minAbs_slipRatio = 0.4f;
  float Dirt_minAbs_slipRatio = 0.0055f;
  bool SetupNow = false;
  VELMORA_FIELDS(Car_GroundVFXManager, isAsphalt, isDirt, Asphalt_minAbs_slipRatio, Dirt_minAbs_slipRatio)

  void Start() override;
  void Update() override;

 private:
  void Setup();
  void ClassifyWheels();
  void SwitchGround(CarWheel& wheel, Ground ground);
};

}  // namespace velmora
