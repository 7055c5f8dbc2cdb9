#pragma once
#include <string>
#include <vector>

#include "engine/reflect/Record.h"
#include "tools/cargen/CarSpec.h"

namespace velmora {

// The road traffic's cars: one of each everyday body style of the roster, taken from the first
// car of that style, on a kinematic body with one box for its collider, its lane driver and its
// close-call marker. Its origin stands on the road between its wheels.
class TrafficCarTemplate {
 public:
  static constexpr const char* kFolder = "Cars/OtherCars/Traffic/";
  // "Cars/OtherCars/Traffic/Brand/Name".
  static std::string Path(const CarSpec& spec);
  static reflect::Json Car(const CarSpec& spec);
  // The roster's cars the traffic is made of, in roster order.
  static std::vector<const CarSpec*> Models(const std::vector<CarSpec>& roster);
};

}  // namespace velmora
