#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/reflect/Fields.h"
#include "game/world/speedcams/SpeedTrap_CameraLevelsProfile.h"

namespace velmora {

// A speed camera's zone across the road: its id (which names its record file), its levels in
// ascending order and the icon holding its stars.
class SpeedTrapCamera_Ref : public Component {
 public:
  std::string SpeedtrapID;
  Ref<GameObject> SpeedTrapIcon;
  std::vector<SpeedTrap_CameraLevelsProfile> SpeedTraps;
  int RecordedSpeed = 0;
  int SpeedLevel = 0;
  VELMORA_FIELDS(SpeedTrapCamera_Ref, SpeedtrapID, SpeedTrapIcon, SpeedTraps, RecordedSpeed, SpeedLevel)
};

}  // namespace velmora
