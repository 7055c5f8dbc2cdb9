#pragma once
#include "engine/core/Component.h"
#include "engine/reflect/Record.h"

namespace velmora {

// A button prompt: on its first frame its image takes the icon of the active controller family.
class NavigationMapIcon_Ref : public Component {
 public:
  int IconIndx = 0;
  VELMORA_FIELDS(NavigationMapIcon_Ref, IconIndx)

  void Start() override;
};

}  // namespace velmora
