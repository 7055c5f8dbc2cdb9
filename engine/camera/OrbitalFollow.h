#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/GlmCodecs.h"
#include "engine/reflect/Record.h"

namespace velmora {

// One orbit of the rig: how high above the target's pivot and how far from it.
struct Orbit {
  float height = 0.0f;
  float radius = 1.0f;
  VELMORA_FIELDS(Orbit, height, radius)
};

// Easing an axis back to its centre once it has been left alone for `wait` seconds.
struct AxisRecentering {
  bool enabled = false;
  float wait = 1.0f;
  float time = 2.0f;
  VELMORA_FIELDS(AxisRecentering, enabled, wait, time)
};

// The horizontal orbit angle in degrees around the target, 0 straight behind it.
struct OrbitAxis {
  float value = 0.0f;
  float minValue = -180.0f;
  float maxValue = 180.0f;
  bool wrap = true;
  AxisRecentering recentering;
  VELMORA_FIELDS(OrbitAxis, value, minValue, maxValue, wrap, recentering)
};

// The body of a virtual camera that orbits its follow target: the target's heading (damped by
// `yawDamping` seconds) plus the horizontal axis gives the direction, the vertical axis picks a
// height and radius between the bottom (0), middle (0.5) and top (1) orbits.
class OrbitalFollow : public Component {
 public:
  Orbit topOrbit{4.5f, 1.75f};
  Orbit middleOrbit{2.5f, 3.0f};
  Orbit bottomOrbit{0.4f, 1.3f};
  OrbitAxis horizontalAxis;
  float verticalAxis = 0.5f;
  // The pivot's offset from the target, in the target's heading frame.
  glm::vec3 targetOffset{0.0f};
  // Recentring turns the orbit behind this object; none centres the axis at 0.
  Ref<GameObject> recenteringTarget;
  float yawDamping = 0.0f;
  VELMORA_FIELDS(OrbitalFollow, topOrbit, middleOrbit, bottomOrbit, horizontalAxis, verticalAxis, targetOffset,
                 recenteringTarget, yawDamping)

  // Moves by one frame; the target's heading is taken up afresh on the first step.
  void Step(const GameObject& target, float deltaTime);
  // The point the orbit turns around, and the camera's place on the orbit, after the last step.
  glm::vec3 pivot() const { return pivot_; }
  glm::vec3 cameraPosition() const { return position_; }
  float heading() const { return heading_; }
  // The heading is taken from the target again on the next step, with no damping.
  void ResetHeading() { hasHeading_ = false; }

  static float YawOf(const GameObject& o);

 private:
  void Recentre(float deltaTime);
  Orbit CurrentOrbit() const;

  bool hasHeading_ = false;
  float heading_ = 0.0f;
  float lastAxis_ = 0.0f;
  float idle_ = 0.0f;
  glm::vec3 pivot_{0.0f}, position_{0.0f};
};

}  // namespace velmora
