#pragma once
#include <glm/glm.hpp>

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/reflect/Record.h"
#include "game/world/traffic/TrafficNetwork.h"

namespace velmora {

class RigidBody;

// One car of the road traffic: a kinematic body carried along its lane and through the turns its
// lane's directors hand it, at the speed the controller sets. Carried, it costs no wheel or
// suspension simulation, so the traffic stays cheap; the first knock from a moving body makes it a
// free body that tumbles on until it is recycled.
class TrafficCar : public Component {
 public:
  float length = 4.5f, width = 1.8f;
  VELMORA_FIELDS(TrafficCar, length, width)

  // The way it drives on: a lane, or the turn it is taking.
  const Spline* path() const { return path_; }
  int lane() const { return lane_; }
  float at() const { return s_; }
  // The direction of its path where it is: the last pose's, while the path stands as it was.
  glm::vec3 heading() const;
  float speed() const { return speed_; }
  bool wrecked() const { return wrecked_; }
  // Seconds standing still, or since it was knocked loose.
  float stuckTime() const { return stuck_; }
  int heldJunction = -1;  // the junction it has been let into

  // Puts it on a lane at a distance and speed, at rest on its kinematic body.
  void Place(const TrafficNetwork& network, int lane, float s, float speed);
  // Eases the speed toward a target and carries the car on; false at a lane's dead end.
  bool Advance(const TrafficNetwork& network, float target, float dt);
  // The way it will take at its lane's next director (its lane when straight on).
  const Spline* WayAt(const TrafficNetwork::Gate& gate) const;
  void Wreck();
  // Its body is drawn only within the traffic's draw distance of the camera.
  void ShowBody(bool on);

  void OnCollisionEnter(const Collision& c) override;

  static constexpr float kAccel = 2.5f, kBrake = 7.0f;
  static constexpr const char* kVisual = "Visual";  // the child that draws the body

 private:
  void Pose(bool teleport);
  RigidBody* body();

  const Spline* path_ = nullptr;
  int lane_ = -1;
  struct Heading {
    const Spline* path = nullptr;
    float at = 0;
    uint32_t moves = 0, shape = 0;
    glm::vec3 tangent{0, 0, 1};
  } heading_;
  float s_ = 0, speed_ = 0, stuck_ = 0;
  bool wrecked_ = false;
};

}  // namespace velmora
