#pragma once
#include <glm/glm.hpp>

#include "engine/core/DocumentContext.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/GlmCodecs.h"
#include "engine/reflect/Record.h"

namespace velmora {

// One camera position of a car: an orbiting follow camera at an offset (y height, z distance,
// the sign of z ignored), or a camera fixed to a mount on the car.
struct Car_CamsStates {
  Ref<GameObject> Cam_Object;
  glm::vec3 Cam_Offset{0.0f};
  bool isFollowingCamera = true;
  VELMORA_FIELDS(Car_CamsStates, Cam_Object, Cam_Offset, isFollowingCamera)
};

}  // namespace velmora
