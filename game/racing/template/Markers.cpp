#include "game/racing/template/Markers.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(SplineController_Ref);
VELMORA_COMPONENT(PlayerPosition_Ref);
VELMORA_COMPONENT(PlayerSplineController_Ref);
VELMORA_COMPONENT(FinishLine);
VELMORA_COMPONENT(CriticalBrakeZone);
VELMORA_COMPONENT(BrakeZoneBefore_Ref);
VELMORA_COMPONENT(BrakeZoneAfter_Ref);
VELMORA_COMPONENT(Checkpoint_Ref);
VELMORA_COMPONENT(SpeedTrap_Ref);

}  // namespace velmora
