#pragma once
#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/reflect/Record.h"
#include "engine/spline/Spline.h"
#include "engine/spline/SplineController.h"

namespace velmora {

// A race's progress along its route: a runner on the race's progress spline keeps pace with the
// player's car while it is near, and its place on the spline is the race's progress 0..1. A
// respawn puts the runner back along the spline and the player's car 15 m behind it.
class SplineInfo : public Component {
 public:
  static inline Ref<SplineInfo> instance;

  static constexpr float kRespawnBehind = 15.0f, kRespawnAbove = 0.5f;

  Ref<SplineController> _Progress_SplineController;
  Ref<Spline> _ProgressSpline;
  float SplineDistance = 0;
  float SplineControllerPosition = 0;
  float Progress = 0;
  float SplineSpeed = 3.55f;  // the car's speed read-out over this is the runner's m/s
  float _ProgressSplineController_MaxDistanceToStop = 50;
  float _MaxDistanceFromSplineControllerToStop = 75;
  int PositionZ = 0;
  bool StopForMissed_WayPoint = false;
  int StopForMissed_WayPointIndx = 0;
  bool CheckForMissed_WayPoint = false;
  bool SplineInfoActive = false;
  VELMORA_FIELDS(SplineInfo, SplineSpeed, _ProgressSplineController_MaxDistanceToStop,
                 _MaxDistanceFromSplineControllerToStop, PositionZ, StopForMissed_WayPoint, StopForMissed_WayPointIndx,
                 CheckForMissed_WayPoint, SplineInfoActive)

  // A distance along the spline to restart from: on a closed one wrapped, on an open one kept
  // within its ends.
  float RestartAt(float distance) const;

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void RunnerDrive();
  void StopRunner();
  void PlacePlayer();
};

}  // namespace velmora
