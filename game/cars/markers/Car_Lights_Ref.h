#pragma once
#include "engine/core/Component.h"
#include "engine/reflect/Record.h"

namespace velmora {

// Marks each light mesh of a car; the lights component collects them. The lamp says which of
// the lights' values makes this mesh glow, up to glow times its resting emission.
class Car_Lights_Ref : public Component {
 public:
  enum class Lamp { Front = 0, Rear = 1, Reverse = 2 };
  Lamp lamp = Lamp::Front;
  float glow = 6.0f;
  VELMORA_FIELDS(Car_Lights_Ref, lamp, glow)
};

}  // namespace velmora
