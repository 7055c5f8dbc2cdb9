#pragma once
#include "engine/core/Component.h"
#include <vector>

#include "engine/core/Ref.h"
#include "engine/reflect/Record.h"

namespace velmora {

class CarController;
class Car_Profile;
class Car_FrontBrakeDisk;
class RigidBody;

// Drag on the player's car body that the tyre model alone does not give: while braking in a
// forward gear, while drifting off the throttle, on dirt; none in the air.
class Car_BrakeAssistant : public Component {
 public:
  // The drag factors were tuned as steps per frame at 60 frames per second; they are applied
  // per 1/60 s of game time, so the braking feels the same at any frame rate.
  static constexpr float kTunedFrameRate = 60.0f;
  static constexpr float kMostDriftDrag = 1.75f;

  Ref<Car_Profile> _Car_Profile;
  Ref<CarController> _CarController;
  Ref<RigidBody> _Rigidbody;
  float BaseBrakingDragFactor = 0.0f, BrakingDragFactor = 0.0f;
  float currentGear = 0.0f;
  bool BrakeAssistant_Active = false, BrakeAssistant_Setup = false;
  bool isOnGround = false, isOnDirtGround = false;
  bool isDrifting = false;
  bool BrakeDisks_Setup = false;
  std::vector<Ref<Car_FrontBrakeDisk>> FrontBrakesDisks;
  VELMORA_FIELDS(Car_BrakeAssistant, BaseBrakingDragFactor, BrakingDragFactor, BrakeAssistant_Active, isOnGround,
                 isOnDirtGround, isDrifting)

  void Awake() override;
  void Update() override;

 private:
  void RoleFactors();
  void SetupStep();
  void Refresh();
  void Drag();
  void Discs();
};

}  // namespace velmora
