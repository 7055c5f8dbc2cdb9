/*
 * Registers the empty marker components with the component registry; they hold no data and run no
 * code, so nothing else is needed here.
 */
#include "game/cars/markers/Markers.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(CarDrivingSensor_Ref);
VELMORA_COMPONENT(CarObject_Ref);
VELMORA_COMPONENT(Car_Driver);
VELMORA_COMPONENT(PlayerCam_Ref);
VELMORA_COMPONENT(Customizations_Ref);
VELMORA_COMPONENT(Customizations_Clone_Ref);
VELMORA_COMPONENT(AsphaltRef);
VELMORA_COMPONENT(DirtRef);
VELMORA_COMPONENT(GroundRef);
VELMORA_COMPONENT(Body_Ref);
VELMORA_COMPONENT(Parts_Ref);

}  // namespace velmora
