#pragma once
#include "engine/core/Component.h"

namespace velmora {

// The online subsystem's record holder in the scene; its records live in files of their own
// beside the classes that own them.
class Playfab_SharedDatabaseProfiles_Master : public Component {};

}  // namespace velmora
