/*
 * Carries a car as a distance along a spline and turns that distance into a pose. Place sets the
 * starting state, then each Advance eases the speed, adds the step, changes between lane and turn
 * where one ends, and finishes in Pose. On a lane lane_ is its index and in a turn it is -1, while
 * path_ is the spline being followed in both cases. Wreck hands the body to the physics, after
 * which Advance only counts time until Place resets the car.
 */
#include "game/world/traffic/TrafficCar.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RigidBody.h"
#include "engine/spline/Spline.h"
#include "game/world/traffic/Spline_Traffic_Lane_Director.h"

namespace velmora {

VELMORA_COMPONENT(TrafficCar);

namespace {
constexpr float kStuckSpeed = 0.5f;  // m/s
}  // namespace

RigidBody* TrafficCar::body() { return gameObject()->GetComponent<RigidBody>(); }

void TrafficCar::Place(const TrafficNetwork& network, int lane, float s, float speed) {
  lane_ = lane;
  path_ = network.lanes[static_cast<size_t>(lane)].spline;
  s_ = s;
  speed_ = speed;
  stuck_ = 0;
  heldJunction = -1;
  wrecked_ = false;
  if (RigidBody* b = body()) {
    b->isKinematic = true;
    b->SetVelocity(glm::vec3(0));
    b->SetAngularVelocity(glm::vec3(0));
  }
  Pose(true);
}

const Spline* TrafficCar::WayAt(const TrafficNetwork::Gate& gate) const {
  const Spline* way = gate.director->ActiveSpline.get();
  return way ? way : path_;
}

bool TrafficCar::Advance(const TrafficNetwork& network, float target, float dt) {
  if (wrecked_ || !path_) {
    stuck_ += dt;
    return true;
  }
  // The min and max stop the speed at the target: with dt 0.02, braking from 10 m/s toward 0 gives
  // 9.86, but from 0.1 it gives 0.
  speed_ = target > speed_ ? std::min(target, speed_ + kAccel * dt) : std::max(target, speed_ - kBrake * dt);
  speed_ = std::max(speed_, 0.0f);
  stuck_ = speed_ < kStuckSpeed ? stuck_ + dt : 0;
  const float step = speed_ * dt;
  if (lane_ >= 0) {
    const TrafficNetwork::Lane& lane = network.lanes[static_cast<size_t>(lane_)];
    float ahead = 0;
    const TrafficNetwork::Gate* gate = network.NextGate(lane_, s_, ahead);
    const Spline* way = gate && ahead <= step ? WayAt(*gate) : path_;
    // A way with no turn record is not entered, so the car stays on its lane.
    if (way != path_ && network.TurnOf(way)) {
      path_ = way;
      lane_ = -1;
      // The rest of the step carries into the turn: a step of 0.3 with the gate 0.1 ahead starts
      // it at 0.2.
      s_ = step - ahead;
    } else {
      s_ += step;
      if (lane.spline->isClosed()) s_ = lane.spline->Wrap(s_);
      else if (s_ >= lane.length) return false;
    }
  } else {
    s_ += step;
    const float end = path_->length();
    if (s_ >= end) {
      const TrafficNetwork::Turn* turn = network.TurnOf(path_);
      if (!turn) return false;
      lane_ = turn->exitLane;
      path_ = turn->exit;
      s_ = turn->exitAt + (s_ - end);
    }
  }
  Pose(false);
  return true;
}

glm::vec3 TrafficCar::heading() const {
  const Heading& h = heading_;
  if (h.path == path_ && h.at == s_ && h.moves == path_->transform()->changeStamp() && h.shape == path_->shapeStamp())
    return h.tangent;
  return path_->Tangent(s_);
}

void TrafficCar::Pose(bool teleport) {
  const glm::vec3 p = path_->Point(s_), t = path_->Tangent(s_);
  // The tangent is kept with everything it was computed from, so heading() can tell when it is
  // stale.
  heading_ = {path_, s_, path_->transform()->changeStamp(), path_->shapeStamp(), t};
  // A positive turn about x tips the nose down, hence the minus sign for a rising road. The clamp
  // keeps asin defined if rounding takes t.y past 1.
  const float yaw = std::atan2(t.x, t.z), pitch = -std::asin(std::clamp(t.y, -1.0f, 1.0f));
  const glm::quat q = glm::angleAxis(yaw, glm::vec3(0, 1, 0)) * glm::angleAxis(pitch, glm::vec3(1, 0, 0));
  RigidBody* b = body();
  if (teleport || !b) {
    transform()->SetPositionAndRotation(p, q);
  } else {
    b->MovePosition(p);
    b->MoveRotation(q);
  }
}

void TrafficCar::Wreck() {
  if (wrecked_) return;
  wrecked_ = true;
  heldJunction = -1;
  stuck_ = 0;
  if (RigidBody* b = body()) {
    b->isKinematic = false;
    // The body takes over the carried speed, so speed_ is cleared only after this.
    b->SetVelocity(transform()->forward() * speed_);
  }
  speed_ = 0;
}

void TrafficCar::ShowBody(bool on) {
  Transform* visual = transform()->Find(kVisual);
  if (visual && visual->gameObject()->activeSelf() != on) visual->gameObject()->SetActive(on);
}

void TrafficCar::OnCollisionEnter(const Collision& c) {
  // Two carried cars that touch stay on their paths, as both bodies are kinematic.
  if (c.rigidbody && !c.rigidbody->isKinematic) Wreck();
}

}  // namespace velmora
