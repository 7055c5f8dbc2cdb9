#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/reflect/Record.h"

namespace velmora {

// Marks a right-hand wheel part of a car's model; its tag names the corner it sits at.
class RightWheelComponent : public Component {
 public:
  std::string partTag;
  VELMORA_FIELDS(RightWheelComponent, partTag)

  void Awake() override;
};

}  // namespace velmora
