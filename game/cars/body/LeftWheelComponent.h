#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/reflect/Record.h"

namespace velmora {

// Marks a left-hand wheel part of a car's model; its tag is its object's name.
class LeftWheelComponent : public Component {
 public:
  std::string partTag;
  VELMORA_FIELDS(LeftWheelComponent, partTag)

  void Awake() override;
};

}  // namespace velmora
