#pragma once
#include "engine/reflect/Fields.h"

namespace velmora {

class GameObject;

// A placeholder car, forward along +z with its origin on the ground between the axles:
// paintable "Body" and "Cabin", "Windows", "FrontLights", "RearLights", "Trim", and four
// wheels "Wheel_FL", "Wheel_FR", "Wheel_RL", "Wheel_RR" (in that order, left out with
// "wheels": false), each with a "Tyre" and a "Rim" and spinning about its local x axis.
// The "Wheel" generator makes one such wheel ("side": "left" or "right") for a car whose
// wheels are objects of its own.
class CarBodyGenerator {
 public:
  static void Build(GameObject& car, const reflect::Json& params);
  static void BuildWheel(GameObject& wheel, const reflect::Json& params);
  static const char* const kWheelNames[4];
};

}  // namespace velmora
