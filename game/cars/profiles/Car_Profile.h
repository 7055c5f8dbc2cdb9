#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/reflect/Fields.h"

namespace velmora {

// A car's identity as its spawner writes it.
class Car_Profile : public Component {
 public:
  std::string CarBrand;
  std::string CarName;
  int CarID = 0;
  // Role: the local player's car, driven by the controls.
  bool isPlayer = false;
  VELMORA_FIELDS(Car_Profile, CarBrand, CarName, CarID, isPlayer)
};

}  // namespace velmora
