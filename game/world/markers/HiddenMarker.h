#pragma once
#include "engine/core/Component.h"

namespace velmora {

// A zone or spot marker: its volume shows only while the scene is edited, so on its first frame
// it switches its own mesh renderer off.
class HiddenMarker : public Component {
 public:
  void Start() override;
};

}  // namespace velmora
