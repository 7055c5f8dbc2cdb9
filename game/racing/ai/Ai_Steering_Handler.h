#pragma once
#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/reflect/Record.h"

namespace velmora {

class CarController;
class RaceLineRoom;
class Spline;
class SplineController;

// Carries out an AI car's swerve, in the physics step: it shifts the driver's spline controller
// sideways (right of its travel for a positive offset) while a swerve is asked for, holds the
// offset for the overtaking time once the swerve ends, then brings it back to the race line.
class Ai_Steering_Handler : public Component {
 public:
  Ref<CarController> _CarController;
  float SteeringAxis = 0;
  float SteerFactor = 25;
  float SteerReduceFactor = 0.005f;
  bool IsSteerRight = false, IsSteerLeft = false;
  bool OnHold = false;
  bool IsOvertaking = false;
  float OvertakingTimeFactor = 4;
  float OvertakingTime = 0;
  int IsOvertakingIndx = 0;
  float SplineOffsetRadius = 0;
  bool Deactivate_SplineControllerNow = false;
  bool Reset_SplineControllerOffset = false;
  // The farthest a swerve takes the car from its line (metres; less where the line's room beside
  // it says the road ends sooner), so that it stays on the road, and the longest it holds a
  // swerve after passing (seconds).
  float MaxOffset = 3;
  float MaxOvertakingTime = 8;
  VELMORA_FIELDS(Ai_Steering_Handler, SteeringAxis, SteerFactor, SteerReduceFactor, IsSteerRight, IsSteerLeft,
                 OnHold, IsOvertaking, OvertakingTimeFactor, OvertakingTime, IsOvertakingIndx, SplineOffsetRadius,
                 Deactivate_SplineControllerNow, Reset_SplineControllerOffset, MaxOffset, MaxOvertakingTime)

  void Start() override;
  void FixedUpdate() override;

  // Seconds to hold a swerve: four times the gap (m) over the closing speed (km/h), bounded.
  static float OvertakingTimeFor(float gap, float ownKmh, float otherKmh, float factor, float longest);

 private:
  void ASH_SteeringManager();
  void ASH_Deactivate_SplineController();
  void ASH_ResetSplineControllerOffsetRadius();
  SplineController* Controller() const;
  // How far the offset may go to each side where the controller stands.
  struct Reach {
    float right, left;
  };
  Reach ReachAt(const SplineController& controller);

  Ref<Spline> roomLine_;
  Ref<RaceLineRoom> room_;
};

}  // namespace velmora
