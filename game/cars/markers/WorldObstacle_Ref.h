#pragma once
#include "engine/core/Component.h"
#include "engine/reflect/Record.h"

namespace velmora {

// A breakable roadside object (cone, barrel): a trigger until a car touches it, then a body of
// ObjectWeight kilograms knocked over by the car.
class WorldObstacle_Ref : public Component {
 public:
  float ObjectWeight = 10.0f;
  bool InteractWithObject_Now = false;
  int InteractWithObject_Indx = 0;  // 1 while knocked over
  VELMORA_FIELDS(WorldObstacle_Ref, ObjectWeight, InteractWithObject_Now, InteractWithObject_Indx)

  void Start() override;
  void Update() override;

 private:
  void Reset_Position_rotation(float seconds);
};

}  // namespace velmora
