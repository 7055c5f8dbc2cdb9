#pragma once
#include "engine/core/Component.h"

namespace velmora {

// The race scene's own control of the replay state: while the replay plays, the flow shows the
// replay panel; once it is left, the race panel again.
class ReplayPanelSwitch : public Component {
 public:
  void Update() override;
};

}  // namespace velmora
