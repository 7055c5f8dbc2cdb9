#pragma once
#include "engine/core/Component.h"

namespace velmora {

// The camera anchor on the player's car, at the follow height; the tilt-horizon option rolls it.
class PlayerCam_Ref : public Component {};

}  // namespace velmora
