#pragma once
#include <string>

#include "engine/reflect/Record.h"
#include "tools/cargen/CarSpec.h"

namespace velmora {

// The AI opponent of one roster car: the player's template of that car, driven by the AI set
// (root, driver, braking, avoidance), with its look arrow and its ray sensors sized to the car.
class AiCarTemplate {
 public:
  static constexpr const char* kFolder = "Cars/OtherCars/Original-Ai/";
  // "Cars/OtherCars/Original-Ai/Brand/Name".
  static std::string Path(const CarSpec& spec);
  static reflect::Json Car(const CarSpec& spec);
  // The same car driven by an older set (on the root, from the first frame): the older one, or
  // the earliest.
  static constexpr const char* kOlderSuffix = "_Older";
  static constexpr const char* kEarliestSuffix = "_Earliest";
  static std::string OlderPath(const CarSpec& spec, bool earliest);
  static reflect::Json OlderCar(const CarSpec& spec, bool earliest);

 private:
  static reflect::Json DrivingSet(const CarSpec& spec, const std::string& ai);
  static reflect::Json Sensors(const CarSpec& spec);
};

}  // namespace velmora
