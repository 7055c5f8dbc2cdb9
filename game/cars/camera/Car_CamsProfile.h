#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/reflect/Record.h"
#include "game/cars/camera/Car_CamsStates.h"

namespace velmora {

// The camera positions a car offers, cycled by the camera button; CamIndx mirrors the one the
// camera manager applied last.
class Car_CamsProfile : public Component {
 public:
  std::vector<Car_CamsStates> CamsRefsObjs;
  int CamIndx = 0;
  VELMORA_FIELDS(Car_CamsProfile, CamsRefsObjs, CamIndx)
};

}  // namespace velmora
