#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/reflect/Record.h"

namespace velmora {

// What a wheel object is: "FrontWheel" or "RearWheel" (rim and tyre), "FrontWheelHUB" or
// "RearWheelHUB" (the brake).
class PartWheelTag : public Component {
 public:
  static constexpr const char* kFrontWheel = "FrontWheel";
  static constexpr const char* kRearWheel = "RearWheel";
  static constexpr const char* kFrontHub = "FrontWheelHUB";
  static constexpr const char* kRearHub = "RearWheelHUB";

  std::string PartName;
  VELMORA_FIELDS(PartWheelTag, PartName)
};

}  // namespace velmora
