/*
 * Places a camera on an orbit around a target, using only the target's yaw and never its tilt.
 * Step eases the heading first, then lets Recentre settle the horizontal axis, and only then
 * computes pivot and position from both. Heading, last axis value and idle time carry over from
 * one step to the next.
 */
#include "engine/camera/OrbitalFollow.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/Damping.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Transform.h"

namespace velmora {

VELMORA_COMPONENT(OrbitalFollow);

namespace {
// Brings an angle into the -180..180 range, so that a difference becomes the shorter turn: 350
// gives -10.
float WrapDegrees(float a) {
  a = std::fmod(a + 180.0f, 360.0f);
  if (a < 0.0f) a += 360.0f;
  return a - 180.0f;
}
glm::quat Yaw(float degrees) { return Transform::Euler(glm::vec3(0.0f, degrees, 0.0f)); }
}  // namespace

float OrbitalFollow::YawOf(const GameObject& o) {
  const glm::vec3 f = o.transform()->forward();
  if (f.x == 0.0f && f.z == 0.0f) return 0.0f;  // looking straight up or down: no heading
  return glm::degrees(std::atan2(f.x, f.z));
}

Orbit OrbitalFollow::CurrentOrbit() const {
  const float v = std::clamp(verticalAxis, 0.0f, 1.0f);
  const Orbit& a = v < 0.5f ? bottomOrbit : middleOrbit;
  const Orbit& b = v < 0.5f ? middleOrbit : topOrbit;
  // A vertical axis of 0.75 gives t = 0.5, halfway from the middle to the top orbit.
  const float t = v < 0.5f ? v * 2.0f : (v - 0.5f) * 2.0f;
  return {a.height + (b.height - a.height) * t, a.radius + (b.radius - a.radius) * t};
}

void OrbitalFollow::Recentre(float deltaTime) {
  OrbitAxis& axis = horizontalAxis;
  // A value other than the one stored by the last step was set from outside, so the wait starts
  // over.
  if (axis.value != lastAxis_) idle_ = 0.0f;
  else idle_ += deltaTime;
  if (axis.recentering.enabled && idle_ >= axis.recentering.wait) {
    // The axis counts from the damped heading, so the object's world yaw is made relative to it.
    const float centre = recenteringTarget ? WrapDegrees(YawOf(*recenteringTarget) - heading_) : 0.0f;
    axis.value += WrapDegrees(centre - axis.value) * DampFraction(axis.recentering.time, deltaTime);
  }
  if (axis.wrap) {
    const float span = axis.maxValue - axis.minValue;
    if (span > 0.0f) {
      // With limits -180 and 180, a value of 190 becomes 370, then 10 after fmod, and ends as
      // -170.
      axis.value = std::fmod(axis.value - axis.minValue, span);
      if (axis.value < 0.0f) axis.value += span;
      axis.value += axis.minValue;
    }
  } else {
    axis.value = std::clamp(axis.value, axis.minValue, axis.maxValue);
  }
  // Stored after easing and wrapping, so that neither is mistaken for outside movement on the next
  // step.
  lastAxis_ = axis.value;
}

void OrbitalFollow::Step(const GameObject& target, float deltaTime) {
  const float targetYaw = YawOf(target);
  if (!hasHeading_) {
    heading_ = targetYaw;
    hasHeading_ = true;
  } else {
    heading_ = WrapDegrees(heading_ + WrapDegrees(targetYaw - heading_) * DampFraction(yawDamping, deltaTime));
  }
  Recentre(deltaTime);
  const Orbit orbit = CurrentOrbit();
  pivot_ = target.transform()->position() + Yaw(heading_) * targetOffset;
  position_ = pivot_ + Yaw(heading_ + horizontalAxis.value) * glm::vec3(0.0f, orbit.height, -orbit.radius);
}

}  // namespace velmora
