#pragma once
#include "engine/reflect/Record.h"

namespace velmora {

class GameObject;

// A placeholder car, forward along +z with its origin on the ground between the axles:
// paintable "Body" and "Cabin", "Windows", "FrontLights", "RearLights", "Trim", and four
// wheels "Wheel_FL", "Wheel_FR", "Wheel_RL", "Wheel_RR" (in that order, left out with
// "wheels": false), each with a "Tyre" and a "Rim" and spinning about its local x axis (a car
// whose wheels are objects of its own builds them from the wheel parts' generators). The shape follows "deck" (belt line over height), the cabin's
// foot and roof ends along the wheelbase ("cabinRear", "cabinFront", "roofRear", "roofFront"),
// "noseDrop", "rearWheelRadius" and "spoiler" ("none", "lip" or "wing"); the light parts carry
// the lights' marker. "CarHull" gives its object a coarse mesh of the same outline for a convex
// collider, "CarDriver" a driver in the left seat, "CarArrow" the flat arrow that marks a car on
// the map.
class CarBodyGenerator {
 public:
  static void Build(GameObject& car, const reflect::Json& params);
  static void BuildHull(GameObject& body, const reflect::Json& params);
  static void BuildDriver(GameObject& driver, const reflect::Json& params);
  static void BuildArrow(GameObject& arrow, const reflect::Json& params);
  static const char* const kWheelNames[4];
};

}  // namespace velmora
