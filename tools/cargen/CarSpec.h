#pragma once
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/reflect/Record.h"

namespace velmora {

// What a designer says about one car of the roster; everything else the generator derives.
struct CarSpec {
  std::string Brand, Name, DealerName;
  std::string Class;  // dealer class: "D", "C", "B" or "A"
  int Price = 0;
  float Handling = 0;  // 0..10, shown by the specs panel
  int Difficulty = 0;
  float HorsePower = 0, Torque = 0, RPM = 0, Mass = 0;
  std::string Drive;  // "FWD", "RWD" or "AWD"
  int Gears = 6;
  float Length = 0, Width = 0, Height = 0, WheelBase = 0, Track = 0, WheelRadius = 0, RearWheelRadius = 0;
  std::string Style;    // body: "hatch", "sedan", "coupe", "suv" or "super"
  std::string Spoiler;  // "none", "lip" or "wing"
  Color Paint;

  VELMORA_FIELDS(CarSpec, Brand, Name, DealerName, Class, Price, Handling, Difficulty, HorsePower, Torque, RPM, Mass,
                 Drive, Gears, Length, Width, Height, WheelBase, Track, WheelRadius, RearWheelRadius, Style, Spoiler,
                 Paint)

  // Empty when every value is one the generator can make a drivable car of; else one line per fault.
  std::vector<std::string> Problems() const;
};

}  // namespace velmora
