#pragma once
#include "engine/core/Component.h"
#include "engine/reflect/Record.h"

namespace velmora {

// A traffic car's close-call mark: the player's skills set isCarChecked when they count a close
// call with this car and ask for it to be cleared, which happens 2.5 s later, so one car gives at
// most one close call in that time.
class AiTraffic_CarManager : public Component {
 public:
  static constexpr float kCheckedFor = 2.5f;

  bool isCarChecked = false;
  bool disableIsCarChecked = false;
  VELMORA_FIELDS(AiTraffic_CarManager, isCarChecked, disableIsCarChecked)

  void Update() override;
};

}  // namespace velmora
