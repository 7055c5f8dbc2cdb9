/*
 * Shifts an AI car sideways off its race line to swerve, and brings it back afterwards. The offset
 * lives in the driver's spline controller, and each physics step reads it, changes it and writes
 * it back. The steering manager's flags push it outwards; when the swerve ends, a timer is started
 * whose expiry raises a flag, and that flag starts the slow return. The three stages run in that
 * order, so an expired timer begins the return within the same step.
 */
#include "game/racing/ai/Ai_Steering_Handler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/spline/Spline.h"
#include "engine/spline/SplineController.h"
#include "game/cars/physics/CarController.h"
#include "game/racing/ai/Ai_AutoDrive_I.h"
#include "game/racing/ai/Ai_Steering_Manager.h"
#include "game/racing/template/RaceLineRoom.h"

namespace velmora {

VELMORA_COMPONENT(Ai_Steering_Handler);

namespace {
constexpr float kSwerveKmh = 25;
// An offset this close to the line counts as back on it.
constexpr float kOnLine = 0.05f;
// A swerve keeps the car's side this far inside the road's edge: its half width.
constexpr float kHalfCar = 1.0f;
}  // namespace

float Ai_Steering_Handler::OvertakingTimeFor(float gap, float ownKmh, float otherKmh, float factor, float longest) {
  // Equal speeds would never end the swerve: a closing speed under 1 km/h counts as 1.
  const float closing = std::max(std::fabs(ownKmh - otherKmh), 1.0f);
  // With a factor of 4, a gap of 10 m at 80 against 60 km/h gives 40 / 20 = 2 s; at equal speeds
  // it gives 40, cut to the longest.
  const float t = factor * std::fabs(gap) / closing;
  // Clamping would let a NaN through, so a result that is not finite becomes the longest time.
  return std::isfinite(t) ? std::clamp(t, 0.0f, longest) : longest;
}

void Ai_Steering_Handler::Start() {
  // These three settings replace whatever the fields held before Start.
  OvertakingTimeFactor = 4;
  SteerFactor = 25;
  SteerReduceFactor = 0.005f;
  _CarController = gameObject()->GetComponentInParent<CarController>();
  if (SplineController* c = Controller()) c->offsetAngle = -90;
}

Ai_Steering_Handler::Reach Ai_Steering_Handler::ReachAt(const SplineController& controller) {
  Reach reach{MaxOffset, MaxOffset};
  const Spline* line = controller.spline.get();
  if (!line) return reach;
  // The room is looked up again only when the line changes; a line without one is remembered too,
  // and leaves MaxOffset on both sides.
  if (line != roomLine_.get()) {
    roomLine_ = controller.spline;
    room_ = line->gameObject()->GetComponent<RaceLineRoom>();
  }
  const RaceLineRoom* room = room_.get();
  const auto at = room ? room->At(controller.position, line->length(), line->isClosed()) : std::nullopt;
  if (!at) return reach;
  // With a MaxOffset of 3, room of 2.5 m allows an offset of 1.5 m, 0.6 m allows none and 10 m
  // allows 3.
  reach.right = std::clamp(at->right - kHalfCar, 0.0f, MaxOffset);
  reach.left = std::clamp(at->left - kHalfCar, 0.0f, MaxOffset);
  return reach;
}

SplineController* Ai_Steering_Handler::Controller() const {
  const auto* driver = gameObject()->GetComponent<Ai_AutoDrive_I>();
  return driver ? driver->splineController.get() : nullptr;
}

void Ai_Steering_Handler::FixedUpdate() {
  // The stages below use the controller without checking it again.
  if (!_CarController || !Controller()) return;
  ASH_SteeringManager();
  ASH_Deactivate_SplineController();
  ASH_ResetSplineControllerOffsetRadius();
}

void Ai_Steering_Handler::ASH_SteeringManager() {
  const auto* manager = gameObject()->GetComponent<Ai_Steering_Manager>();
  SplineController* controller = Controller();
  IsSteerRight = manager && manager->SteerToRight;
  IsSteerLeft = manager && manager->SteerToLeft;
  float r = controller->offsetRadius;
  SplineOffsetRadius = SteeringAxis = r;
  // The road narrows ahead of a held swerve too: the offset never takes the car off it.
  const Reach reach = ReachAt(*controller);
  if (r > reach.right || r < -reach.left) {
    r = std::clamp(r, -reach.left, reach.right);
    controller->offsetRadius = SteeringAxis = r;
  }
  // Below this speed no swerve grows and no return timer starts, but the limit above has already
  // been applied to an offset still held.
  if (_CarController->Speed < kSwerveKmh) return;
  if (!OnHold && (IsSteerRight || IsSteerLeft)) {
    const float step = SteerFactor * Time::fixedDeltaTime();
    // A swerve to the other side starts from the line, not from the old offset: at -1.5 with a
    // step of 0.5, the result is 0.5. If both sides are asked for, right wins.
    if (IsSteerRight) r = std::max(r, 0.0f) + step;
    else r = std::min(r, 0.0f) - step;
    r = std::clamp(r, -reach.left, reach.right);
    controller->offsetRadius = SteeringAxis = r;
    // OnHold limits the growth to one step per 0.1 s, however many physics steps run in between.
    Invoke(0.1f, [this] { OnHold = false; });
    IsOvertakingIndx = 0;
    OnHold = true;
    IsOvertaking = true;
  }
  const CarController* other = manager ? manager->otherCarController.get() : nullptr;
  // Runs once per swerve, when the manager stops steering; with no other car known, it stays armed
  // until there is one.
  if (IsOvertaking && manager && !manager->isSteering && IsOvertakingIndx == 0 && other) {
    const float gap = glm::distance(transform()->position(), other->transform()->position());
    OvertakingTime = OvertakingTimeFor(gap, static_cast<float>(_CarController->Speed), static_cast<float>(other->Speed),
                                       OvertakingTimeFactor, MaxOvertakingTime);
    Invoke(OvertakingTime, [this] {
      // A swerve in progress when the timer runs out has set IsOvertaking again, so the old timer
      // does not end it.
      if (!IsOvertaking) Deactivate_SplineControllerNow = true;
    });
    IsOvertaking = false;
    IsOvertakingIndx = 1;
  }
}

void Ai_Steering_Handler::ASH_Deactivate_SplineController() {
  if (!Deactivate_SplineControllerNow) return;
  if (Controller()->offsetRadius != 0) Reset_SplineControllerOffset = true;
  OvertakingTime = 0;
  IsOvertakingIndx = 0;
  Deactivate_SplineControllerNow = false;
}

// Either side comes back alike, a little each step.
void Ai_Steering_Handler::ASH_ResetSplineControllerOffsetRadius() {
  if (IsSteerLeft || IsSteerRight || !Reset_SplineControllerOffset) return;
  SplineController* controller = Controller();
  float r = controller->offsetRadius;
  // Each step removes a fixed share of what is left, so the return slows near the line: at 0.005,
  // coming from 3 m to within kOnLine takes about 817 steps. The share alone would never reach
  // zero, hence the snap below.
  r += (0 - r) * std::clamp(SteerReduceFactor, 0.0f, 1.0f);
  if (std::fabs(r) <= kOnLine) {
    r = 0;
    Reset_SplineControllerOffset = false;
  }
  controller->offsetRadius = r;
}

}  // namespace velmora
