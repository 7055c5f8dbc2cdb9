#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/reflect/Record.h"
#include "engine/spline/Spline.h"

namespace velmora {

// Moves its object along a spline in the fixed step: position in metres from the spline's start,
// speed in metres per second, forward or back. A closed spline wraps; an open one holds the
// object at its end. The object stands offsetRadius from the line at offsetAngle degrees about
// the spline's direction, counted from its up (-90: to the right of the direction, 90: to the
// left), and faces the way it travels.
class SplineController : public Component {
 public:
  Ref<Spline> spline;
  float position = 0;
  float speed = 0;
  bool backward = false;
  float offsetRadius = 0;
  float offsetAngle = 0;
  bool faceTravel = true;
  VELMORA_FIELDS(SplineController, spline, position, speed, backward, offsetRadius, offsetAngle, faceTravel)

  void Start() override;
  void FixedUpdate() override;

  // Puts the object where position and offset say, now.
  void Place();
  // An open spline's end has been reached in the direction of travel.
  bool atEnd() const;

 private:
  glm::vec3 Offset(const Spline& s) const;
};

}  // namespace velmora
