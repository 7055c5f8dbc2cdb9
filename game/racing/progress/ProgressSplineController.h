#pragma once
#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Record.h"

namespace velmora {

class Car_RacingTrigger;

// On the progress runner: watches the waypoints the runner passes and how far the player's car
// is from it. A waypoint the player did not pass ("Checkpoint Missed") or a car too far from the
// runner ("Back To Race Track") asks the progress spline for a respawn 150 m back along it.
class ProgressSplineController : public Component {
 public:
  static inline Ref<ProgressSplineController> instance;

  static constexpr const char* kMissedKey = "Race_CheckpointMissed";
  static constexpr const char* kOffTrackKey = "Race_BackToTrack";

  Ref<GameObject> WayPointObject;
  int WayPoint_Indx = 0;
  bool isWayPointsPassed = false;
  int isWayPointsPassedIndx = 0;
  bool CheckPlayer_WayPointsPassedNow = false;
  bool DetectPlayer = false;
  bool RespawnPlayer_ToWayPoint = false;
  int PositionZ = 0;
  int PositionZOffset = 150;
  int DistanceDebug = 0;
  int CheckPlayerDistanceFromSplineInfoObjectIndx = 0;
  bool DetectPlayerFromSplineInfoObject = false;
  bool RespawnStage_MissedWayPoint = false;
  bool RespawnStage_FarAwayFromSplineInfo = false;
  bool ProgressSplineControllerActive = false;
  VELMORA_FIELDS(ProgressSplineController, PositionZOffset, DetectPlayerFromSplineInfoObject,
                 ProgressSplineControllerActive)

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter(Collider* other) override;

  void ShowWarning(const char* key);
  void HideWarning();

 private:
  bool Watching() const;
  Car_RacingTrigger* PlayerTrigger() const;
  float PlayerDistanceTo(const GameObject* o) const;
  void CheckPlayerWaypoint();
  void Detect();
  void Trigger_RespawnPlayer_ToWayPoint();
  void AskRespawn();
  void OffTrack();
};

}  // namespace velmora
