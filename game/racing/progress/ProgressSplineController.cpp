/*
 * Judges, from a runner moving along the race line, whether the player keeps to it. A waypoint the
 * runner touches starts a delayed chain: after 2 s the player's own trigger is asked, 1 s after a
 * miss DetectPlayer goes up, and two further looks come before SplineInfo is asked for a respawn.
 * A second watch compares the car's distance from the runner with a limit. Both share
 * CheckPlayerDistanceFromSplineInfoObjectIndx, 0 when free and 1 once a warning is raised, and
 * RespawnStage_MissedWayPoint holds the second watch off.
 */
#include "game/racing/progress/ProgressSplineController.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/spline/SplineController.h"
#include "game/racing/flow/Car_RacingTrigger.h"
#include "game/racing/progress/SplineInfo.h"
#include "game/racing/results/GamePlay_RacingStatus_Master.h"
#include "game/racing/template/Waypoints_Ref.h"
#include "game/shell/settings/OptionLists.h"
#include "game/shell/ui/Shared_Ui_Master.h"
#include "game/world/pause/GameplayPause_Master.h"
#include "game/world/start/Gameplay_Master.h"

namespace velmora {

VELMORA_COMPONENT(ProgressSplineController);

namespace {

GameObject* MapPlayer() { return Gameplay_Master::instance ? Gameplay_Master::instance->Player.get() : nullptr; }

bool Paused() { return GameplayPause_Master::instance && GameplayPause_Master::instance->isPause; }

float Limit() {
  return SplineInfo::instance ? SplineInfo::instance->_ProgressSplineController_MaxDistanceToStop : 50.0f;
}

}  // namespace

// The newest runner takes over and the older component is destroyed, so instance points at the
// latest one.
void ProgressSplineController::Awake() {
  if (ProgressSplineController* old = instance.get(); old && old != this) Destroy(old);
  instance = this;
}

void ProgressSplineController::Start() {
  // Replaces any offset loaded from the scene.
  PositionZOffset = 150;
  if (MeshRenderer* r = gameObject()->GetComponent<MeshRenderer>()) r->SetEnabled(false);
}

void ProgressSplineController::OnTriggerEnter(Collider* other) {
  if (!ProgressSplineControllerActive || !other) return;
  Waypoints_Ref* w = other->gameObject()->GetComponent<Waypoints_Ref>();
  if (!w) return;
  WayPointObject = w->gameObject();
  WayPoint_Indx = w->Indx;
  isWayPointsPassed = true;
  // Back to 0 so that Update queues a check for this waypoint too.
  isWayPointsPassedIndx = 0;
}

bool ProgressSplineController::Watching() const {
  const GamePlay_RacingStatus_Master* results = GamePlay_RacingStatus_Master::instance.get();
  return ProgressSplineControllerActive && !(results && results->isRaceFinishLine_Stage);
}

Car_RacingTrigger* ProgressSplineController::PlayerTrigger() const {
  GameObject* car = MapPlayer();
  return car ? car->GetComponentInChildren<Car_RacingTrigger>(true) : nullptr;
}

// A missing car or object gives 0, which reads as near, so neither a miss nor an off-track warning
// starts from it.
float ProgressSplineController::PlayerDistanceTo(const GameObject* o) const {
  GameObject* car = MapPlayer();
  if (!car || !o) return 0.0f;
  return glm::distance(car->transform()->position(), o->transform()->position());
}

void ProgressSplineController::ShowWarning(const char* key) {
  Shared_Ui_Master* ui = Shared_Ui_Master::instance.get();
  if (!ui) return;
  OptionLists::ShowKey(ui->WarningMessagesText, key);
  SetActive(ui->WarningMessageContainer, true);
}

void ProgressSplineController::HideWarning() {
  Shared_Ui_Master* ui = Shared_Ui_Master::instance.get();
  if (!ui) return;
  OptionLists::ShowPlain(ui->WarningMessagesText, "");
  SetActive(ui->WarningMessageContainer, false);
}

void ProgressSplineController::Update() {
  if (!Watching()) return;
  DistanceDebug = static_cast<int>(PlayerDistanceTo(gameObject()));
  if (const SplineController* c = gameObject()->GetComponent<SplineController>()) PositionZ = static_cast<int>(c->position);
  // The 2 s give the player's car time to reach the waypoint after the runner; the index keeps the
  // check from being queued again each frame.
  if (isWayPointsPassed && isWayPointsPassedIndx == 0) {
    Invoke(2.0f, [this] { CheckPlayer_WayPointsPassedNow = true; });
    isWayPointsPassedIndx = 1;
  }
  CheckPlayerWaypoint();
  Detect();
  // The timers only raise flags and the respawn is asked for here, so a flag raised after the
  // finish line stage begins stays unserved behind Watching.
  if (RespawnPlayer_ToWayPoint) {
    RespawnPlayer_ToWayPoint = false;
    AskRespawn();
  }
  OffTrack();
  if (DetectPlayerFromSplineInfoObject) {
    RespawnStage_FarAwayFromSplineInfo = false;
    DetectPlayerFromSplineInfoObject = false;
    AskRespawn();
  }
}

void ProgressSplineController::CheckPlayerWaypoint() {
  if (!CheckPlayer_WayPointsPassedNow) return;
  // A player without a racing trigger counts as having missed the waypoint. The index goes back to
  // 0 with DetectPlayer because Detect does nothing at any other value.
  const Car_RacingTrigger* car = PlayerTrigger();
  if (isWayPointsPassed && !(car && car->isWayPointsPassed))
    Invoke(1.0f, [this] {
      CheckPlayerDistanceFromSplineInfoObjectIndx = 0;
      DetectPlayer = true;
    });
  isWayPointsPassed = false;
  isWayPointsPassedIndx = 0;
  CheckPlayer_WayPointsPassedNow = false;
}

// Only once the car is far from the waypoint: while it is near the request waits.
void ProgressSplineController::Detect() {
  // DetectPlayer stays raised through a pause, so the check resumes afterwards.
  if (!DetectPlayer || Paused()) return;
  if (PlayerDistanceTo(WayPointObject.get()) <= Limit() || CheckPlayerDistanceFromSplineInfoObjectIndx != 0) return;
  const Car_RacingTrigger* car = PlayerTrigger();
  const Waypoints_Ref* w = WayPointObject ? WayPointObject->GetComponent<Waypoints_Ref>() : nullptr;
  // While RespawnStage_MissedWayPoint stands, the waypoint is put away without a new warning.
  if ((car && car->HasPassed(w)) || RespawnStage_MissedWayPoint) {
    SetActive(WayPointObject, false);
    HideWarning();
  } else {
    ShowWarning(kMissedKey);
    // The delayed call acts only on an index of 1, which is set just below.
    Invoke(0.25f, [this] { Trigger_RespawnPlayer_ToWayPoint(); });
    RespawnStage_MissedWayPoint = true;
    CheckPlayerDistanceFromSplineInfoObjectIndx = 1;
  }
  DetectPlayer = false;
}

// A last look after the warning: a waypoint passed in that quarter second cancels the miss.
// Otherwise the index and RespawnStage_MissedWayPoint stay set, which holds OffTrack off.
void ProgressSplineController::Trigger_RespawnPlayer_ToWayPoint() {
  if (PlayerDistanceTo(WayPointObject.get()) <= Limit() || CheckPlayerDistanceFromSplineInfoObjectIndx != 1) return;
  const Car_RacingTrigger* car = PlayerTrigger();
  const Waypoints_Ref* w = WayPointObject ? WayPointObject->GetComponent<Waypoints_Ref>() : nullptr;
  if (car && car->HasPassed(w)) {
    HideWarning();
    CheckPlayerDistanceFromSplineInfoObjectIndx = 0;
    RespawnStage_MissedWayPoint = false;
    DetectPlayer = false;
    return;
  }
  RespawnPlayer_ToWayPoint = true;
}

// 150 m back along the spline, never before its start.
void ProgressSplineController::AskRespawn() {
  SplineInfo* info = SplineInfo::instance.get();
  if (!info) return;
  info->StopForMissed_WayPoint = true;
  info->StopForMissed_WayPointIndx = 0;
  // With the offset at 150, position 400 gives 250. Position 100 gives -50, which becomes 0 on an
  // open spline, while a closed one hands it to RestartAt.
  const float back = static_cast<float>(PositionZ - PositionZOffset);
  const bool loop = info->_ProgressSpline && info->_ProgressSpline->isClosed();
  info->PositionZ = static_cast<int>(loop ? info->RestartAt(back) : std::max(0.0f, back));
}

void ProgressSplineController::OffTrack() {
  if (RespawnStage_MissedWayPoint || Paused()) return;
  const float limit = SplineInfo::instance ? SplineInfo::instance->_MaxDistanceFromSplineControllerToStop : 75.0f;
  // With a limit of 75, a car 80 m away is warned once. If it is still at 78 m after 0.75 s the
  // respawn is asked for; back at 70 m the warning goes and the index frees the watch again.
  if (static_cast<float>(DistanceDebug) >= limit && CheckPlayerDistanceFromSplineInfoObjectIndx == 0) {
    ShowWarning(kOffTrackKey);
    Invoke(0.75f, [this, limit] {
      if (static_cast<float>(DistanceDebug) > limit) {
        DetectPlayerFromSplineInfoObject = true;
      } else {
        HideWarning();
        CheckPlayerDistanceFromSplineInfoObjectIndx = 0;
      }
    });
    CheckPlayerDistanceFromSplineInfoObjectIndx = 1;
    RespawnStage_FarAwayFromSplineInfo = true;
  } else if (static_cast<float>(DistanceDebug) < limit) {
    HideWarning();
    CheckPlayerDistanceFromSplineInfoObjectIndx = 0;
    RespawnStage_FarAwayFromSplineInfo = false;
  }
}

}  // namespace velmora
