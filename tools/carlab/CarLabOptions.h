#pragma once
#include <string>
#include <vector>

#include "tools/carlab/CarLabInputs.h"

namespace velmora {

// What one run of the car lab is asked for on its command line.
struct CarLabOptions {
  bool help = false;
  bool list = false;
  std::string car;
  float slope = 0.0f;     // degrees, uphill along the car's heading
  float speed = 0.0f;     // km/h along the heading at the start
  float seconds = 10.0f;  // game time recorded
  CarLabInputs inputs;    // held from the start
  std::string scenario;

  // Reads the arguments after the program name; false with a message naming the bad one.
  static bool Parse(const std::vector<std::string>& args, CarLabOptions& out, std::string& error);
  static const char* Usage();
};

}  // namespace velmora
