/*
 * Each fixed step advances position by speed and lets the spline wrap or clamp it, then Place
 * turns it into a world position and rotation; Start places the object before the first step.
 */
#include "engine/spline/SplineController.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace velmora {

VELMORA_COMPONENT(SplineController);

void SplineController::Start() { Place(); }

void SplineController::FixedUpdate() {
  Spline* s = spline.get();
  if (!s) return;
  const float step = speed * Time::fixedDeltaTime() * (backward ? -1.0f : 1.0f);
  // Wrap answers a non-finite distance with 0, so such a step would throw the object back to the
  // start.
  if (std::isfinite(step)) position = s->Wrap(position + step);
  Place();
}

bool SplineController::atEnd() const {
  const Spline* s = spline.get();
  if (!s || s->isClosed()) return false;
  // Exact comparison works because Wrap clamps to these very values.
  return backward ? position <= 0.0f : position >= s->length();
}

glm::vec3 SplineController::Offset(const Spline& s) const {
  if (offsetRadius == 0.0f) return glm::vec3(0.0f);
  const glm::vec3 t = s.Tangent(position), up = s.Up(position);
  const glm::vec3 right = glm::normalize(glm::cross(up, t));
  const float a = glm::radians(offsetAngle);
  // Angle -90 gives cos 0 and sin -1, hence plus right.
  return (std::cos(a) * up - std::sin(a) * right) * offsetRadius;
}

void SplineController::Place() {
  Spline* s = spline.get();
  if (!s || s->points.empty()) return;
  position = s->Wrap(position);
  const glm::vec3 at = s->Point(position) + Offset(*s);
  if (!faceTravel) return transform()->SetPosition(at);
  const glm::vec3 along = s->Tangent(position) * (backward ? -1.0f : 1.0f);
  transform()->SetPositionAndRotation(at, glm::quatLookAtLH(along, s->Up(position)));
}

}  // namespace velmora
