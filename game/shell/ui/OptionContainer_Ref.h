#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/reflect/Record.h"

namespace velmora {

// An option card (an avatar, a choice) that shows its icon; screens read its index.
class OptionContainer_Ref : public Component {
 public:
  std::string spriteIcon;
  int indx = 0;
  bool isActive = false;
  VELMORA_FIELDS(OptionContainer_Ref, spriteIcon, indx, isActive)

  void Start() override;
};

}  // namespace velmora
